#pragma once

#include <QString>

// Services of the desktop.

// Opens a document with the desktop's viewer, or an address ("https://…", any text
// with a scheme of two letters or more but "file") in the browser. A document
// (a path, or a "file:" address) is handed only when it is a regular file named
// by its real path, absolute, with no link or ".." on the way: the path that a
// check such as FichierReelDans gave. Anything else (nothing, a folder, a path
// as written in a content file) opens nothing. Nothing is reported: a missing
// file or viewer shows nothing, as the programs expect.
void OuvrirDocument(const QString &cheminOuAdresse);

// Starts the program at that path, detached, without a shell or arguments, in its
// own folder. True when it started.
bool DemarrerProgramme(const QString &chemin);

// The user's documents folder.
QString DossierDocuments();
