#pragma once

#include <QString>

// Moves a file, or a folder with everything in it, to the user's trash without
// asking, where the desktop's file manager can restore it. Only into a trash
// of this user alone (a real folder of this user, mode 0700, that no other
// account can change or reach through a link): the user's own trash for what
// lies on the same file system, else the trash of the file system's top
// folder. A trash that another account made or could swap is never used:
// the move is then refused, and nothing is written. False when the path does
// not exist or was not moved.
bool EnvoyerALaCorbeille(const QString &chemin);
