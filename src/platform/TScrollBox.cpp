#include "platform/TScrollBox.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QScrollBar>

TScrollBox::TScrollBox(QWidget *parent) : QAbstractScrollArea(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(true);
    viewport()->installEventFilter(this);
}

void TScrollBox::disposer() const
{
    // Qt lays out a hidden widget only when it is shown; the windows place
    // their children before that, on the size given to the box.
    if (testAttribute(Qt::WA_PendingResizeEvent) || !isVisible()) {
        auto *boite = const_cast<TScrollBox *>(this);
        boite->setAttribute(Qt::WA_PendingResizeEvent, false);
        QResizeEvent evenement(size(), QSize());
        QCoreApplication::sendEvent(boite, &evenement);
        boite->aligner();
    }
}

int TScrollBox::ClientWidth() const
{
    disposer();
    return viewport()->width();
}

int TScrollBox::ClientHeight() const
{
    disposer();
    return viewport()->height();
}

int TScrollBox::PositionHorizontale() const
{
    return horizontalScrollBar()->value();
}

int TScrollBox::PositionVerticale() const
{
    return verticalScrollBar()->value();
}

void TScrollBox::FaireDefiler(int x, int y)
{
    horizontalScrollBar()->setValue(x);
    verticalScrollBar()->setValue(y);
}

void TScrollBox::AlignerSurClient(QWidget *enfant)
{
    if (!enfant || m_alignes.contains(enfant))
        return;
    if (enfant->parentWidget() != viewport())
        enfant->setParent(viewport());
    m_alignes.append(enfant);
    disposer();
    aligner();
    AjusterDefilement();
}

void TScrollBox::aligner()
{
    for (const QPointer<QWidget> &enfant : std::as_const(m_alignes))
        if (enfant)
            enfant->setGeometry(viewport()->rect());
}

void TScrollBox::AjusterDefilement()
{
    if (m_ajustement)
        return;
    disposer();
    m_ajustement = true;
    // The content's extent in the coordinates of the unscrolled origin.
    const int x0 = PositionHorizontale();
    const int y0 = PositionVerticale();
    int droite = 0;
    int bas = 0;
    const auto enfants = viewport()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *enfant : enfants) {
        if (enfant->isHidden() || enfant->isWindow() || m_alignes.contains(enfant))
            continue;
        droite = qMax(droite, enfant->x() + enfant->width() + x0);
        bas = qMax(bas, enfant->y() + enfant->height() + y0);
    }
    // Content that fits in the room the box has without any bar needs none,
    // whatever bars show now: a bar shown earlier takes room that would
    // otherwise keep the bars for good (a box made small and then big again).
    const QSize plein = maximumViewportSize();
    if (droite <= plein.width() && bas <= plein.height()) {
        horizontalScrollBar()->setRange(0, 0);
        horizontalScrollBar()->setPageStep(plein.width());
        verticalScrollBar()->setRange(0, 0);
        verticalScrollBar()->setPageStep(plein.height());
        horizontalScrollBar()->setSingleStep(8);
        verticalScrollBar()->setSingleStep(8);
        m_ajustement = false;
        return;
    }
    // Each scroll bar that shows takes room from the other direction: settle
    // both, the second pass seeing the bars that the first one showed.
    for (int passe = 0; passe < 2; ++passe) {
        horizontalScrollBar()->setRange(0, qMax(0, droite - viewport()->width()));
        horizontalScrollBar()->setPageStep(viewport()->width());
        verticalScrollBar()->setRange(0, qMax(0, bas - viewport()->height()));
        verticalScrollBar()->setPageStep(viewport()->height());
    }
    horizontalScrollBar()->setSingleStep(8);
    verticalScrollBar()->setSingleStep(8);
    m_ajustement = false;
}

void TScrollBox::scrollContentsBy(int dx, int dy)
{
    // Moves the children with the view, as the positions are the client's.
    // While they move one by one the extent is not meaningful: it is
    // recomputed once they all have moved.
    m_defilement = true;
    viewport()->scroll(dx, dy);
    aligner();
    m_defilement = false;
    AjusterDefilement();
}

bool TScrollBox::eventFilter(QObject *objet, QEvent *evenement)
{
    if (objet == viewport()) {
        if (evenement->type() == QEvent::ChildAdded || evenement->type() == QEvent::ChildRemoved) {
            QObject *enfant = static_cast<QChildEvent *>(evenement)->child();
            if (enfant->isWidgetType()) {
                if (evenement->type() == QEvent::ChildAdded)
                    enfant->installEventFilter(this);
                else
                    enfant->removeEventFilter(this);
                QMetaObject::invokeMethod(this, &TScrollBox::AjusterDefilement, Qt::QueuedConnection);
            }
        }
        return false;
    }
    switch (evenement->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        if (!m_defilement && static_cast<QWidget *>(objet)->parentWidget() == viewport())
            AjusterDefilement();
        break;
    default: break;
    }
    return false;
}

bool TScrollBox::viewportEvent(QEvent *evenement)
{
    if (evenement->type() == QEvent::Resize) {
        aligner();
        const bool resultat = QAbstractScrollArea::viewportEvent(evenement);
        AjusterDefilement();
        return resultat;
    }
    return QAbstractScrollArea::viewportEvent(evenement);
}

void TScrollBox::resizeEvent(QResizeEvent *evenement)
{
    QAbstractScrollArea::resizeEvent(evenement);
    // Once per new size, however often the layout is asked for.
    if (size() != m_tailleSignalee) {
        m_tailleSignalee = size();
        emit Resize();
    }
}

void TScrollBox::wheelEvent(QWheelEvent *evenement)
{
    evenement->ignore();
}

void TScrollBox::mousePressEvent(QMouseEvent *e)
{
    const QPoint p = e->position().toPoint();
    emit MouseDown(e->button(), e->modifiers(), p.x(), p.y());
}

void TScrollBox::mouseMoveEvent(QMouseEvent *e)
{
    const QPoint p = e->position().toPoint();
    emit MouseMove(e->modifiers(), p.x(), p.y());
}

void TScrollBox::mouseReleaseEvent(QMouseEvent *e)
{
    const QPoint p = e->position().toPoint();
    emit MouseUp(e->button(), e->modifiers(), p.x(), p.y());
}
