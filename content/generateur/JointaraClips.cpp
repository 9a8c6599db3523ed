#include "JointaraClips.h"

#include "Ecriture.h"
#include "JointaraCatalogue.h"
#include "JointaraModeles.h"
#include "JointaraRendu.h"

#include <QDir>
#include <QImage>
#include <atomic>
#include <thread>
#include <vector>

namespace jointara {

namespace {

struct Clip
{
    Genre genre;
    int mouvement;
    QString dossier;
};

// Draws and writes the frames of one clip; the message of a failure, or empty.
QString dessinerClip(const Clip &clip)
{
    constexpr double echelle = 1.75 * tailleClip / 144.0;
    const QPointF centre(tailleClip / 2.0, tailleClip / 2.0 - 2);
    const Modele m = modele(clip.genre);
    for (int i = 0; i < imagesParClip; ++i) {
        const Solide mobile = m.mobile.transforme(placement(clip.genre, m, clip.mouvement, double(i) / imagesParClip));
        const QImage image = rendre({m.fixe, mobile}, Vue::perspective(), tailleClip, echelle, centre);
        const QString chemin = QStringLiteral("%1/image%2.bmp").arg(clip.dossier).arg(i, 3, 10, QLatin1Char('0'));
        if (!image.save(chemin, "BMP"))
            return QStringLiteral("Impossible d'écrire l'image %1").arg(chemin);
    }
    return QString();
}

} // namespace

void ecrireClips(const QString &dossierRessource, const QString &dossierImages)
{
    creerDossier(dossierImages);
    QList<Clip> clips;
    QByteArray liste;
    for (Genre genre : genresNormalises()) {
        const QString dl = dlPropre(genre);
        for (int mouvement = 0; mouvement < 6; ++mouvement) {
            if (dl[mouvement] != QLatin1Char('1'))
                continue; // a blocked motion has no clip
            const QString nom = nomGenre(genre) + (mouvement < 3 ? QStringLiteral("-T") : QStringLiteral("-R")) +
                                QLatin1Char(char('x' + mouvement % 3)) + QStringLiteral(".avi");
            const QString dossier =
                QStringLiteral("%1/clip%2").arg(dossierImages).arg(clips.size() + 1, 2, 10, QLatin1Char('0'));
            creerDossier(dossier);
            clips.append({genre, mouvement, dossier});
            liste +=
                (dossier + QLatin1Char('\t') + dossierRessource + QLatin1Char('/') + nom + QLatin1Char('\n')).toUtf8();
        }
    }
    // The clips are independent: drawn side by side on every processor.
    std::vector<QString> erreurs(size_t(clips.size()));
    std::atomic<int> suivant{0};
    std::vector<std::thread> fils;
    const unsigned n = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned t = 0; t < n; ++t) {
        fils.emplace_back([&] {
            for (int i = suivant++; i < clips.size(); i = suivant++)
                erreurs[size_t(i)] = dessinerClip(clips[i]);
        });
    }
    for (std::thread &f : fils)
        f.join();
    for (const QString &e : erreurs)
        if (!e.isEmpty())
            throw ErreurGeneration(e);
    enregistrerTexte(dossierImages + QStringLiteral("/clips.txt"), liste);
}

} // namespace jointara
