#pragma once
#include <QString>

namespace jointara {
// Jointara's "ressource/" folder: the catalogue, the pictures and overlays, and
// the frames of the clips (below `dossierImages`) with their list for the encoder.
void ecrireRessource(const QString &dossierRessource, const QString &dossierImages);
} // namespace jointara
