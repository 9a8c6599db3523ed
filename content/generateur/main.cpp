// Writes the content installed beside the programs. Usage:
//   kinovel_generateur [--installation DIR] [--programme DIR] [--animation DIR] [--icones DIR]
//                      [--jointara DIR --clips DIR]
// --installation: the catalogue, the glyph, sansmecanisme/, the page of the
// programs (site/) and the mechanisms;
// --programme: the pictures built into Kinovel; --animation: the start-up frames;
// --icones: the icons of the desktop's menu entries;
// --jointara: Jointara's ressource/ folder, the frames of its clips in --clips.

#include "ContenuMecanisme.h"
#include "Icones.h"
#include "ImagesProgramme.h"
#include "Jointara.h"
#include "Liaisons.h"
#include "Ressources.h"
#include "SiteInternet.h"

#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <exception>

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    auto valeur = [&](const QString &option) {
        const qsizetype i = arguments.indexOf(option);
        return i >= 0 && i + 1 < arguments.size() ? arguments[i + 1] : QString();
    };
    const QString installation = valeur(QStringLiteral("--installation"));
    const QString images = valeur(QStringLiteral("--programme"));
    const QString animation = valeur(QStringLiteral("--animation"));
    const QString icones = valeur(QStringLiteral("--icones"));
    const QString ressourceJointara = valeur(QStringLiteral("--jointara"));
    const QString clips = valeur(QStringLiteral("--clips"));
    if ((installation.isEmpty() && images.isEmpty() && animation.isEmpty() && icones.isEmpty() &&
         ressourceJointara.isEmpty()) ||
        ressourceJointara.isEmpty() != clips.isEmpty()) {
        std::fprintf(stderr,
                     "usage: %s [--installation DIR] [--programme DIR] [--animation DIR] [--icones DIR]"
                     " [--jointara DIR --clips DIR]\n",
                     argv[0]);
        return 2;
    }
    try {
        if (!installation.isEmpty()) {
            liaisons::ecrireCatalogue(installation);
            ressources::ecrireRessources(installation);
            site::ecrirePage(installation);
            mecanisme::ecrireMecanismes(installation);
        }
        if (!images.isEmpty())
            programme::ecrireImages(images);
        if (!animation.isEmpty())
            programme::ecrireAnimation(animation);
        if (!icones.isEmpty())
            programme::ecrireIcones(icones);
        if (!ressourceJointara.isEmpty())
            jointara::ecrireRessource(ressourceJointara, clips);
    } catch (const std::exception &e) {
        // ErreurGeneration, or the platform's error of a file that a writer of
        // the programs could not write.
        std::fprintf(stderr, "kinovel_generateur: %s\n", e.what());
        return 1;
    }
    return 0;
}
