#pragma once
// The arithmetic of the magnifier, apart from any widget: which screen rectangle is
// captured around the pointer and where the crosshair goes in the control.
// Integer arithmetic, divisions truncating toward zero, as the drawing needs.

#include <QLine>
#include <QPoint>
#include <QRect>
#include <QSize>

struct GeometrieLoupe
{
    QRect Capture; // screen rectangle copied, stretched, onto the whole control
    QPoint Mire;   // centre of the crosshair in control coordinates
};

// `pointeur` in screen coordinates, `controle` the control's size, `ecran` the
// primary screen's size, `zoomLevel` the capture's size in percent of the control's
// (values below 1 count as 1). Near an edge the capture stops at the edge and the
// crosshair moves toward it.
GeometrieLoupe CalculerGeometrieLoupe(QPoint pointeur, QSize controle, QSize ecran, int zoomLevel);

// The two arms of a crosshair of arm length `taille` centred at `centre`, each as the
// pixels a line from its start to its end covers, the end itself left out. An arm
// shorter than one pixel is a null line.
struct BrasMire
{
    QLine Vertical;
    QLine Horizontal;
};
BrasMire CalculerBrasMire(QPoint centre, int taille);
