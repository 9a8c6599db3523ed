#include "colouring/Zoom.h"

#include "colouring/ControleZoom.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGuiApplication>
#include <QScreen>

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
}

void TFormZoom::FormShow(QObject *)
{
    // At the top-right corner of the screen each time it is shown.
    if (QScreen *ecran = QGuiApplication::primaryScreen())
        move(ecran->geometry().width() - frameGeometry().width(), 0);
}

void TFormZoom::RadioGroupClick(QObject *)
{
    const int niveau = ZoomLevelDeChoix(ItemIndex());
    if (niveau > 0)
        Zoom->ZoomLevel = niveau;
}
