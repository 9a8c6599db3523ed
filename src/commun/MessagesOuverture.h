#pragma once

// The checks and texts that every exercise window makes when it opens a file, in
// the same words for all of them.

#include <QString>

// The extension from the last dot of the file's name, lower-cased (".sch"); empty
// when the name has no dot.
QString ExtensionMinuscule(const QString &chemin);

// "Impossible d'ouvrir le fichier "name"." with the name without its folder.
QString MessageFichierIntrouvable(const QString &chemin);
QString MessageMauvaiseExtension();
QString MessageExerciceInterdit();
// "Le fichier "name" est manquant.", an empty line, then the window's sentence.
QString MessageFichierManquant(const QString &nom, const QString &phrase);
