#pragma once

#include "platform/Couleur.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <functional>

// Raster operation of a copy onto a canvas, with the class library's codes.
using TCopyMode = quint32;
constexpr TCopyMode SRCCOPY = 0x00CC0020; // the source replaces the target
constexpr TCopyMode SRCAND = 0x008800C6;  // each byte becomes target AND source

struct TPen
{
    TColor Color = clBlack;
    int Width = 1;
    Qt::PenStyle Style = Qt::SolidLine;
};

struct TBrush
{
    TColor Color = clWhite;
};

// Drawing into a 24-bit picture that someone else holds (a bitmap or the picture of
// a picture control). Colours are given as TColor; system colours are turned into
// RGB when drawn. Coordinates are the picture's pixels; what falls outside is cut.
class TCanvas
{
public:
    // The canvas draws into *image, which must outlive it. Changement, when set, is
    // called after every change of the pixels (the picture control redraws itself).
    explicit TCanvas(QImage *image, std::function<void()> changement = {});

    TPen Pen;
    TBrush Brush;
    TCopyMode CopyMode = SRCCOPY; // used by Draw
    QPoint PenPos;                // the current position of MoveTo / LineTo

    void MoveTo(int x, int y);
    // A line with Pen from PenPos to (x, y), which becomes the current position.
    void LineTo(int x, int y);
    // Fills the rectangle with Brush.
    void FillRect(const QRect &rect);
    // Copies the picture with its top-left corner at (x, y), combined by CopyMode
    // (SRCCOPY, or SRCAND: black of the source darkens, white leaves the target).
    void Draw(int x, int y, const QImage &image);
    // Copies the picture at (x, y) leaving out every pixel of the colour transparente.
    void DrawTransparent(int x, int y, const QImage &image, TColor transparente);
    // The same with the picture's own transparent colour: that of its bottom-left pixel.
    void DrawTransparent(int x, int y, const QImage &image);

    // The pixel's colour as 00BBGGRR, -1 outside the picture.
    TColor Pixel(int x, int y) const;
    // Sets one pixel; outside the picture nothing happens.
    void SetPixel(int x, int y, TColor couleur);

    QImage *Image() const { return m_image; }

private:
    void prepare() const;
    void change() const;

    QImage *m_image;
    std::function<void()> m_changement;
};

// The colour of the bottom-left pixel, the transparent colour of a picture drawn
// transparent (-1 for an empty picture).
TColor CouleurTransparente(const QImage &image);
