// The exercise entries of the main window. Each opens its window on the chosen
// mechanism's descriptor through OuvrirExercice.
#include "app/Principale.h"

#include "app/OuvertureExercice.h"
#include "colouring/Coloriage.h"
#include "diagram/SchemaCinematique.h"
#include "graph/GrapheDesLiaisons.h"
#include "presentation/Presentation.h"

void TFormPrincipale::MenuPresentationClick(QObject *)
{
    OuvrirExercice(FormPresentation, this,
                   [this](TFormPresentation &fenetre) { fenetre.Ouvrir(CheminDescripteurCourant()); });
}

void TFormPrincipale::MenuDecodage_pClick(QObject *)
{
    const QString chemin = CheminDescripteurCourant();
    OuvrirExercice(FormColoriage, this,
                   [&chemin](TFormColoriage &fenetre) { fenetre.Ouvrir(chemin, QStringLiteral("p")); });
}

void TFormPrincipale::MenuDecodage_ceClick(QObject *)
{
    const QString chemin = CheminDescripteurCourant();
    OuvrirExercice(FormColoriage, this,
                   [&chemin](TFormColoriage &fenetre) { fenetre.Ouvrir(chemin, QStringLiteral("ce")); });
}

void TFormPrincipale::MenuGrapheClick(QObject *)
{
    const QString chemin = CheminDescripteurCourant();
    OuvrirExercice(FormGrapheDesLiaisons, this,
                   [&chemin](TFormGrapheDesLiaisons &fenetre) { fenetre.OuvrirSCH(chemin); });
}

void TFormPrincipale::MenuSchemaClick(QObject *)
{
    OuvrirExercice(FormSchemaCinematique, this,
                   [this](TFormSchemaCinematique &fenetre) { fenetre.OuvrirSCH(CheminDescripteurCourant()); });
}

void TFormPrincipale::MenuSpecialClick(QObject *)
{
    // A new graph without mechanism: "Nouveau" asks for the number of classes;
    // the window is shown even when the pupil cancels.
    OuvrirExercice(FormGrapheDesLiaisons, this,
                   [](TFormGrapheDesLiaisons &fenetre) { fenetre.MenuNouveau->trigger(); });
}
