#include "colouring/Zoom.h"

#include "colouring/ControleZoom.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

TFormZoom *FormZoom = nullptr;

int ZoomLevelDeChoix(int index)
{
    static const int niveaux[] = {50, 33, 25, 20, 10};
    return index >= 0 && index < 5 ? niveaux[index] : -1;
}

TFormZoom::TFormZoom(QWidget *owner) : QWidget(owner)
{
    CreerFiche();
}

int TFormZoom::ItemIndex() const
{
    return RadioGroupItems->checkedId();
}

void TFormZoom::SetItemIndex(int index)
{
    if (QAbstractButton *bouton = RadioGroupItems->button(index))
        bouton->setChecked(true);
}

void TFormZoom::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    FormShow(this);
    // Until a window manager has framed the window its frame is not known: the
    // corner computed now puts the window's inner area there and the title bar
    // above the screen. The place is taken again once the frame is known, at
    // the latest when the framed window is first exposed.
    m_placeAPrendre = cadre().isNull();
    if (m_placeAPrendre && windowHandle())
        windowHandle()->installEventFilter(this);
}

void TFormZoom::hideEvent(QHideEvent *e)
{
    QWidget::hideEvent(e);
    m_placeAPrendre = false;
}

void TFormZoom::moveEvent(QMoveEvent *e)
{
    QWidget::moveEvent(e);
    placerQuandLeCadreEstConnu();
}

void TFormZoom::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    placerQuandLeCadreEstConnu();
}

bool TFormZoom::eventFilter(QObject *objet, QEvent *e)
{
    if (objet == windowHandle() && e->type() == QEvent::Expose)
        placerQuandLeCadreEstConnu();
    return QWidget::eventFilter(objet, e);
}

QMargins TFormZoom::cadre() const
{
    // Asked of the window system each time: the widget's own record of the
    // frame follows it only at the next move.
    return windowHandle() ? windowHandle()->frameMargins() : QMargins();
}

void TFormZoom::placerQuandLeCadreEstConnu()
{
    if (!m_placeAPrendre || !isVisible() || cadre().isNull())
        return;
    m_placeAPrendre = false;
    if (windowHandle())
        windowHandle()->removeEventFilter(this);
    FormShow(this);
}

void TFormZoom::FormShow(QObject *)
{
    // At the top-right corner of the screen each time it is shown, the frame
    // included: the inner area goes inside the frame's margins.
    QScreen *ecran = QGuiApplication::primaryScreen();
    if (!ecran)
        return;
    const QMargins m = cadre();
    const int largeurExterieure = width() + m.left() + m.right();
    const QPoint interieur(ecran->geometry().width() - largeurExterieure + m.left(), m.top());
    setGeometry(QRect(interieur, size()));
}

void TFormZoom::RadioGroupClick(QObject *)
{
    const int niveau = ZoomLevelDeChoix(ItemIndex());
    if (niveau > 0)
        Zoom->ZoomLevel = niveau;
}
