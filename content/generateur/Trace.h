#pragma once
// Small drawing helpers for pictures whose colours are matched exactly by the
// programs: everything is drawn without anti-aliasing, filled shapes with a
// one-pixel black outline.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QSet>

namespace trace {

// Starts a painter on the picture with anti-aliasing off everywhere.
void preparer(QPainter &p);

// Rectangle covering the pixels x0..x1, y0..y1 (inclusive), filled and outlined.
void rectangle(QPainter &p, int x0, int y0, int x1, int y1, const QColor &fond);
void disque(QPainter &p, QPointF centre, double rayon, const QColor &fond);
void polygone(QPainter &p, const QPolygonF &points, const QColor &fond);
void chemin(QPainter &p, const QPainterPath &forme, const QColor &fond);
// A bar of the given width from a to b, filled and outlined.
void barre(QPainter &p, QPointF a, QPointF b, double largeur, const QColor &fond);
// Ring sector between two radii, angles in degrees counter-clockwise from 3 o'clock.
QPainterPath secteurAnneau(QPointF centre, double rInterieur, double rExterieur, double debut, double etendue);
void trait(QPainter &p, QPointF a, QPointF b, int epaisseur = 1);

// Every colour present in the picture, as 0xRRGGBB.
QSet<quint32> couleursPresentes(const QImage &image);
// True when every pixel is one of the given colours.
bool seulementCouleurs(const QImage &image, const QSet<quint32> &permises);

} // namespace trace
