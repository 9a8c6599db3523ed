#include "Icones.h"

#include "Ecriture.h"
#include "ImagesProgramme.h"

namespace programme {

void ecrireIcones(const QString &dossier)
{
    for (const int cote : {48, 128, 256}) {
        const QString sousDossier = QStringLiteral("%1/%2x%2/apps").arg(dossier).arg(cote);
        creerDossier(sousDossier);
        const QString chemin = sousDossier + QStringLiteral("/kinovel.png");
        // Drawn at its size, not scaled from the small logo, on a clear ground.
        if (!logo(cote, true).save(chemin, "PNG"))
            throw ErreurGeneration(QStringLiteral("Impossible d'écrire l'image %1").arg(chemin));
    }
}

} // namespace programme
