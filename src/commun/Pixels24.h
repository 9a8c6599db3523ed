#pragma once

// The three bytes of a 24-bit pixel (red, green, blue) as one number, red in
// the low byte, for the pixel passes of the picture helpers.

#include "platform/Couleur.h"

#include <QtGlobal>

inline quint32 lire3(const uchar *p)
{
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16;
}

inline quint32 troisOctets(Rgb c)
{
    return quint32(c.r) | quint32(c.g) << 8 | quint32(c.b) << 16;
}
