#include "colouring/GeometrieLoupe.h"

#include <algorithm>

GeometrieLoupe CalculerGeometrieLoupe(QPoint pointeur, QSize controle, QSize ecran, int zoomLevel)
{
    const int zoom = std::max(1, zoomLevel);
    const int W = controle.width(), H = controle.height();
    const int SW = ecran.width(), SH = ecran.height();
    const int halfW = (W / 2) * zoom / 100;
    const int halfH = (H / 2) * zoom / 100;
    int px = pointeur.x(), py = pointeur.y();
    int offX = 0, offY = 0;
    if (px < halfW) {
        offX = (px - halfW - 1) * 100 / zoom;
        px = halfW;
    } else if (px + halfW > SW) {
        offX = (px + halfW - SW + 1) * 100 / zoom;
        px = SW - halfW;
    }
    if (py < halfH) {
        offY = (py - halfH - 1) * 100 / zoom;
        py = halfH;
    } else if (py + halfH > SH) {
        offY = (py + halfH - SH + 1) * 100 / zoom;
        py = SH - halfH;
    }
    GeometrieLoupe g;
    g.Capture = QRect(px - halfW, py - halfH, 2 * halfW, 2 * halfH);
    g.Mire = QPoint(W / 2 + offX, H / 2 + offY);
    return g;
}

BrasMire CalculerBrasMire(QPoint centre, int taille)
{
    const int demi = taille / 2;
    BrasMire bras;
    if (demi == 0)
        return bras;
    // From (x, y − demi) to (x, y + demi), the end point left out.
    const int pas = demi > 0 ? 1 : -1;
    bras.Vertical = QLine(centre.x(), centre.y() - demi, centre.x(), centre.y() + demi - pas);
    bras.Horizontal = QLine(centre.x() - demi, centre.y(), centre.x() + demi - pas, centre.y());
    return bras;
}
