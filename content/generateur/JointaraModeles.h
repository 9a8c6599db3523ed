#pragma once
// The solids of each standard joint along its own axes (axis x, normal y, centre
// at the origin): the fixed part and the moving part, each in its own colour, and
// the moving part's motions for the clips.

#include "JointaraCatalogue.h"
#include "JointaraRendu.h"

#include <QMatrix4x4>

namespace jointara {

inline const QColor couleurFixe(120, 160, 214);
inline const QColor couleurMobile(240, 150, 60);

struct Modele
{
    Solide fixe{couleurFixe};
    Solide mobile{couleurMobile};
    QVector3D centreRotation; // the moving part turns about axes through this point
};

Modele modele(Genre genre);

// The moving part's placement at `phase` (0 to 1, one loop of the clip) of the
// own motion `mouvement` (0..5: Tx, Ty, Tz, Rx, Ry, Rz).
QMatrix4x4 placement(Genre genre, const Modele &m, int mouvement, double phase);

} // namespace jointara
