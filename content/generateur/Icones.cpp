#include "Icones.h"

#include "Ecriture.h"
#include "ImagesProgramme.h"

#include <QList>
#include <QPair>

namespace programme {

void ecrireIcones(const QString &dossier)
{
    for (const int cote : {48, 128, 256}) {
        const QString sousDossier = QStringLiteral("%1/%2x%2/apps").arg(dossier).arg(cote);
        creerDossier(sousDossier);
        // Drawn at its size, not scaled from the small logo, on a clear ground.
        const QList<QPair<QString, QImage>> icones = {{QStringLiteral("kinovel"), logo(cote, true)},
                                                      {QStringLiteral("jointara"), logoJointara(cote, true)}};
        for (const auto &[nom, image] : icones) {
            const QString chemin = sousDossier + QLatin1Char('/') + nom + QStringLiteral(".png");
            if (!image.save(chemin, "PNG"))
                throw ErreurGeneration(QStringLiteral("Impossible d'écrire l'image %1").arg(chemin));
        }
    }
}

} // namespace programme
