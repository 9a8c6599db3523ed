#pragma once
// Drawing the vice's section on any painter (pictures and PDF documents).

#include <QList>
#include <QPainter>

namespace etau {

struct StyleDessin {
    double epaisseur;  // outlines; hatching and thin lines are half of it
    bool axes;         // dash-dot axis lines
};

QList<int> toutesLesFormes();
void dessinerSection(QPainter &p, const QList<int> &formes, const StyleDessin &style);
void dessinerBulles(QPainter &p, bool lisse);
void dessinerCartouche(QPainter &p, bool lisse);

} // namespace etau
