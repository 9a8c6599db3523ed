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

QString DossierDocuments()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}
