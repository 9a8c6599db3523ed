#include "colouring/ControleZoom.h"

#include "colouring/GeometrieLoupe.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

TZoom::TZoom(QWidget *owner) : QWidget(owner)
{
    resize(100, 100);
    DesktopCanvas = QGuiApplication::primaryScreen();
    RefreshTimer = new QTimer(this);
    RefreshTimer->setInterval(int(m_Delay));
    connect(RefreshTimer, &QTimer::timeout, this, [this] { TimerTick(this); });
    RefreshTimer->start();
}

TZoom::~TZoom() = default;

void TZoom::ApplyActive(bool value)
{
    if (value == m_Active)
        return;
    m_Active = value;
    if (m_Active) {
        // Nothing is drawn now: the next tick does.
        RefreshTimer->start();
        return;
    }
    RefreshTimer->stop();
    if (m_CacheOnDeactivate)
        CaptureCache();
    else
        update();
}

void TZoom::ApplyCacheOnDeactivate(bool value)
{
    if (value == m_CacheOnDeactivate)
        return;
    m_CacheOnDeactivate = value;
    if (!value) {
        FreeCache();
        if (!m_Active)
            update();
    }
}

void TZoom::ApplyDelay(quint32 value)
{
    m_Delay = value;
    RefreshTimer->setInterval(int(qMin<quint32>(value, quint32(std::numeric_limits<int>::max()))));
}

void TZoom::CaptureCache()
{
    if (!m_CacheBitmap)
        m_CacheBitmap = std::make_unique<QImage>();
    QImage cache(size(), QImage::Format_RGB888);
    cache.fill(palette().color(backgroundRole()));
    if (!m_contenu.isNull()) {
        QPainter p(&cache);
        p.drawImage(0, 0, m_contenu);
    }
    *m_CacheBitmap = cache;
}

void TZoom::FreeCache()
{
    m_CacheBitmap.reset();
}

void TZoom::TimerTick(QObject *)
{
    // Only a tick on which something was drawn reaches the screen.
    if (m_Active && DrawMagnified())
        repaint();
}

bool TZoom::DrawMagnified()
{
    const QPoint pointeur = QCursor::pos();
    if (pointeur == DernierPoint)
        return false;
    DernierPoint = pointeur;

    const QSize ecran = DesktopCanvas ? DesktopCanvas->geometry().size() : QSize();
    const GeometrieLoupe g = CalculerGeometrieLoupe(pointeur, size(), ecran, ZoomLevel);

    if (m_contenu.size() != size())
        m_contenu = QImage(size(), QImage::Format_RGB888);
    m_contenu.fill(palette().color(backgroundRole()));
    QPainter p(&m_contenu);
    if (DesktopCanvas && !g.Capture.isEmpty()) {
        const QPixmap capture = DesktopCanvas->grabWindow(0, g.Capture.x(), g.Capture.y(), g.Capture.width(),
                                                          g.Capture.height());
        if (!capture.isNull())
            p.drawPixmap(QRect(QPoint(0, 0), size()), capture, capture.rect());
    }
    if (Crosshair) {
        const BrasMire bras = CalculerBrasMire(g.Mire, CrosshairSize);
        // Square caps: both ends of each arm are painted, the arms already leave out
        // their end points.
        p.setPen(QPen(versQColor(CrosshairColor), 0, Qt::SolidLine, Qt::SquareCap));
        if (!bras.Vertical.isNull())
            p.drawLine(bras.Vertical);
        if (!bras.Horizontal.isNull())
            p.drawLine(bras.Horizontal);
    }
    p.end();
    emit OnContentsChanged(this);
    return true;
}

void TZoom::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    PaintContents(p);
}

void TZoom::PaintContents(QPainter &p)
{
    if (m_Active) {
        DrawMagnified();
        if (!m_contenu.isNull()) {
            p.drawImage(0, 0, m_contenu);
            return;
        }
    } else if (m_CacheBitmap) {
        p.drawImage(0, 0, *m_CacheBitmap);
        return;
    }
    p.fillRect(rect(), palette().color(backgroundRole()));
}

void TZoom::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    SizeChanged();
}

void TZoom::SizeChanged()
{
    DernierPoint = QPoint(std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
    TimerTick(this);
}
