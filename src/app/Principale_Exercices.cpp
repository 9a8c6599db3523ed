// The exercise entries of the main window. Each opens its window on the chosen
// mechanism's descriptor through OuvrirExercice.
#include "app/Principale.h"

#include "graph/GrapheDesLiaisons.h"
#include "app/OuvertureExercice.h"
#include "diagram/SchemaCinematique.h"
#include "presentation/Presentation.h"

void TFormPrincipale::MenuPresentationClick(QObject *)
{
    OuvrirExercice(FormPresentation, this, [this](TFormPresentation &fenetre) {
        fenetre.Ouvrir(DossierProgramme() + MecanismeCourant() + QStringLiteral(".sch"));
    });
}

void TFormPrincipale::MenuDecodage_pClick(QObject *)
{
    // The colouring window comes with the colouring exercises.
}

void TFormPrincipale::MenuDecodage_ceClick(QObject *)
{
    // The colouring window comes with the colouring exercises.
}

void TFormPrincipale::MenuGrapheClick(QObject *)
{
    const QString chemin = DossierProgramme() + MecanismeCourant() + QStringLiteral(".sch");
    OuvrirExercice(FormGrapheDesLiaisons, this,
                   [&chemin](TFormGrapheDesLiaisons &fenetre) { fenetre.OuvrirSCH(chemin); });
}

void TFormPrincipale::MenuSchemaClick(QObject *)
{
    OuvrirExercice(FormSchemaCinematique, this, [this](TFormSchemaCinematique &fenetre) {
        fenetre.OuvrirSCH(DossierProgramme() + MecanismeCourant() + QStringLiteral(".sch"));
    });
}

void TFormPrincipale::MenuSpecialClick(QObject *)
{
    // A new graph without mechanism: "Nouveau" asks for the number of classes;
    // the window is shown even when the pupil cancels.
    OuvrirExercice(FormGrapheDesLiaisons, this,
                   [](TFormGrapheDesLiaisons &fenetre) { fenetre.MenuNouveau->trigger(); });
}
