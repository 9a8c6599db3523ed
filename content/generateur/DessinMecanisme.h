#pragma once
// A mechanism's pictures: the technical drawing (black on white, hatching,
// balloons, title block), the key pictures made from its zones, and each
// equivalence class drawn alone for the graph exercise.

#include "Mecanisme.h"

#include <QList>
#include <QPainter>

namespace mecanisme {

struct StyleDessin
{
    double epaisseur; // outlines; hatching and thin lines are half of it
    bool axes;        // dash-dot axis lines
};

QList<int> toutesLesFormes(const Description &d);
void dessinerSection(QPainter &p, const Description &d, const QList<int> &formes, const StyleDessin &style);
void dessinerBulles(QPainter &p, const Description &d, bool lisse);
void dessinerCartouche(QPainter &p, const Description &d, bool lisse);
void dessinerSymboleProjection(QPainter &p, const QRectF &cadre);

QImage plan(const Mecanisme &m);                                    // the technical drawing
QImage trame(const Mecanisme &m, const QList<QColor> &couleurZone); // zones filled with the given colours
QImage trameZones(const Mecanisme &m);
QImage tramePieces(const Mecanisme &m);
QImage trameClasses(const Mecanisme &m);
QImage dessinClasse(const Mecanisme &m, int classe); // one class drawn alone

} // namespace mecanisme
