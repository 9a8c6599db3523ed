#include "Jointara.h"

#include "Ecriture.h"
#include "JointaraCatalogue.h"
#include "JointaraClips.h"
#include "JointaraImages.h"

namespace jointara {

void ecrireRessource(const QString &dossierRessource, const QString &dossierImages)
{
    creerDossier(dossierRessource);
    ecrireCatalogue(dossierRessource);
    ecrireImages(dossierRessource);
    ecrireClips(dossierRessource, dossierImages);
}

} // namespace jointara
