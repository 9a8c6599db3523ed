#include "ImagesSchema.h"

#include "Quadrillage.h"

namespace {

inline QRgb lirePixel(const uchar *ligne, int x)
{
    const uchar *p = ligne + 3 * x;
    return qRgb(p[0], p[1], p[2]);
}

inline void ecrirePixel(uchar *ligne, int x, QRgb c)
{
    uchar *p = ligne + 3 * x;
    p[0] = uchar(qRed(c));
    p[1] = uchar(qGreen(c));
    p[2] = uchar(qBlue(c));
}

inline bool memeCouleur(QRgb a, QRgb b)
{
    return (a & 0x00FFFFFFu) == (b & 0x00FFFFFFu);
}

void en24Bits(QImage &image)
{
    if (image.format() != QImage::Format_RGB888)
        image = image.convertToFormat(QImage::Format_RGB888);
}

} // namespace

void PointsDuQuadrillage(QImage &image, QRgb point, QRgb fond, int pas)
{
    if (image.isNull() || pas <= 0)
        return;
    en24Bits(image);
    const int w = image.width();
    const int h = image.height();
    for (int i = 0; i <= w / pas; ++i) {
        for (int j = 0; j <= h / pas; ++j) {
            int x = i * pas;
            int y = j * pas;
            PositionSurQuadrillage(x, y, pas);
            if (x < 0 || y < 0 || x >= w || y >= h)
                continue;
            uchar *ligne = image.scanLine(y);
            if (memeCouleur(lirePixel(ligne, x), fond))
                ecrirePixel(ligne, x, point);
        }
    }
    ecrirePixel(image.scanLine(h - 1), 0, fond);
}

void SuperposerTransparent(QImage &cible, const QImage &source, QPoint position, QRgb transparente)
{
    if (cible.isNull() || source.isNull())
        return;
    en24Bits(cible);
    const QImage src = source.format() == QImage::Format_RGB888
        ? source
        : source.convertToFormat(QImage::Format_RGB888);
    const int x0 = qMax(0, position.x());
    const int y0 = qMax(0, position.y());
    const int x1 = qMin(cible.width(), position.x() + src.width());
    const int y1 = qMin(cible.height(), position.y() + src.height());
    for (int y = y0; y < y1; ++y) {
        const uchar *ligneSource = src.constScanLine(y - position.y());
        uchar *ligneCible = cible.scanLine(y);
        for (int x = x0; x < x1; ++x) {
            const QRgb c = lirePixel(ligneSource, x - position.x());
            if (!memeCouleur(c, transparente))
                ecrirePixel(ligneCible, x, c);
        }
    }
}

void RemplacerCouleur(QImage &image, QRgb ancienne, QRgb nouvelle)
{
    if (image.isNull())
        return;
    en24Bits(image);
    for (int y = 0; y < image.height(); ++y) {
        uchar *ligne = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x)
            if (memeCouleur(lirePixel(ligne, x), ancienne))
                ecrirePixel(ligne, x, nouvelle);
    }
}

QImage ImageExportee(const QImage &trame, const QImage &dessin, bool avecTrame,
                     const QList<SymboleExporte> &symboles, QRgb faceBouton)
{
    QImage r;
    if (avecTrame) {
        r = trame.convertToFormat(QImage::Format_RGB888);
        SuperposerTransparent(r, dessin, QPoint(0, 0), faceBouton);
    } else {
        r = dessin.convertToFormat(QImage::Format_RGB888);
    }
    if (r.isNull())
        return r;
    for (const SymboleExporte &s : symboles) {
        if (s.image.isNull())
            continue;
        SuperposerTransparent(r, s.image, s.position, s.image.pixel(0, s.image.height() - 1));
    }
    RemplacerCouleur(r, faceBouton, qRgb(255, 255, 255));
    return r;
}
