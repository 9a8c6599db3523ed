#pragma once
#include <QString>

namespace ressources {
// ressource/SchemaCinematique/vide.bmp and the folder sansmecanisme/.
void ecrireRessources(const QString &dossierInstallation);
} // namespace ressources
