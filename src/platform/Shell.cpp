#include "platform/Shell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

// An address has a scheme; "c:" style drive letters are not taken for one.
bool estAdresse(const QUrl &url)
{
    return url.isValid() && url.scheme().size() >= 2;
}

// A file the desktop may be given: an absolute path that is its own real path
// (no link, no "..", nothing that the desktop would read otherwise, such as a
// NUL) and names a regular file.
bool estFichierReel(const QString &chemin)
{
    const QFileInfo info(chemin);
    return info.isAbsolute() && info.isFile() && info.canonicalFilePath() == chemin;
}

} // namespace

void OuvrirDocument(const QString &cheminOuAdresse)
{
    if (cheminOuAdresse.isEmpty())
        return;
    const QUrl url(cheminOuAdresse, QUrl::StrictMode);
    const bool adresse = !cheminOuAdresse.startsWith(QLatin1Char('/')) && estAdresse(url);
    if (adresse && !url.isLocalFile()) {
        QDesktopServices::openUrl(url);
        return;
    }
    // Handed as it is, never resolved again here: the caller's check found it
    // there, and a link put on the way since then is refused, not followed.
    const QString chemin = adresse ? url.toLocalFile() : cheminOuAdresse;
    if (estFichierReel(chemin))
        QDesktopServices::openUrl(QUrl::fromLocalFile(chemin));
}

bool DemarrerProgramme(const QString &chemin)
{
    const QFileInfo programme(chemin);
    if (!programme.isFile() || !programme.isExecutable())
        return false;
    return QProcess::startDetached(programme.absoluteFilePath(), {}, programme.absolutePath());
}

bool EnvoyerALaCorbeille(const QString &chemin)
{
    const QFileInfo cible(chemin);
    if (!cible.exists() && !cible.isSymLink())
        return false;
    // The trash lies in the generic data folder; when that folder is missing Qt
    // would make a trash in the current folder or at the root instead.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    return QFile::moveToTrash(chemin);
}

QString DossierDocuments()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

VerrouInstance::VerrouInstance(const QString &motProduit)
{
    QString dossier = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dossier.isEmpty())
        dossier = QDir::tempPath();
    QDir().mkpath(dossier);
    m_verrou = std::make_unique<QLockFile>(dossier + QLatin1Char('/') + motProduit + QStringLiteral(".lock"));
    // Never stale by age: only a lock whose process has gone is taken over.
    m_verrou->setStaleLockTime(0);
    m_acquis = m_verrou->tryLock(0);
}

QString VerrouInstance::Chemin() const
{
    return m_verrou->fileName();
}
