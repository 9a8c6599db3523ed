#pragma once

// Whether a file is there: every check that a window makes before it reads a file
// asks this, so that a folder named like the file ("condition.inf/", "3.bmp/",
// "Etau.sch/") counts as missing everywhere and gets the window's missing-file
// message, not a read of nothing.

#include <QString>

// True when `chemin` names a file (a link to a file counts); false for a folder,
// for nothing, and for an empty path.
bool FichierExiste(const QString &chemin);
