#pragma once
// An exercise window opened as the pupil opens it: a click on "Exercices" in the
// main window's menu bar, then, once the menu is on the screen, a click on the
// entry. The clock starts at that click and stops at the first picture of the
// X screen that shows the window painted; the window is then closed by its menu
// "Fermer".

#include "EcranX.h"
#include "GuetteurX.h"
#include "app/Principale.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <functional>

// Milliseconds from the click on `entree` to the window painted; -1 when it
// never was within a minute. `reference` is the window class's program-wide
// pointer, which the entry sets while the window lives. `regarder(fenetre,
// guetteur)` runs on the GUI thread every few milliseconds while the window is
// shown: it tells the watcher which part of the screen to read back and what
// that part must show.
template <class TForm>
qint64 OuvrirParLeMenu(TFormPrincipale &principale, QAction *entree, TForm *const &reference,
                       const std::function<void(TForm &, GuetteurX &)> &regarder)
{
    QMenuBar *barre = principale.menuBar();
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(principale.MenuExercice->menuAction()).center());
    if (!QTest::qWaitForWindowExposed(principale.MenuExercice, 10000))
        return -1;

    QElapsedTimer debut;
    qint64 duree = -1;
    bool fini = false;
    debut.start();
    GuetteurX guetteur(debut);
    Guetter(
        &principale, debut,
        [&] {
            if (reference && reference->isVisible())
                regarder(*reference, guetteur);
            return guetteur.Atteint() >= 0;
        },
        [&](qint64 d) {
            duree = d < 0 ? d : guetteur.Atteint();
            fini = true;
            if (reference)
                reference->MenuFermer->trigger();
        });
    // Modal: comes back once the window is closed.
    QTest::mouseClick(principale.MenuExercice, Qt::LeftButton, {},
                      principale.MenuExercice->actionGeometry(entree).center());
    return QTest::qWaitFor([&] { return fini; }, 70000) ? duree : -1;
}
