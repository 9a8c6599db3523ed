#pragma once

// Grid arithmetic of the diagram window: where a joint symbol's corner lands, where
// a drawing point goes on the dot grid, where a released symbol is kept, and where
// the background picture is centred (PositionCentree, shared with the other
// windows). No widget involved.

#include "commun/Centrage.h"

#include <QPoint>
#include <QSize>

// A symbol's corner to the nearest multiple of the step, each coordinate:
// q := pas × trunc(v / pas), plus one step when |q − v| > pas / 2.
void PositionLiaisonSurQuadrillage(int &X, int &Y, int pas);

// A point to the dot of its cell: v := pas × trunc(v / pas) + trunc(pas / 2) − 1.
void PositionSurQuadrillage(int &X, int &Y, int pas);

// Where a symbol released with its corner at `coin` lands: kept inside the scroll
// box (left, top, right, bottom, in this order), then snapped when on the grid.
QPoint PositionLiaisonLachee(QPoint coin, QSize symbole, QSize boite, bool surGrille, int pas);
