#include "platform/TImage.h"

#include "platform/Bitmap.h"

#include <QMouseEvent>
#include <QPainter>

TImage::TImage(QWidget *parent) : QWidget(parent), m_canvas(&m_picture, [this] { pictureChanged(); })
{
    // Moves are reported without a button held too, as the programs expect.
    setMouseTracking(true);
    resize(105, 105);
}

void TImage::SetPicture(const QImage &picture)
{
    m_picture = En24Bits(picture);
    pictureChanged();
}

void TImage::ModifierPicture(const std::function<void(QImage &)> &modification)
{
    modification(m_picture);
    m_picture = En24Bits(m_picture);
    pictureChanged();
}

void TImage::pictureChanged()
{
    m_affichageAJour = false;
    if (m_autoSize && !m_picture.isNull() && size() != m_picture.size())
        resize(m_picture.size());
    update();
}

void TImage::SetAutoSize(bool oui)
{
    m_autoSize = oui;
    pictureChanged();
}

void TImage::SetTransparent(bool oui)
{
    m_transparent = oui;
    m_affichageAJour = false;
    update();
}

void TImage::SetStretch(bool oui)
{
    m_stretch = oui;
    update();
}

void TImage::SetCenter(bool oui)
{
    m_center = oui;
    update();
}

void TImage::SetProportional(bool oui)
{
    m_proportional = oui;
    update();
}

TCanvas &TImage::Canvas()
{
    if (m_picture.isNull() && width() > 0 && height() > 0) {
        m_picture = NouveauBitmap(width(), height());
        pictureChanged();
    }
    return m_canvas;
}

QRect TImage::DestRect() const
{
    int w = m_picture.width(), h = m_picture.height();
    const int cw = width(), ch = height();
    if (m_stretch || (m_proportional && (w > cw || h > ch))) {
        if (m_proportional && w > 0 && h > 0) {
            const double echelle = qMin(double(cw) / w, double(ch) / h);
            w = int(w * echelle);
            h = int(h * echelle);
        } else {
            w = cw;
            h = ch;
        }
    }
    int x = 0, y = 0;
    if (m_center) {
        x = (cw - w) / 2;
        y = (ch - h) / 2;
    }
    return QRect(x, y, w, h);
}

const QImage &TImage::shown() const
{
    if (m_affichageAJour)
        return m_affichage;
    const int w = m_picture.width(), h = m_picture.height();
    if (!m_transparent) {
        m_affichage = m_picture.convertToFormat(QImage::Format_RGB32);
    } else {
        // The pixels of the bottom-left colour become fully see-through.
        m_affichage = QImage(m_picture.size(), QImage::Format_ARGB32_Premultiplied);
        const uchar *cle = m_picture.constScanLine(h - 1);
        const uchar r = cle[0], g = cle[1], b = cle[2];
        for (int y = 0; y < h; ++y) {
            const uchar *s = m_picture.constScanLine(y);
            QRgb *d = reinterpret_cast<QRgb *>(m_affichage.scanLine(y));
            for (int x = 0; x < w; ++x, s += 3)
                d[x] = (s[0] == r && s[1] == g && s[2] == b) ? 0 : qRgb(s[0], s[1], s[2]);
        }
    }
    m_affichageAJour = true;
    return m_affichage;
}

void TImage::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter p(this);
    const QRect cible = DestRect();
    if (cible.size() == m_picture.size())
        p.drawImage(cible.topLeft(), shown());
    else
        p.drawImage(cible, shown());
}

void TImage::mousePressEvent(QMouseEvent *event)
{
    m_boutons = event->buttons();
    if (event->button() == Qt::LeftButton)
        m_clicArme = true;
    const QPoint pt = event->position().toPoint();
    emit MouseDown(event->button(), event->modifiers(), pt.x(), pt.y());
}

void TImage::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click is a press, but its release is no click.
    m_boutons = event->buttons();
    const QPoint pt = event->position().toPoint();
    emit MouseDown(event->button(), event->modifiers(), pt.x(), pt.y());
}

void TImage::mouseMoveEvent(QMouseEvent *event)
{
    m_boutons = event->buttons();
    const QPoint pt = event->position().toPoint();
    emit MouseMove(event->modifiers(), pt.x(), pt.y());
}

void TImage::mouseReleaseEvent(QMouseEvent *event)
{
    m_boutons = event->buttons();
    const QPoint pt = event->position().toPoint();
    if (event->button() == Qt::LeftButton && m_clicArme) {
        m_clicArme = false;
        if (rect().contains(pt))
            emit Click();
    }
    emit MouseUp(event->button(), event->modifiers(), pt.x(), pt.y());
}

void TImage::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    MouseEnter();
}

void TImage::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    MouseLeave();
}
