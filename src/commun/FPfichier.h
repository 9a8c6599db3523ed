#pragma once

#include <QString>

// Moves a file, or a folder with everything in it, to the trash without asking.
// True when it was moved; false for a path that does not exist.
bool EffacerRepertoire(const QString &chemin);

// The path of a special folder of the desktop, by its number: 5 is the user's
// documents folder, the only one the programs ask for (their save dialogs start
// there); any other number gives an empty path.
void RepertoireSpecial(qint32 numero, QString &chemin);
