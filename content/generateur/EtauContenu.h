#pragma once
#include <QString>

namespace etau {
// Writes Etau.sch and the folder Etau/ with its five exercises below the folder.
void ecrireMecanisme(const QString &dossierInstallation);
}
