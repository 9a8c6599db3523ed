#pragma once

#include <QString>

// Services of the desktop.

// Opens a document with the desktop's viewer, or an address ("https://…", any text
// with a scheme of two letters or more) in the browser. Nothing is reported: a
// missing file or viewer shows nothing, as the programs expect.
void OuvrirDocument(const QString &cheminOuAdresse);

// Starts the program at that path, detached, without a shell or arguments, in its
// own folder. True when it started.
bool DemarrerProgramme(const QString &chemin);

// The user's documents folder.
QString DossierDocuments();
