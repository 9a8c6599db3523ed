// The exercise entries of the main window. Each opens its window on the chosen
// mechanism's descriptor through OuvrirExercice.
#include "principale.h"

#include "OuvertureExercice.h"
#include "SchemaCinematique.h"

void TFormPrincipale::MenuPresentationClick(QObject *)
{
    // The presentation window comes with its viewer.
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
    // The graph window comes with its editor.
}

void TFormPrincipale::MenuSchemaClick(QObject *)
{
    OuvrirExercice(FormSchemaCinematique, this, [this](TFormSchemaCinematique &fenetre) {
        fenetre.OuvrirSCH(DossierProgramme() + MecanismeCourant() + QStringLiteral(".sch"));
    });
}

void TFormPrincipale::MenuSpecialClick(QObject *)
{
    // The graph window comes with its editor.
}
