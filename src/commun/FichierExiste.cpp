#include "commun/FichierExiste.h"

#include "platform/CheminReel.h"

#include <QDir>
#include <QFileInfo>

namespace {

// True when `chemin` is `dossier` itself or lies below it (both cleaned, without
// a trailing separator), as written, without looking at the disk.
bool ecritDessous(const QString &chemin, const QString &dossier)
{
    if (dossier.isEmpty())
        return false;
    if (dossier == QLatin1String("/"))
        return chemin.startsWith(QLatin1Char('/'));
    return chemin == dossier || (chemin.startsWith(dossier) && chemin.at(dossier.size()) == QLatin1Char('/'));
}

} // namespace

bool FichierExiste(const QString &chemin, const QString &dossierProgramme)
{
    if (chemin.isEmpty())
        return false;
    const QFileInfo info(chemin);
    if (!info.isFile())
        return false;
    if (chemin.startsWith(QLatin1String(":/")))
        return true;
    // Where the file really is, every link resolved.
    const QString reel = info.canonicalFilePath();
    if (reel.isEmpty())
        return false;
    if (MeneDansLeDossier(reel, dossierProgramme))
        return true;
    // Out of the installation: only a plain file outside it, reached through no
    // link of the installation, is fine. A path written below the installation
    // (as given, or once the folders above the file are resolved) that leads out
    // went through a link.
    if (!dossierProgramme.isEmpty() && ecritDessous(QDir::cleanPath(info.absoluteFilePath()),
                                                    QDir::cleanPath(QFileInfo(dossierProgramme).absoluteFilePath())))
        return false;
    const QString dossierReel = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (MeneDansLeDossier(dossierReel, dossierProgramme))
        return false;
    // Not when the file itself is a link.
    return reel == QDir(dossierReel).filePath(info.fileName());
}

QString FichierDeLInstallation(const QString &chemin, const QString &dossierProgramme)
{
    return FichierReelDans(chemin, dossierProgramme);
}

QString InstallationDeLExercice(const QString &dossierExercice)
{
    if (dossierExercice.isEmpty())
        return QString();
    // Written by the program from the descriptor's path or the program folder:
    // the two folders above are taken as written.
    return QDir::cleanPath(QFileInfo(dossierExercice + QStringLiteral("/../..")).absoluteFilePath());
}

QString FichierDeLExercice(const QString &dossierExercice, const QString &nom)
{
    if (dossierExercice.isEmpty())
        return QString();
    return FichierDeLInstallation(dossierExercice + nom, InstallationDeLExercice(dossierExercice));
}
