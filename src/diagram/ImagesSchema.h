#pragma once

// Pixel work of the diagram window on 24-bit pictures (QImage::Format_RGB888):
// the grid dots, transparent overlays, and the exported picture. Colours here are
// already plain RGB (system colours turned into RGB by the caller).

#include <QImage>
#include <QList>
#include <QPoint>

// The dots of the grid: for every cell corner (i × pas, j × pas), i = 0 .. W div
// pas, j = 0 .. H div pas, the dot of that cell takes `point` when it still has
// the ground colour `fond`; dots outside the picture are left out. Finally the
// bottom-left pixel is set to `fond`, so that the picture's transparent colour
// is its ground.
void PointsDuQuadrillage(QImage &image, QRgb point, QRgb fond, int pas);

// Draws `source` onto `cible` with its top-left corner at `position`, leaving out
// every pixel of the colour `transparente`; what falls outside `cible` is cut.
void SuperposerTransparent(QImage &cible, const QImage &source, QPoint position, QRgb transparente);

// Every pixel of exactly `ancienne` becomes `nouvelle`.
void RemplacerCouleur(QImage &image, QRgb ancienne, QRgb nouvelle);

struct SymboleExporte
{
    QPoint position; // relative to the background picture's top-left corner
    QImage image;    // drawn transparent on its bottom-left pixel's colour
};

// The exported diagram: the background with the strokes over it (avecTrame) or
// the strokes alone, then the symbols in order, then the button face turned
// to white.
QImage ImageExportee(const QImage &trame, const QImage &dessin, bool avecTrame, const QList<SymboleExporte> &symboles,
                     QRgb faceBouton);

// Pictures of the window description, drawn here: the selection frame (75 × 75,
// on white) and the four tool glyphs (20 × 20, on white, transparent on their
// bottom-left pixel).
QImage ImageCadreSelection();
QImage GlypheTrait();
QImage GlypheSpline();
QImage GlypheGomme();
QImage GlypheEffacer();
