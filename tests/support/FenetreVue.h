#pragma once

// What the tests of the main window's entries see of the exercise window it
// shows modally, looked at while it is shown.

#include <QObject>
#include <QTimer>
#include <QWidget>

namespace support {

struct FenetreVue
{
    bool ouverte = false, visible = false, modale = false, proprietaire = false;
};

// At the next turn of the event loop (inside the modal loop of the entry about
// to be triggered), looks at the window that `trouver()` gives, if any: whether
// it is shown, modal and owned by `principale`; `noter(fenetre)` then notes what
// else the test wants, and the window is closed by its menu "Fermer".
template <class Trouver, class Noter>
void RegarderPuisFermer(QObject *contexte, FenetreVue &vu, const QWidget &principale, Trouver trouver, Noter noter)
{
    QTimer::singleShot(0, contexte, [&vu, &principale, trouver, noter] {
        auto *f = trouver();
        if (!f)
            return;
        vu.ouverte = true;
        vu.visible = f->isVisible();
        vu.modale = f->windowModality() != Qt::NonModal;
        vu.proprietaire = f->parentWidget() == &principale;
        noter(*f);
        f->MenuFermer->trigger();
    });
}

} // namespace support
