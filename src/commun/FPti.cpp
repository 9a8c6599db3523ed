#include "commun/FPti.h"

#include "platform/Bitmap.h"
#include "platform/Dialogues.h"
#include "platform/TImage.h"

#include <QtEndian>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif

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

// The three bytes of a pixel as one number, red in the low byte.
inline quint32 lire3(const uchar *p)
{
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16;
}

inline quint32 troisOctets(Rgb c)
{
    return quint32(c.r) | quint32(c.g) << 8 | quint32(c.b) << 16;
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
        positions[i] = (sy * ligne + 3 * sx) | -dehors; // -1 when outside
    }
}

// Copies the pixels of n positions (as positionsSource gives them) to d, the
// background fond where a position is -1; returns how many it did, the caller doing
// the rest. On processors with AVX2 eight pixels go at once; elsewhere none.
int copierPixelsVite(const uchar *pixels, const int *positions, int n, quint32 fond, int limite, uchar *d);

#if defined(__GNUC__) && defined(__x86_64__)
__attribute__((target("avx2"))) int copierPixelsAvx2(const uchar *pixels, const int *positions, int n,
                                                     quint32 fond, int limite, uchar *d)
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
    return avx2 ? copierPixelsAvx2(pixels, positions, n, fond, limite, d) : 0;
}
#else
int copierPixelsVite(const uchar *, const int *, int, quint32, int, uchar *)
{
    return 0;
}
#endif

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
