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
