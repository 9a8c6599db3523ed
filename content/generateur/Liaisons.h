#pragma once
// The standard joint catalogue, of the shape commun/CatalogueLiaisons.h says:
// type 0 the fixed-frame symbol, then the standard joints, each in the 3D view 0
// and the plane views 1 "Face" (x, y), 2 "Droite" (z, y), 3 "Dessus" (x, z), the
// joint's axis along x and its normal along y. The two sides are drawn in the key
// colours CouleurCleCe1 and CouleurCleCe2 that the programs recolour.

#include <QImage>
#include <QString>

namespace liaisons {

constexpr int taille = 75;

// Static unknowns of each type, spatial then Face, Droite, Dessus.
int inconnuesStatiques(int type, int vue);
QString nomLiaison(int type);

QImage dessiner(int type, int vue);

// Writes ressource/liaison/ (48 pictures and liaison.inf) below the folder.
void ecrireCatalogue(const QString &dossierInstallation);

} // namespace liaisons
