#pragma once

#include "platform/Couleur.h"

#include <QImage>

// cible becomes source turned by angle degrees about its centre (counter-clockwise on
// screen), of source's size; what no source pixel covers takes the colour fond.
void RotationBmpToImage(const QImage &source, QImage &cible, TColor fond, double angle);

// The rotation copies eight pixels at once on a processor that can (AVX2), and
// one by one elsewhere; both give the same pixels. A test switches the fast copy
// off to run the plain one on such a processor too.
void RotationCopieVectorielle(bool permise);
