#pragma once

#include "platform/Couleur.h"

#include <QImage>

// cible becomes source turned by angle degrees about its centre (counter-clockwise on
// screen), of source's size; what no source pixel covers takes the colour fond.
void RotationBmpToImage(const QImage &source, QImage &cible, TColor fond, double angle);
