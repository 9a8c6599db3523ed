#include "graph/ImageMouse.h"

void TImageMouse::MouseEnter()
{
    TraiterMessageSouris(SourisEntree);
}

void TImageMouse::MouseLeave()
{
    TraiterMessageSouris(SourisSortie);
}

void TImageMouse::TraiterMessageSouris(Notification notification)
{
    if (notification == SourisEntree)
        emit OnMouseEnter(this);
    else
        emit OnMouseLeave(this);
    // The picture control's own handling of the mouse goes on unchanged.
}
