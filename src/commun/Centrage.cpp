#include "commun/Centrage.h"

int PositionCentree(int tailleBoite, int tailleImage)
{
    // Integer division truncates toward zero, as the layout rules ask.
    return tailleBoite > tailleImage ? (tailleBoite - tailleImage) / 2 : 0;
}
