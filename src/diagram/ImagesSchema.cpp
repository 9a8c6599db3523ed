#include "diagram/ImagesSchema.h"

#include "commun/FPti.h"
#include "diagram/Quadrillage.h"
#include "platform/Bitmap.h"
#include "platform/Couleur.h"
#include "platform/TCanvas.h"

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

// The picture routines take class-library colours.
TColor couleurDe(QRgb c)
{
    return depuisQColor(QColor(c));
}

} // namespace

void PointsDuQuadrillage(QImage &image, QRgb point, QRgb fond, int pas)
{
    if (image.isNull() || pas <= 0)
        return;
    image = En24Bits(image);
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
    TCanvas(&cible).DrawTransparent(position.x(), position.y(), source, couleurDe(transparente));
}

void RemplacerCouleur(QImage &image, QRgb ancienne, QRgb nouvelle)
{
    if (image.isNull())
        return;
    CopierColorBmpToColorImage(image, image, couleurDe(ancienne), couleurDe(nouvelle));
}

QImage ImageExportee(const QImage &trame, const QImage &dessin, bool avecTrame, const QList<SymboleExporte> &symboles,
                     QRgb faceBouton)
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

#include <QPainter>
#include <QPainterPath>

namespace {

QImage blanche(int cote)
{
    QImage image(cote, cote, QImage::Format_RGB888);
    image.fill(Qt::white);
    return image;
}

} // namespace

QImage ImageCadreSelection()
{
    QImage image = blanche(75);
    QPainter p(&image);
    QPen tirets(Qt::black, 1, Qt::DashLine);
    p.setPen(tirets);
    p.drawRect(2, 2, 70, 70);
    // Eight handles of 5 × 5: corners and middles of the sides.
    for (int x : {0, 35, 70})
        for (int y : {0, 35, 70})
            if (x != 35 || y != 35)
                p.fillRect(x, y, 5, 5, Qt::black);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(34, 37, 40, 37);
    p.drawLine(37, 34, 37, 40);
    p.end();
    // The bottom-left pixel gives the transparent colour: keep it white.
    image.setPixel(0, 74, qRgb(255, 255, 255));
    return image;
}

QImage GlypheTrait()
{
    QImage image = blanche(20);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(3, 16, 16, 3);
    return image;
}

QImage GlypheSpline()
{
    QImage image = blanche(20);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 2));
    QPainterPath s;
    s.moveTo(15, 3);
    s.cubicTo(0, 3, 2, 10, 10, 10);
    s.cubicTo(18, 10, 18, 17, 4, 17);
    p.drawPath(s);
    return image;
}

QImage GlypheGomme()
{
    QImage image = blanche(20);
    QPainter p(&image);
    QPolygon bloc;
    bloc << QPoint(3, 12) << QPoint(11, 4) << QPoint(17, 10) << QPoint(9, 18);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(255, 160, 170));
    p.drawPolygon(bloc);
    p.drawLine(6, 9, 14, 17);
    return image;
}

QImage GlypheEffacer()
{
    QImage image = blanche(20);
    QPainter p(&image);
    // A brush: wooden handle, metal band, bristles.
    p.setPen(QPen(QColor(128, 64, 0), 3));
    p.drawLine(15, 2, 10, 8);
    p.fillRect(7, 8, 6, 3, QColor(128, 128, 128));
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    QPolygon poils;
    poils << QPoint(7, 11) << QPoint(13, 11) << QPoint(15, 18) << QPoint(4, 18);
    p.drawPolygon(poils);
    return image;
}
