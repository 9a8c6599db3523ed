#include "diagram/Quadrillage.h"

#include <cmath>

static int surMultiple(int v, int pas)
{
    int q = pas * (v / pas); // '/' truncates toward zero, as wanted
    if (std::abs(double(q) - double(v)) > double(pas) / 2.0)
        q += pas;
    return q;
}

void PositionLiaisonSurQuadrillage(int &X, int &Y, int pas)
{
    X = surMultiple(X, pas);
    Y = surMultiple(Y, pas);
}

void PositionSurQuadrillage(int &X, int &Y, int pas)
{
    X = pas * (X / pas) + pas / 2 - 1;
    Y = pas * (Y / pas) + pas / 2 - 1;
}

QPoint PositionLiaisonLachee(QPoint coin, QSize symbole, QSize boite, bool surGrille, int pas)
{
    int left = coin.x();
    int top = coin.y();
    if (left < 0)
        left = 0;
    if (top < 0)
        top = 0;
    if (left > boite.width() - symbole.width())
        left = boite.width() - symbole.width();
    if (top > boite.height() - symbole.height())
        top = boite.height() - symbole.height();
    if (surGrille)
        PositionLiaisonSurQuadrillage(left, top, pas);
    return {left, top};
}
