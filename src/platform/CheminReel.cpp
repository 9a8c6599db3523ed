#include "platform/CheminReel.h"

#include <QFileInfo>

bool MeneDansLeDossier(const QString &chemin, const QString &dossier)
{
    if (chemin.isEmpty() || dossier.isEmpty())
        return false;
    const QString reel = QFileInfo(chemin).canonicalFilePath();
    const QString racine = QFileInfo(dossier).canonicalFilePath();
    if (reel.isEmpty() || racine.isEmpty())
        return false;
    if (racine == QLatin1String("/"))
        return reel.startsWith(QLatin1Char('/'));
    return reel == racine || (reel.startsWith(racine) && reel.at(racine.size()) == QLatin1Char('/'));
}
