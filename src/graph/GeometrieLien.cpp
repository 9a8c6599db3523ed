#include "graph/GeometrieLien.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// Truncation toward zero, kept inside the range of int so that a far-away
// picture can never make an undefined conversion.
int Tronquer(double v)
{
    if (std::isnan(v))
        return 0;
    const double t = std::trunc(v);
    if (t >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (t <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(t);
}

// The link leaves (or reaches) a picture by its left or right side when its
// direction lies within the picture's corner angle: |w| <= atan(H / W) or
// |w| >= pi - atan(H / W), that is |dy| / |dx| <= H / W. Compared on integers,
// a direction exactly through a corner is decided exactly and goes to a side.
bool ParUnCote(long long dx, long long dy, int largeur, int hauteur)
{
    return std::llabs(dy) * (long long)largeur <= std::llabs(dx) * (long long)hauteur;
}

} // namespace

SegmentLien CalculerLien(const RectangleCe &p1, const RectangleCe &p2)
{
    SegmentLien s;
    // On 64 bits: pictures near the ends of the integer range (a damaged
    // file) cannot overflow the sums.
    const long long X1 = (long long)p1.Left + p1.Width / 2;
    const long long Y1 = (long long)p1.Top + p1.Height / 2;
    const long long X2 = (long long)p2.Left + p2.Width / 2;
    const long long Y2 = (long long)p2.Top + p2.Height / 2;
    const long long dx = X2 - X1;
    const long long dy = Y2 - Y1;

    if (dx == 0 && dy == 0) {
        // Coinciding centres give no direction: no segment, the symbol sits on
        // the common centre.
        s.Dessinable = false;
        s.x1 = s.x2 = s.Mx = Tronquer(double(X1));
        s.y1 = s.y2 = s.My = Tronquer(double(Y1));
        return s;
    }

    const double d = std::sqrt(double(dx) * double(dx) + double(dy) * double(dy));
    double w = std::acos(std::clamp(double(dx) / d, -1.0, 1.0));
    if (!(std::asin(std::clamp(double(dy) / d, -1.0, 1.0)) > 0))
        w = -w;
    s.w = w;
    s.Dessinable = true;

    // tan w is dy / dx and tan(pi/2 - |w|) is dx / |dy|: taken as these ratios
    // the side points are exact where the trigonometric round trip would leave
    // a last-bit error that the truncation turns into a one-pixel step.
    const double tanW = dx != 0 ? double(dy) / double(dx) : 0.0;
    const double cotW = dy != 0 ? double(dx) / double(std::llabs(dy)) : 0.0;

    // Start point on picture 1.
    if (ParUnCote(dx, dy, p1.Width, p1.Height)) {
        if (dx > 0) { // |w| < pi/2: right side
            s.x1 = Tronquer(double(p1.Left) + p1.Width);
            s.y1 = Tronquer(p1.Top + p1.Height / 2.0 + (p1.Width / 2.0) * tanW);
        } else { // left side
            s.x1 = p1.Left;
            s.y1 = Tronquer(p1.Top + p1.Height / 2.0 - (p1.Width / 2.0) * tanW);
        }
    } else if (w > 0) { // bottom side
        s.x1 = Tronquer(p1.Left + p1.Width / 2.0 + (p1.Height / 2.0) * cotW);
        s.y1 = Tronquer(double(p1.Top) + p1.Height);
    } else { // top side
        s.x1 = Tronquer(p1.Left + p1.Width / 2.0 + (p1.Height / 2.0) * cotW);
        s.y1 = p1.Top;
    }

    // End point on picture 2, on the sides that face picture 1.
    if (ParUnCote(dx, dy, p2.Width, p2.Height)) {
        if (dx > 0) { // left side
            s.x2 = p2.Left;
            s.y2 = Tronquer(p2.Top + p2.Height / 2.0 - (p2.Width / 2.0) * tanW);
        } else { // right side
            s.x2 = Tronquer(double(p2.Left) + p2.Width);
            s.y2 = Tronquer(p2.Top + p2.Height / 2.0 + (p2.Width / 2.0) * tanW);
        }
    } else if (w > 0) { // top side
        s.x2 = Tronquer(p2.Left + p2.Width / 2.0 - (p2.Height / 2.0) * cotW);
        s.y2 = p2.Top;
    } else { // bottom side
        s.x2 = Tronquer(p2.Left + p2.Width / 2.0 - (p2.Height / 2.0) * cotW);
        s.y2 = Tronquer(double(p2.Top) + p2.Height);
    }

    s.Mx = int(((long long)s.x1 + s.x2) / 2);
    s.My = int(((long long)s.y1 + s.y2) / 2);
    return s;
}
