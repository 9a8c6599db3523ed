#pragma once

// Where a path really leads, every link and ".." resolved by the file system.

#include <QString>

// True when `chemin` names something that exists (a file or a folder) and that,
// once every link and ".." on its way is resolved, is `dossier` itself or lies
// below it, `dossier` being resolved the same way. False for an empty path or
// folder, for anything that does not exist, and for a path holding a control
// character (a NUL would end the name the system looks up, while the text goes
// on naming something else).
bool MeneDansLeDossier(const QString &chemin, const QString &dossier);

// The regular file that `chemin` names, by its real path (every link and ".."
// resolved), when it lies in `dossier` as MeneDansLeDossier takes it; an empty
// text for anything else (nothing there, a folder, a device or a pipe, a file
// outside). What a caller reads or hands on is this path, not the one written,
// so that no link on the way can be changed between the check and its use.
QString FichierReelDans(const QString &chemin, const QString &dossier);
