#pragma once

// The three bytes of a 24-bit pixel (red, green, blue) as one number, red in
// the low byte, for the pixel passes of the picture helpers.

#include "platform/Couleur.h"

#include <QtGlobal>

// Marks a pixel pass written for the compiler's vectoriser: GCC compiles it three
// times, for processors with AVX-512, with AVX2 and for any other x86-64, and the
// one the processor can run is chosen when the program starts. Elsewhere the pass
// is compiled once, for the target's baseline.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
#define PASSE_VECTORIELLE __attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#else
#define PASSE_VECTORIELLE
#endif

inline quint32 lire3(const uchar *p)
{
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16;
}

inline quint32 troisOctets(Rgb c)
{
    return quint32(c.r) | quint32(c.g) << 8 | quint32(c.b) << 16;
}
