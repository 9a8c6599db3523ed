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
bool estAdresse(const QString &texte)
{
    const QUrl url(texte, QUrl::StrictMode);
    return url.isValid() && url.scheme().size() >= 2;
}

} // namespace

void OuvrirDocument(const QString &cheminOuAdresse)
{
    if (cheminOuAdresse.trimmed().isEmpty())
        return; // would open the current folder
    if (!estAdresse(cheminOuAdresse) || QFileInfo::exists(cheminOuAdresse))
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(cheminOuAdresse).absoluteFilePath()));
    else
        QDesktopServices::openUrl(QUrl(cheminOuAdresse));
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
