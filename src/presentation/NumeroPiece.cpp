#include "presentation/NumeroPiece.h"

#include "presentation/Presentation.h"

#include <algorithm>

int NumeroPiece(const TableZones &tabZone, int nbPieces, TColor couleur)
{
    if (couleur == clWhite || couleur == clBlack)
        return -1;
    const int dernier = std::min(nbPieces, MaxPieces);
    for (int i = 1; i <= dernier; ++i)
        if (tabZone[i].Couleur == couleur)
            return i;
    return -1;
}

int NumeroPiece(TColor couleur)
{
    if (!FormPresentation)
        return -1;
    return NumeroPiece(FormPresentation->TabZone, FormPresentation->NbPieces, couleur);
}
