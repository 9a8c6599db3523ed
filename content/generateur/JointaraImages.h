#pragma once
// Jointara's pictures: per joint name its 3D picture and its three plane views,
// and per frame the four overlays that draw the table's axes over them.

#include "JointaraCatalogue.h"

#include <QImage>
#include <QList>

namespace jointara {

constexpr int tailleImage = 144;
// The overlays' transparent colour (their bottom-left pixel).
inline const QColor couleurTransparente(255, 0, 255);

// View 0 the 3D picture, 1 to 3 the plane views.
QImage image(Genre genre, int vue);
// The overlay of frame `repere` for view `vue`, its letters set clear of every
// part of `images`, the pictures of that view it is laid over.
QImage overlay(int repere, int vue, const QList<QImage> &images);

// Writes Nom-3d1.bmp, Nom-2d1..3.bmp for every joint name and repere<3d|2d>r<v>.bmp.
void ecrireImages(const QString &dossierRessource);

} // namespace jointara
