#include "commun/FPti.h"

#include "commun/Pixels24.h"
#include "platform/Bitmap.h"
#include "platform/Dialogues.h"
#include "platform/TImage.h"

#include <array>
#include <cmath>
#include <vector>

void CopierColorBmpToColorImage(const QImage &cle, QImage &cible, TColor ancienne, TColor nouvelle)
{
    if (cle.width() != cible.width() || cle.height() != cible.height()) {
        ShowMessage(QStringLiteral("La procedure \"CopierColorBmpToColorImage\" ne peut être utilisé.\r"
                                   "La taille des images est différente !"));
        return;
    }
    // K shares the key's pixels; writing into the target detaches it first when the
    // two are one picture, so K keeps the pixels as they were.
    const QImage K = En24Bits(cle);
    cible = En24Bits(cible);
    const quint32 m = troisOctets(versRgb(ancienne));
    const Rgb n = versRgb(nouvelle);
    const int largeur = K.width();
    for (int y = 0; y < K.height(); ++y) {
        const uchar *k = K.constScanLine(y);
        uchar *t = nullptr;
        for (int x = 0; x < largeur; ++x, k += 3) {
            if (lire3(k) == m) {
                if (!t)
                    t = cible.scanLine(y);
                uchar *p = t + 3 * x;
                p[0] = n.r;
                p[1] = n.g;
                p[2] = n.b;
            }
        }
    }
}

void ContrasteLuminositeImage(int pivot, QImage &image, double gain, double facteur)
{
    // The transform depends on the channel's value only: one table of 256 entries.
    std::array<uchar, 256> table{};
    for (int v = 0; v < 256; ++v) {
        const double g = std::nearbyint(gain * v);
        const double w = std::nearbyint(facteur * (g - pivot) + g);
        table[v] = uchar(w < 0 ? 0 : w > 255 ? 255 : int(w));
    }
    image = En24Bits(image);
    const qsizetype octets = 3 * qsizetype(image.width());
    const int hauteur = image.height();
    if (octets * hauteur < (1 << 20)) {
        for (int y = 0; y < hauteur; ++y) {
            uchar *p = image.scanLine(y);
            for (qsizetype i = 0; i < octets; ++i)
                p[i] = table[p[i]];
        }
        return;
    }
    // A large picture goes two bytes at a time, through a table of the 65536 pairs
    // made from the first (it stays in the processor's cache).
    std::vector<quint16> paires(65536);
    for (int i = 0; i < 65536; ++i)
        paires[i] = quint16(table[i & 0xFF] | table[i >> 8] << 8);
    for (int y = 0; y < hauteur; ++y) {
        uchar *p = image.scanLine(y);
        qsizetype i = 0;
        for (; i + 2 <= octets; i += 2) {
            quint16 paire;
            std::memcpy(&paire, p + i, 2);
            paire = paires[paire];
            std::memcpy(p + i, &paire, 2);
        }
        if (i < octets)
            p[i] = table[p[i]];
    }
}

void TransparenceImage(QImage &image, int pourcentage)
{
    ContrasteLuminositeImage(255, image, 1.0, pourcentage / 100.0);
}

void RemplirImage(TImage &image, TColor couleur)
{
    TCanvas &canvas = image.Canvas();
    canvas.Brush.Color = couleur;
    canvas.FillRect(QRect(0, 0, image.Width(), image.Height()));
}

void CopierImageMode(const QImage &source, QImage &cible, TCopyMode mode)
{
    const QImage S = En24Bits(source);
    if (cible.size() != S.size()) {
        // A bitmap given a new size keeps its top-left part; the rest is white.
        QImage agrandie = NouveauBitmap(S.width(), S.height());
        TCanvas(&agrandie).Draw(0, 0, cible);
        cible = agrandie;
    }
    TCanvas canvas(&cible);
    canvas.CopyMode = mode;
    canvas.Draw(0, 0, S);
}
