#pragma once
// The magnifier control: on its timer it copies, stretched, the screen rectangle
// around the mouse pointer into its own area, and can mark the pointer with a
// crosshair. It redraws only when the pointer has moved (or its size changed).

#include "platform/Couleur.h"

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <limits>
#include <memory>

class QScreen;
class QTimer;

class TZoom : public QWidget
{
    Q_OBJECT
public:
    explicit TZoom(QWidget *owner = nullptr);
    ~TZoom() override;

    // Follows the pointer; while inactive the control shows its cache or its colour.
    bool Active() const { return m_Active; }
    void ApplyActive(bool value);

    // Size of the captured rectangle in percent of the control's (100 = 1:1,
    // 25 = about 4 times).
    int ZoomLevel = 100;

    // Refresh period in milliseconds.
    quint32 Delay() const { return m_Delay; }
    void ApplyDelay(quint32 value);

    bool Crosshair = false;
    TColor CrosshairColor = clBlack;
    int CrosshairSize = 20;

    // Keep showing the last picture while inactive.
    bool CacheOnDeactivate() const { return m_CacheOnDeactivate; }
    void ApplyCacheOnDeactivate(bool value);

    // Pointer position at the last redraw; (MaxInt, MaxInt) forces the next one.
    QPoint DernierPoint{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};

    // The picture kept while inactive (null when there is none).
    const QImage *CacheBitmap() const { return m_CacheBitmap.get(); }
    // What the control shows while active.
    const QImage &Contenu() const { return m_contenu; }

    QTimer *RefreshTimer = nullptr;

signals:
    // Raised after each magnified redraw.
    void OnContentsChanged(QObject *Sender);

public slots:
    void TimerTick(QObject *Sender);

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;

private:
    void PaintContents(QPainter &p);
    void SizeChanged();
    // Redraws the magnified picture when the pointer has moved; true when it drew.
    bool DrawMagnified();
    void CaptureCache();
    void FreeCache();

    bool m_Active = true;
    quint32 m_Delay = 100;
    bool m_CacheOnDeactivate = true;
    // The screen the capture is taken from, chosen once: the primary one.
    QPointer<QScreen> DesktopCanvas;
    QImage m_contenu;
    std::unique_ptr<QImage> m_CacheBitmap;
};
