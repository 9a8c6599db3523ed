#include "platform/FenetreMaximisee.h"

#include <QScreen>
#include <QWidget>

void PrendreLaTailleMaximisee(QWidget &fenetre)
{
    if ((fenetre.windowState() & Qt::WindowMaximized) && fenetre.screen())
        fenetre.setGeometry(fenetre.screen()->availableGeometry());
}
