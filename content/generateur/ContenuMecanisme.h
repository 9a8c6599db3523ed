#pragma once
// Writes a mechanism into the installation: its descriptor and its folder with
// the five exercises, all taken from its one description.

#include "Mecanisme.h"

#include <QString>

namespace mecanisme {
void ecrireMecanisme(const Mecanisme &m, const QString &dossierInstallation);
// The mechanisms shipped with Kinovel.
void ecrireMecanismes(const QString &dossierInstallation);
} // namespace mecanisme
