#include "graph/ImageMouse.h"

#include <QApplication>
#include <QEnterEvent>
#include <QHoverEvent>
#include <QMouseEvent>

TImageMouse::~TImageMouse()
{
    if (m_dedans && qApp)
        qApp->removeEventFilter(this);
}

void TImageMouse::MouseEnter()
{
    TraiterMessageSouris(SourisEntree);
}

void TImageMouse::MouseLeave()
{
    TraiterMessageSouris(SourisSortie);
}

void TImageMouse::hideEvent(QHideEvent *event)
{
    // A hidden picture is under no pointer.
    TImage::hideEvent(event);
    if (m_dedans)
        TraiterMessageSouris(SourisSortie);
}

void TImageMouse::TraiterMessageSouris(Notification notification)
{
    if (notification == SourisEntree) {
        if (!m_dedans && qApp)
            qApp->installEventFilter(this);
        m_dedans = true;
        emit OnMouseEnter(this);
    } else {
        if (!m_dedans)
            return; // already told
        m_dedans = false;
        if (qApp)
            qApp->removeEventFilter(this);
        emit OnMouseLeave(this);
    }
    // The picture control's own handling of the mouse goes on unchanged.
}

bool TImageMouse::SousLePointeur(const QPointF &global) const
{
    return isVisible() && rect().contains(mapFromGlobal(global).toPoint());
}

bool TImageMouse::eventFilter(QObject *objet, QEvent *event)
{
    if (!m_dedans || !objet->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(objet);
    const bool ici = widget == this || isAncestorOf(widget);
    bool parti = false;
    switch (event->type()) {
    case QEvent::Enter:
        // Qt enters the widgets from the window down: an enter of another
        // widget (this picture's window included) means the pointer is there.
        parti = !ici;
        break;
    case QEvent::MouseMove: parti = !SousLePointeur(static_cast<QMouseEvent *>(event)->globalPosition()); break;
    case QEvent::HoverMove:
    case QEvent::HoverEnter: {
        auto *survol = static_cast<QHoverEvent *>(event);
        parti = !ici && !SousLePointeur(widget->mapToGlobal(survol->position()));
        break;
    }
    case QEvent::Leave:
        // The pointer has left this picture's window altogether.
        parti = widget == window();
        break;
    default: break;
    }
    if (parti)
        TraiterMessageSouris(SourisSortie);
    return false;
}
