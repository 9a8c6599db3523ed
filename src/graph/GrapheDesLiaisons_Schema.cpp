// The hand-over of the graph to the kinematic-diagram window.

#include "GrapheDesLiaisons.h"

#include "FPfichier.h"

void TFormGrapheDesLiaisons::MenuSchemaClick()
{
    const QString fichier = DossierExercice + QStringLiteral("sauvegarde automatique.gdl");
    Enregistrer(fichier);
    EffacerRepertoire(fichier);
}
