#include "platform/CheminReel.h"

#include <QFileInfo>

namespace {

bool aUnCaractereDeControle(const QString &texte)
{
    for (const QChar c : texte)
        if (c.category() == QChar::Other_Control)
            return true;
    return false;
}

// `reel` and `racine` are real paths.
bool estDessous(const QString &reel, const QString &racine)
{
    if (racine == QLatin1String("/"))
        return reel.startsWith(QLatin1Char('/'));
    return reel == racine || (reel.startsWith(racine) && reel.at(racine.size()) == QLatin1Char('/'));
}

// The real path of `chemin` when it lies in `dossier`; an empty text otherwise.
QString reelDessous(const QString &chemin, const QString &dossier)
{
    if (chemin.isEmpty() || dossier.isEmpty() || aUnCaractereDeControle(chemin))
        return QString();
    const QString reel = QFileInfo(chemin).canonicalFilePath();
    const QString racine = QFileInfo(dossier).canonicalFilePath();
    if (reel.isEmpty() || racine.isEmpty() || !estDessous(reel, racine))
        return QString();
    return reel;
}

} // namespace

bool MeneDansLeDossier(const QString &chemin, const QString &dossier)
{
    return !reelDessous(chemin, dossier).isEmpty();
}

QString FichierReelDans(const QString &chemin, const QString &dossier)
{
    const QString reel = reelDessous(chemin, dossier);
    if (reel.isEmpty())
        return QString();
    // A regular file, and still no link at its real path.
    const QFileInfo info(reel);
    if (!info.isFile() || info.isSymLink())
        return QString();
    return reel;
}
