#include "commun/Rotation.h"

#include "commun/Pixels24.h"
#include "platform/Bitmap.h"

#include <QtEndian>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// Nearest integer, halves to the even neighbour, in the default rounding mode
// (which the programs never change), without a library call in the pixel loop:
// adding 1.5 × 2^52 rounds x to an integer, which then stands in the low bits of
// the sum's mantissa. Exact for |x| < 2^31, far beyond the doubled coordinates of
// any picture.
inline int entierArrondi(double x)
{
    const double somme = x + 6755399441055744.0;
    qint64 bits;
    std::memcpy(&bits, &somme, sizeof bits);
    return int(qint32(quint32(bits)));
}

// For n target pixels of a row of the rotation, the offset of their source pixel
// from the source's first byte, -1 for a pixel whose source falls outside.
PASSE_VECTORIELLE void positionsSource(const double *cosX, const double *sinX, int n, double sinY, double cosY, int hw,
                                       int hh, int w, int h, int ligne, int *positions)
{
    for (int i = 0; i < n; ++i) {
        const int u = entierArrondi(cosX[i] - sinY);
        const int v = entierArrondi(sinX[i] + cosY);
        // div truncates toward zero, as C++ integer division does.
        const int sx = hw + u / 2, sy = hh + v / 2;
        const int dehors = int(unsigned(sx) >= unsigned(w)) | int(unsigned(sy) >= unsigned(h));
        // The offset is worked out for a pixel inside only: outside, sy may lie so
        // far away that sy × ligne does not fit in an int.
        const int x = dehors ? 0 : sx, y = dehors ? 0 : sy;
        positions[i] = (y * ligne + 3 * x) | -dehors; // -1 when outside
    }
}

// Writes to d the n pixels at the offsets given by positionsSource, the background
// fond where the offset is -1. Each source pixel is read as four bytes, at most
// from limite on, so that the picture's last pixel is read one byte early and
// shifted down: no read goes past the picture, and the loop has no branch.
PASSE_VECTORIELLE void copierPixels(const uchar *__restrict pixels, const int *__restrict positions, int n,
                                    quint32 fond, int limite, uchar *__restrict d)
{
    for (int i = 0; i < n; ++i) {
        const int o = positions[i];
        const int dedans = o & ~(o >> 31); // 0 for a pixel outside
        const int lu = dedans < limite ? dedans : limite;
        quint32 p;
        std::memcpy(&p, pixels + lu, 4);
        p = o < 0 ? fond : qFromLittleEndian(p) >> (8 * (dedans - lu));
        d[3 * i] = uchar(p);
        d[3 * i + 1] = uchar(p >> 8);
        d[3 * i + 2] = uchar(p >> 16);
    }
}

} // namespace

void RotationBmpToImage(const QImage &source, QImage &cible, TColor fond, double angle)
{
    // A shared copy: the source stays readable even when it is the target itself.
    const QImage S = En24Bits(source);
    const int w = S.width(), h = S.height();
    // A target of the right size keeps its memory (every pixel is written below),
    // unless it shares it with the source.
    if (cible.size() != S.size() || cible.format() != QImage::Format_RGB888 || cible.constBits() == S.constBits())
        cible = QImage(w, h, QImage::Format_RGB888);
    if (w == 0 || h == 0)
        return;
    const int hw = w / 2, hh = h / 2;
    const double a = angle * M_PI / 180.0;
    const double sinA = std::sin(a), cosA = std::cos(a);
    const quint32 f = troisOctets(versRgb(fond));
    const uchar *pixels = S.constBits();
    const qsizetype taille = S.sizeInBytes();

    // Per column the terms of X2 = 2 (x − hw) + 1; per row those of Y2.
    std::vector<double> cosX(w), sinX(w);
    for (int x = 0; x < w; ++x) {
        const int X2 = 2 * (x - hw) + 1;
        cosX[x] = cosA * X2;
        sinX[x] = sinA * X2;
    }
    const auto pixelSource = [&](int x, int y) {
        const int Y2 = 2 * (y - hh) + 1;
        const int u = entierArrondi(cosX[x] - sinA * Y2);
        const int v = entierArrondi(sinX[x] + cosA * Y2);
        const int sx = hw + u / 2, sy = hh + v / 2;
        if (unsigned(sx) < unsigned(w) && unsigned(sy) < unsigned(h))
            return lire3(pixels + qsizetype(sy) * S.bytesPerLine() + 3 * sx);
        return f;
    };
    if (taille > std::numeric_limits<int>::max()) {
        // Beyond what the offsets below can hold: pixel by pixel.
        for (int y = 0; y < h; ++y) {
            uchar *d = cible.scanLine(y);
            for (int x = 0; x < w; ++x, d += 3) {
                const quint32 p = pixelSource(x, y);
                d[0] = uchar(p);
                d[1] = uchar(p >> 8);
                d[2] = uchar(p >> 16);
            }
        }
        return;
    }

    // The target is walked in square tiles: the source pixels that one tile reads
    // lie close together, which keeps them in the processor's cache whatever the
    // angle (row by row, a turned picture would read each source pixel from another
    // row). The positions of a tile row are worked out a few rows ahead and their
    // source bytes asked of the memory then, so that they have arrived when that
    // row is copied.
    constexpr int cote = 64;
    constexpr int avance = 4;
    const int ligne = int(S.bytesPerLine());
    const int limite = int(taille) - 4; // four bytes read from here on stay inside
    int positions[avance + 1][cote];
    for (int ty = 0; ty < h; ty += cote) {
        const int finY = qMin(h, ty + cote);
        for (int tx = 0; tx < w; tx += cote) {
            const int n = qMin(w, tx + cote) - tx;
            const auto preparer = [&](int y) {
                int *pos = positions[(y - ty) % (avance + 1)];
                const int Y2 = 2 * (y - hh) + 1;
                positionsSource(cosX.data() + tx, sinX.data() + tx, n, sinA * Y2, cosA * Y2, hw, hh, w, h, ligne, pos);
#if defined(__GNUC__)
                // A pixel outside asks for the first bytes, which costs nothing.
                for (int i = 0; i < n; ++i)
                    __builtin_prefetch(pixels + (pos[i] & ~(pos[i] >> 31)));
#endif
            };
            for (int y = ty; y < qMin(finY, ty + avance); ++y)
                preparer(y);
            for (int y = ty; y < finY; ++y) {
                if (y + avance < finY)
                    preparer(y + avance);
                const int *pos = positions[(y - ty) % (avance + 1)];
                copierPixels(pixels, pos, n, f, limite, cible.scanLine(y) + 3 * tx);
            }
        }
    }
}
