#pragma once

// Where a path really leads, every link and ".." resolved by the file system.

#include <QString>

// True when `chemin` names something that exists (a file or a folder) and that,
// once every link and ".." on its way is resolved, is `dossier` itself or lies
// below it, `dossier` being resolved the same way. False for an empty path or
// folder, and for anything that does not exist.
bool MeneDansLeDossier(const QString &chemin, const QString &dossier);
