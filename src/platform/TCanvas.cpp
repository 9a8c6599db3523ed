#include "platform/TCanvas.h"

#include "platform/Bitmap.h"

#include <QPainter>
#include <cstring>

namespace {

// The part of a picture of size taille placed at (x, y) that falls on cible, as the
// rectangle in cible's coordinates; the source offset is (rect.x() - x, rect.y() - y).
QRect clip(const QImage &cible, int x, int y, QSize taille)
{
    return QRect(QPoint(x, y), taille).intersected(cible.rect());
}

} // namespace

TCanvas::TCanvas(QImage *image, std::function<void()> changement) : m_image(image), m_changement(std::move(changement))
{}

void TCanvas::prepare() const
{
    if (m_image->format() != QImage::Format_RGB888 && !m_image->isNull())
        *m_image = En24Bits(*m_image);
}

void TCanvas::change() const
{
    if (m_changement)
        m_changement();
}

void TCanvas::MoveTo(int x, int y)
{
    PenPos = QPoint(x, y);
}

void TCanvas::LineTo(int x, int y)
{
    prepare();
    if (!m_image->isNull()) {
        QPainter p(m_image);
        QPen pen(versQColor(Pen.Color), qMax(1, Pen.Width), Pen.Style, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        p.drawLine(PenPos, QPoint(x, y));
    }
    PenPos = QPoint(x, y);
    change();
}

void TCanvas::FillRect(const QRect &rect)
{
    prepare();
    const QRect r = rect.normalized().intersected(m_image->rect());
    if (r.isEmpty())
        return;
    const Rgb c = versRgb(Brush.Color);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        uchar *d = m_image->scanLine(y) + 3 * r.left();
        for (int i = 0; i < r.width(); ++i, d += 3) {
            d[0] = c.r;
            d[1] = c.g;
            d[2] = c.b;
        }
    }
    change();
}

void TCanvas::Draw(int x, int y, const QImage &image)
{
    prepare();
    const QImage source = En24Bits(image);
    const QRect r = clip(*m_image, x, y, source.size());
    if (r.isEmpty())
        return;
    const int sx = r.left() - x, sy = r.top() - y;
    const int n = 3 * r.width();
    for (int j = 0; j < r.height(); ++j) {
        const uchar *s = source.constScanLine(sy + j) + 3 * sx;
        uchar *d = m_image->scanLine(r.top() + j) + 3 * r.left();
        if (CopyMode == SRCAND) {
            // Eight bytes at a time.
            int i = 0;
            for (; i + 8 <= n; i += 8) {
                quint64 a, b;
                std::memcpy(&a, d + i, 8);
                std::memcpy(&b, s + i, 8);
                a &= b;
                std::memcpy(d + i, &a, 8);
            }
            for (; i < n; ++i)
                d[i] &= s[i];
        } else {
            // Any other code copies: only the two operations above are in use.
            std::memmove(d, s, n);
        }
    }
    change();
}

void TCanvas::DrawTransparent(int x, int y, const QImage &image, TColor transparente)
{
    prepare();
    const QImage source = En24Bits(image);
    const QRect r = clip(*m_image, x, y, source.size());
    if (r.isEmpty())
        return;
    const Rgb t = versRgb(transparente);
    const int sx = r.left() - x, sy = r.top() - y;
    for (int j = 0; j < r.height(); ++j) {
        const uchar *s = source.constScanLine(sy + j) + 3 * sx;
        uchar *d = m_image->scanLine(r.top() + j) + 3 * r.left();
        for (int i = 0; i < r.width(); ++i, s += 3, d += 3) {
            if (s[0] != t.r || s[1] != t.g || s[2] != t.b) {
                d[0] = s[0];
                d[1] = s[1];
                d[2] = s[2];
            }
        }
    }
    change();
}

void TCanvas::DrawTransparent(int x, int y, const QImage &image)
{
    if (!image.isNull())
        DrawTransparent(x, y, image, CouleurTransparente(image));
}

TColor TCanvas::Pixel(int x, int y) const
{
    if (!m_image->valid(x, y))
        return -1;
    prepare();
    const uchar *p = m_image->constScanLine(y) + 3 * x;
    return TColor(p[0]) | TColor(p[1]) << 8 | TColor(p[2]) << 16;
}

void TCanvas::SetPixel(int x, int y, TColor couleur)
{
    if (!m_image->valid(x, y))
        return;
    prepare();
    const Rgb c = versRgb(couleur);
    uchar *p = m_image->scanLine(y) + 3 * x;
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    change();
}

TColor CouleurTransparente(const QImage &image)
{
    if (image.isNull())
        return -1;
    const QRgb p = image.pixel(0, image.height() - 1);
    return TColor(qRed(p)) | TColor(qGreen(p)) << 8 | TColor(qBlue(p)) << 16;
}
