#include "Trace.h"

#include <QLineF>
#include <QtMath>

namespace trace {

void preparer(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.setPen(QPen(Qt::black, 1));
}

void rectangle(QPainter &p, int x0, int y0, int x1, int y1, const QColor &fond)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(fond);
    p.drawRect(QRect(x0, y0, x1 - x0, y1 - y0));
}

void disque(QPainter &p, QPointF centre, double rayon, const QColor &fond)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(fond);
    p.drawEllipse(centre, rayon, rayon);
}

void polygone(QPainter &p, const QPolygonF &points, const QColor &fond)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(fond);
    p.drawPolygon(points);
}

void chemin(QPainter &p, const QPainterPath &forme, const QColor &fond)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(fond);
    p.drawPath(forme);
}

void barre(QPainter &p, QPointF a, QPointF b, double largeur, const QColor &fond)
{
    const QLineF ligne(a, b);
    QLineF normale = ligne.normalVector().unitVector();
    const QPointF d = (normale.p2() - normale.p1()) * (largeur / 2.0);
    polygone(p, QPolygonF({a + d, b + d, b - d, a - d}), fond);
}

QPainterPath secteurAnneau(QPointF centre, double rInterieur, double rExterieur, double debut, double etendue)
{
    const QRectF exterieur(centre.x() - rExterieur, centre.y() - rExterieur, 2 * rExterieur, 2 * rExterieur);
    const QRectF interieur(centre.x() - rInterieur, centre.y() - rInterieur, 2 * rInterieur, 2 * rInterieur);
    QPainterPath forme;
    forme.arcMoveTo(exterieur, debut);
    forme.arcTo(exterieur, debut, etendue);
    forme.arcTo(interieur, debut + etendue, -etendue);
    forme.closeSubpath();
    return forme;
}

void trait(QPainter &p, QPointF a, QPointF b, int epaisseur)
{
    p.setPen(QPen(Qt::black, epaisseur, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(a, b);
    p.setPen(QPen(Qt::black, 1));
}

QSet<quint32> couleursPresentes(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QSet<quint32> couleurs;
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb *ligne = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            couleurs.insert(ligne[x] & 0xFFFFFFu);
    }
    return couleurs;
}

bool seulementCouleurs(const QImage &image, const QSet<quint32> &permises)
{
    const QSet<quint32> presentes = couleursPresentes(image);
    for (quint32 c : presentes)
        if (!permises.contains(c))
            return false;
    return true;
}

} // namespace trace
