#pragma once
// How the main window opens an exercise window: created for one use with the main
// window as owner, opened on the descriptor, shown modally whatever the opening did
// (a refused opening has shown its message and leaves the window empty), then
// destroyed.

#include <QPointer>
#include <QWidget>

// Shows `fenetre` modally and returns once it is closed or hidden.
void AfficherModal(QWidget *fenetre);

// `reference` is the window class's program-wide pointer; `ouvrir` calls the
// window's own opening with the descriptor. An error of the platform inside the
// opening leaves this function there: the window is then neither shown nor
// destroyed, it stays hidden, owned by `proprietaire`, and `reference` points at
// it until the next opening.
template <class TForm, class Ouverture>
void OuvrirExercice(TForm *&reference, QWidget *proprietaire, Ouverture ouvrir)
{
    reference = new TForm(proprietaire);
    ouvrir(*reference);
    const QPointer<TForm> fenetre(reference);
    AfficherModal(fenetre);
    delete fenetre.data();
    reference = nullptr;
}
