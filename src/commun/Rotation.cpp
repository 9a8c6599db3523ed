#include "commun/Rotation.h"

#include "commun/Pixels24.h"
#include "platform/Bitmap.h"

#include <QtEndian>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

// False: the plain copy even where the processor has the vector one.
bool vectorielle = true;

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
// from the source's first byte, -1 for a pixel whose source falls outside. The loop
// is made twice, for the wide vectors of recent processors and for any other, and
// the right one is chosen when the program starts.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void positionsSource(const double *cosX, const double *sinX, int n, double sinY, double cosY, int hw, int hh,
                     int w, int h, int ligne, int *positions)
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

// Copies the pixels of n positions (as positionsSource gives them) to d, the
// background fond where a position is -1; returns how many it did, the caller doing
// the rest. On processors with AVX2 eight pixels go at once; elsewhere none.
int copierPixelsVite(const uchar *pixels, const int *positions, int n, quint32 fond, int limite, uchar *d);

#if defined(__GNUC__) && defined(__x86_64__)
__attribute__((target("avx2"))) int copierPixelsAvx2(const uchar *pixels, const int *positions, int n, quint32 fond,
                                                     int limite, uchar *d)
{
    const __m256i fondV = _mm256_set1_epi32(int(fond));
    const __m256i moinsUn = _mm256_set1_epi32(-1);
    const __m256i limiteV = _mm256_set1_epi32(limite);
    // Four pixels of four bytes to twelve bytes.
    const __m128i tasser = _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    int i = 0;
    // Each step writes four bytes past its eighth pixel (the next pixels, written
    // later), so it stops one pixel before the end.
    for (; i + 9 <= n; i += 8) {
        const __m256i o = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(positions + i));
        const __m256i auDela = _mm256_cmpgt_epi32(o, limiteV);
        if (_mm256_movemask_epi8(auDela))
            break; // the picture's last bytes: left to the caller, three bytes read
        const __m256i dedans = _mm256_cmpgt_epi32(o, moinsUn);
        const __m256i p = _mm256_mask_i32gather_epi32(fondV, reinterpret_cast<const int *>(pixels), o, dedans, 1);
        const __m128i bas = _mm_shuffle_epi8(_mm256_castsi256_si128(p), tasser);
        const __m128i haut = _mm_shuffle_epi8(_mm256_extracti128_si256(p, 1), tasser);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(d + 3 * i), bas);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(d + 3 * i + 12), haut);
    }
    return i;
}

int copierPixelsVite(const uchar *pixels, const int *positions, int n, quint32 fond, int limite, uchar *d)
{
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2 && vectorielle ? copierPixelsAvx2(pixels, positions, n, fond, limite, d) : 0;
}
#else
int copierPixelsVite(const uchar *, const int *, int, quint32, int, uchar *)
{
    return 0;
}
#endif

} // namespace

void RotationCopieVectorielle(bool permise)
{
    vectorielle = permise;
}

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
            // The last pixel of a row is written on its own, three bytes.
            const int n4 = tx + n == w ? n - 1 : n;
            const auto preparer = [&](int y) {
                int *pos = positions[(y - ty) % (avance + 1)];
                const int Y2 = 2 * (y - hh) + 1;
                positionsSource(cosX.data() + tx, sinX.data() + tx, n, sinA * Y2, cosA * Y2, hw, hh, w, h, ligne, pos);
#if defined(__GNUC__)
                for (int i = 0; i < n; ++i)
                    if (pos[i] >= 0)
                        __builtin_prefetch(pixels + pos[i]);
#endif
            };
            for (int y = ty; y < qMin(finY, ty + avance); ++y)
                preparer(y);
            for (int y = ty; y < finY; ++y) {
                if (y + avance < finY)
                    preparer(y + avance);
                const int *pos = positions[(y - ty) % (avance + 1)];
                uchar *ligneCible = cible.scanLine(y) + 3 * tx;
                const int faits = copierPixelsVite(pixels, pos, n4, f, limite, ligneCible);
                uchar *d = ligneCible + 3 * faits;
                for (int i = faits; i < n4; ++i, d += 3) {
                    const int o = pos[i];
                    quint32 p = f;
                    if (o >= 0)
                        p = o <= limite ? qFromLittleEndian<quint32>(pixels + o) : lire3(pixels + o);
                    // The fourth byte belongs to the next pixel, which is written later.
                    qToLittleEndian<quint32>(p, d);
                }
                if (n4 < n) {
                    const quint32 p = pixelSource(w - 1, y);
                    d[0] = uchar(p);
                    d[1] = uchar(p >> 8);
                    d[2] = uchar(p >> 16);
                }
            }
        }
    }
}
