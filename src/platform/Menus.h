#pragma once
// Menu entries of a window description: each named, so that tests and the
// window's own code find it by the name the window gives it.

#include <QAction>
#include <QMenu>
#include <QString>

inline QAction *CommandeMenu(QMenu *menu, const char *nom, const QString &legende)
{
    QAction *action = menu->addAction(legende);
    action->setObjectName(QLatin1String(nom));
    return action;
}

inline QMenu *SousMenu(QMenu *menu, const char *nom, const QString &legende)
{
    QMenu *sous = menu->addMenu(legende);
    sous->setObjectName(QLatin1String(nom));
    return sous;
}
