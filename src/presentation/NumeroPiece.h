#pragma once

// Which part of the presentation a pixel of the key picture belongs to.

#include "platform/Couleur.h"
#include "presentation/Zone.h"

// The number (1 … nbPieces) of the first part whose key colour is `couleur`,
// compared as stored (a system colour reference never matches a pixel); -1 for
// white, black, or a colour no part has. Only records 1 … min(nbPieces,
// MaxPieces) are looked at.
int NumeroPiece(const TableZones &tabZone, int nbPieces, TColor couleur);

// The same on the presentation window that is open (FormPresentation); -1 when
// none is.
int NumeroPiece(TColor couleur);
