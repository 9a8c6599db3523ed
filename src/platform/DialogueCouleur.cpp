/*
 * Runs the colour dialog of TColorDialog in one of two ways. It either answers from the active
 * DialoguesScript queue and logs the call, or shows Qt's own colour dialog and copies the chosen
 * colour and the sixteen custom colours back.
 */
#include "platform/DialogueCouleur.h"

#include "platform/DialoguesScript.h"

#include <QApplication>
#include <QColorDialog>

namespace {

// Windows numbers its custom colours row by row (two rows of eight); Qt's
// colour dialog column by column.
int indexQt(int i)
{
    // Windows slot i sits at row i/8, column i%8, while Qt stores column c, row r at c*2+r; slot 9
    // (row 1, column 1) becomes Qt index 1 + 1*2 = 3.
    return (i / 8) + (i % 8) * 2;
}

} // namespace

bool TColorDialog::Execute()
{
    DialoguesScript::Entree entree;
    entree.genre = DialoguesScript::Couleur;
    entree.titre = QStringLiteral("Couleurs");
    entree.couleurInitiale = Color;
    entree.couleursPersonnalisees = CustomColors;

    if (DialoguesScript *script = DialoguesScript::Actif()) {
        DialoguesScript::Reponse reponse;
        const bool confirme = script->Prendre(DialoguesScript::Reponse::Couleur, reponse, entree.titre);
        if (confirme)
            Color = reponse.couleur;
        entree.confirme = confirme;
        entree.resultat = confirme ? mrOK : mrCancel;
        entree.couleur = Color;
        script->Noter(entree);
        return confirme;
    }

    for (int i = 0; i < 16; ++i) {
        const TColor c = i < CustomColors.size() ? CustomColors.at(i) : clNone;
        QColorDialog::setCustomColor(indexQt(i), c == clNone ? QColor(Qt::white) : versQColor(c));
    }
    QColorDialog boite(versQColor(Color), QApplication::activeWindow());
    boite.setWindowTitle(entree.titre);
    boite.setOption(QColorDialog::DontUseNativeDialog);
    if (boite.exec() != QDialog::Accepted)
        return false;
    Color = depuisQColor(boite.selectedColor());
    // The user may have added custom colours: the dialog keeps them.
    while (CustomColors.size() < 16)
        CustomColors.append(clNone);
    for (int i = 0; i < 16; ++i) {
        const TColor c = depuisQColor(QColorDialog::customColor(indexQt(i)));
        // A slot that was unset and still reads white was only filled with white for display, so
        // it stays clNone.
        if (!(CustomColors.at(i) == clNone && c == 0xFFFFFF))
            CustomColors[i] = c;
    }
    return true;
}
