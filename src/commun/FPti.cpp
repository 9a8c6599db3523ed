#include "commun/FPti.h"

#include "commun/Pixels24.h"
#include "platform/Bitmap.h"
#include "platform/Dialogues.h"
#include "platform/TImage.h"

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// The recolouring pass goes through a row in blocks of this many pixels: within a
// block every pixel is tested and written without a branch, which the compiler
// turns into wide vector instructions; a block with no matched pixel is left
// without being written.
constexpr int pixelsParBloc = 32;

// Recolours the first largeur pixels of a row: every pixel of t whose pixel in k
// has the bytes m takes the bytes n. With t null, nothing is written: the
// function stops at the first block (or last pixel) that holds a matched pixel
// and returns its column, so that the caller only asks for the target's row (and
// so copies a shared target) when it is written. Returns largeur otherwise.
// The wide vectors' byte shuffles take the three-byte pixels apart.
PASSE_VECTORIELLE int recolorerLigne(const uchar *__restrict k, uchar *__restrict t, int largeur, Rgb m, Rgb n)
{
    int x = 0;
    for (; x + pixelsParBloc <= largeur; x += pixelsParBloc) {
        const uchar *kb = k + 3 * x;
        uchar choisi[pixelsParBloc]; // 0xFF: the pixel takes the new colour
        uchar un = 0;
        for (int i = 0; i < pixelsParBloc; ++i) {
            const int ecart = (kb[3 * i] ^ m.r) | (kb[3 * i + 1] ^ m.g) | (kb[3 * i + 2] ^ m.b);
            choisi[i] = ecart == 0 ? 0xFF : 0;
            un |= choisi[i];
        }
        if (!un)
            continue;
        if (!t)
            return x;
        uchar *tb = t + 3 * x;
        for (int i = 0; i < pixelsParBloc; ++i) {
            const uchar c = choisi[i];
            tb[3 * i] = uchar((tb[3 * i] & ~c) | (n.r & c));
            tb[3 * i + 1] = uchar((tb[3 * i + 1] & ~c) | (n.g & c));
            tb[3 * i + 2] = uchar((tb[3 * i + 2] & ~c) | (n.b & c));
        }
    }
    for (; x < largeur; ++x) {
        const uchar *p = k + 3 * x;
        if (p[0] == m.r && p[1] == m.g && p[2] == m.b) {
            if (!t)
                return x;
            uchar *q = t + 3 * x;
            q[0] = n.r;
            q[1] = n.g;
            q[2] = n.b;
        }
    }
    return largeur;
}

} // namespace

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
    const Rgb m = versRgb(ancienne);
    const Rgb n = versRgb(nouvelle);
    const int largeur = K.width();
    // The target's rows are asked for from the first one written on.
    bool ecrite = false;
    for (int y = 0; y < K.height(); ++y) {
        const uchar *k = K.constScanLine(y);
        int x = 0;
        if (!ecrite) {
            x = recolorerLigne(k, nullptr, largeur, m, n);
            if (x == largeur)
                continue;
            ecrite = true;
        }
        recolorerLigne(k + 3 * x, cible.scanLine(y) + 3 * x, largeur - x, m, n);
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
