#include "FPti.h"

#include "Bitmap.h"
#include "TImage.h"

#include "Dialogues.h"

#include <array>
#include <cmath>

namespace {

struct Rgb
{
    uchar r, g, b;
};

Rgb versRgb(TColor couleur)
{
    const TColor c = ColorToRGB(couleur);
    return {uchar(c & 0xFF), uchar((c >> 8) & 0xFF), uchar((c >> 16) & 0xFF)};
}

// Nearest integer, halves to the even neighbour, in the default rounding mode
// (which the programs never change), without a library call in the pixel loop:
// adding and taking away 1.5 × 2^52 leaves x rounded to an integer. Exact for
// |x| < 2^51, far beyond the doubled coordinates of any picture.
inline double arrondiPair(double x)
{
    constexpr double magique = 6755399441055744.0;
    return (x + magique) - magique;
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
    for (int y = 0; y < K.height(); ++y) {
        const uchar *k = K.constScanLine(y);
        uchar *t = nullptr;
        for (int x = 0; x < largeur; ++x, k += 3) {
            if (k[0] == m.r && k[1] == m.g && k[2] == m.b) {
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

void RotationBmpToImage(const QImage &source, QImage &cible, TColor fond, double angle)
{
    // A shared copy: the source stays readable even when it is the target itself.
    const QImage S = En24Bits(source);
    const int w = S.width(), h = S.height();
    cible = QImage(w, h, QImage::Format_RGB888);
    if (w == 0 || h == 0)
        return;
    const int hw = w / 2, hh = h / 2;
    const double a = angle * M_PI / 180.0;
    const double sinA = std::sin(a), cosA = std::cos(a);
    const Rgb f = versRgb(fond);

    // Per column the terms of X2 = 2 (x − hw) + 1; per row those of Y2.
    std::vector<double> cosX(w), sinX(w);
    for (int x = 0; x < w; ++x) {
        const int X2 = 2 * (x - hw) + 1;
        cosX[x] = cosA * X2;
        sinX[x] = sinA * X2;
    }
    for (int y = 0; y < h; ++y) {
        const int Y2 = 2 * (y - hh) + 1;
        const double sinY = sinA * Y2, cosY = cosA * Y2;
        uchar *d = cible.scanLine(y);
        for (int x = 0; x < w; ++x, d += 3) {
            const int u = int(arrondiPair(cosX[x] - sinY));
            const int v = int(arrondiPair(sinX[x] + cosY));
            // div truncates toward zero, as C++ integer division does.
            const int sx = hw + u / 2, sy = hh + v / 2;
            if (unsigned(sx) < unsigned(w) && unsigned(sy) < unsigned(h)) {
                const uchar *s = S.constScanLine(sy) + 3 * sx;
                d[0] = s[0];
                d[1] = s[1];
                d[2] = s[2];
            } else {
                d[0] = f.r;
                d[1] = f.g;
                d[2] = f.b;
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
    const int octets = 3 * image.width();
    for (int y = 0; y < image.height(); ++y) {
        uchar *p = image.scanLine(y);
        for (int i = 0; i < octets; ++i)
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
