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
// joint's name that its pictures and clips are named after): the text of the
// file may hold "..", an absolute path or a link on the way, so the path counts
// only where, all of these resolved, it leads inside the installation
// `dossierProgramme`. Anywhere else it is missing, even when something is there.
// DansLInstallation takes a file or a folder, FichierDeLInstallation a file only.
bool DansLInstallation(const QString &chemin, const QString &dossierProgramme);
bool FichierDeLInstallation(const QString &chemin, const QString &dossierProgramme);
