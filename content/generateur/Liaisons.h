#pragma once
// The standard joint catalogue: 12 types (0 the fixed-frame symbol, 1..11 the
// standard joints) in 4 views (0 perspective, 1 "Face" (x, y), 2 "Droite" (z, y),
// 3 "Dessus" (x, z)), the joint's axis along x and its normal along y.

#include <QColor>
#include <QImage>
#include <QString>

namespace liaisons {

inline const QColor couleurPremiereClasse(255, 173, 173); // $ADADFF
inline const QColor couleurSecondeClasse(255, 208, 135);  // $87D0FF
constexpr int taille = 75;
constexpr int nombreTypes = 12;
constexpr int nombreVues = 4;

// Static unknowns of each type, spatial then Face, Droite, Dessus.
int inconnuesStatiques(int type, int vue);
QString nomLiaison(int type);

QImage dessiner(int type, int vue);

// Writes ressource/liaison/ (48 pictures and liaison.inf) below the folder.
void ecrireCatalogue(const QString &dossierInstallation);

} // namespace liaisons
