#pragma once

// Texts and path pieces of the diagram window's opening checks.

#include <QString>

// The extension from the last dot of the file's name, lower-cased (".sch"); empty
// when the name has no dot.
QString ExtensionMinuscule(const QString &chemin);

// "Impossible d'ouvrir le fichier "name"." with the name without its folder.
QString MessageFichierIntrouvable(const QString &chemin);
QString MessageMauvaiseExtension();
QString MessageExerciceInterdit();
// "Le fichier "correction.gdl" est manquant." and the diagram's sentence.
QString MessageCorrectionManquante();
QString MessageLiaisonNonProjetee();
QString MessageMecanismeNonInstalle();
