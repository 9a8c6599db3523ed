#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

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

// Moves a file, or a folder with everything in it, to the user's trash without
// asking. False when the path does not exist or cannot be moved.
bool EnvoyerALaCorbeille(const QString &chemin);

// The user's documents folder.
QString DossierDocuments();

// The single-instance guard of a program: a lock file named after the product word
// in the user's runtime folder. A lock left by a process that no longer runs is
// taken over.
class VerrouInstance
{
public:
    explicit VerrouInstance(const QString &motProduit);
    // True when this process holds the lock (no other instance runs).
    bool Acquis() const { return m_acquis; }
    QString Chemin() const;

private:
    std::unique_ptr<QLockFile> m_verrou;
    bool m_acquis = false;
};
