#pragma once
// The parts' numbers on a class picture of the graph exercise: one small balloon
// per part, clear of every part drawn and of the other balloons, inside the
// picture and off its corners, where the graph window draws the class's colour
// square and the bâti mark; its leader ends on its part.

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QSize>
#include <QString>

namespace mecanisme {

constexpr double rayonBulleClasse = 7.5;

// One part as the class picture shows it, in the picture's pixels.
struct PieceDessinee
{
    int numero;
    QPainterPath vu;   // what is seen of its shapes
    QPointF repere;    // where the drawing's leader ends on it
    QPointF direction; // from there toward the drawing's balloon, unit length
};

struct BulleClasse
{
    QPointF cible, centre;
    int numero;
};

// One balloon per part, as near its part as room allows and on the side where the
// drawing puts it, and what the placement costs (pixels of leader, and their
// equivalent for a balloon away from the drawing's side or a leader over another
// part); no balloon when the picture has no room for all of them.
struct PlacementBulles
{
    QList<BulleClasse> bulles;
    double cout = 0;
};
PlacementBulles placerBullesClasse(const QList<PieceDessinee> &pieces, QSize taille);

// Stops the generation, naming the picture, when a balloon touches a part,
// another balloon, a corner kept for the marks or the picture's edge, or when its
// leader does not end on its part.
void verifierBullesClasse(const QList<PieceDessinee> &pieces, QSize taille, const QList<BulleClasse> &bulles,
                          const QString &image);

} // namespace mecanisme
