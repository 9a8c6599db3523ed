#pragma once

// Whether a file is there: every check that a window makes before it reads a file
// asks this, so that a folder named like the file ("condition.inf/", "3.bmp/",
// "Etau.sch/") counts as missing everywhere and gets the window's missing-file
// message, not a read of nothing.

#include <QString>

// True when `chemin` names a file; false for a folder, for nothing, and for an
// empty path. A symbolic link is followed, and must stay inside the
// installation, `dossierProgramme`: a content file that is a link leading out of
// it (explication.htm -> /etc/passwd), or that lies below the installation in a
// folder reached through such a link, counts as missing, so that no window
// reads beyond the installation what the content files point at. A link that
// stays inside is fine, and so is a plain file anywhere (the pupil's own graph
// files). The pictures built into the programs (":/…") are files.
bool FichierExiste(const QString &chemin, const QString &dossierProgramme);

// For a path built from what a content file says (a help document's name, a
// joint's name that its pictures and clips are named after) or a file that a
// window takes from an exercise folder: the text of the file may hold "..", an
// absolute path, a link on the way or a control character, so the path counts
// only where, all of these resolved, it names a regular file inside the
// installation `dossierProgramme`. The result is that file by its real path,
// which is what the caller reads or hands to the desktop; an empty text
// anywhere else (nothing, a folder, a file outside), even when something is
// there.
QString FichierDeLInstallation(const QString &chemin, const QString &dossierProgramme);

// The installation an exercise folder belongs to: the folder that holds its
// mechanism's descriptor (the exercise folder is the descriptor's path without
// ".sch", then the exercise's sub-folder and "/"). That is the program folder for
// every mechanism it holds, and the descriptor's own folder for one that the
// pupil opened from elsewhere. An empty text for no folder.
QString InstallationDeLExercice(const QString &dossierExercice);
// The file `nom` (a path below the folder) of the exercise folder
// `dossierExercice`, as FichierDeLInstallation takes it for the exercise's
// installation; an empty text for no folder.
QString FichierDeLExercice(const QString &dossierExercice, const QString &nom);
