#pragma once

#include "commun/Rotation.h"
#include "platform/Couleur.h"
#include "platform/TCanvas.h"

#include <QImage>

class TImage;

// Picture helpers of the exercise windows, on 24-bit pictures, one pass over the
// scan lines per call. Colours are TColor; a system colour is turned into RGB before
// it is compared with or written into a pixel. A pixel has a colour when its three
// bytes equal those of the colour: there is no tolerance.

// Every pixel of cible whose pixel in cle has the colour ancienne takes the colour
// nouvelle. cle and cible may be the same picture: the test always reads the pixels
// as they were before the call. Pictures of different sizes are refused with a
// message and cible is left as it was.
void CopierColorBmpToColorImage(const QImage &cle, QImage &cible, TColor ancienne, TColor nouvelle);

// Per channel v: g = round(gain × v), then round(facteur × (g − pivot) + g), kept
// within 0..255.
void ContrasteLuminositeImage(int pivot, QImage &image, double gain, double facteur);

// Fades towards white (negative percentage; −100 gives white) or darkens away from
// it (positive percentage).
void TransparenceImage(QImage &image, int pourcentage);

// Fills the control's whole area with the colour; the canvas' brush keeps it. A
// control without picture first gets a bitmap of its size.
void RemplirImage(TImage &image, TColor couleur);

// cible takes source's size (keeping what it held in the common part) and source is
// copied onto it with the raster operation: SRCCOPY, or SRCAND (AND of the bytes).
void CopierImageMode(const QImage &source, QImage &cible, TCopyMode mode);
