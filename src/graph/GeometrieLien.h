#pragma once

// The link of a joint in the graph window: a segment from the border of the
// first class picture to the border of the second, along the line between
// their centres, with the middle where the joint symbol is centred.

// A class picture's place in the scroll box (pixels, y growing downwards).
struct RectangleCe
{
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

struct SegmentLien
{
    // false when the two centres coincide: there is no direction, nothing is
    // drawn, and the middle is the common centre.
    bool Dessinable = false;
    // Direction from picture 1 to picture 2, -pi..pi: 0 level to the right,
    // -pi (not pi) level to the left, pi/2 straight below.
    double w = 0.0;
    int x1 = 0, y1 = 0; // on the border of picture 1
    int x2 = 0, y2 = 0; // on the border of picture 2
    int Mx = 0, My = 0; // middle, where the symbol is centred
};

// The link between picture 1 (class Ce1) and picture 2 (class Ce2).
SegmentLien CalculerLien(const RectangleCe &p1, const RectangleCe &p2);
