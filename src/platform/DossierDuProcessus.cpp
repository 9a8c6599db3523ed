#include "platform/DossierDuProcessus.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString Prefixe = QStringLiteral("processus-");

bool etat(const QString &chemin, struct stat &st)
{
    return ::lstat(QFile::encodeName(chemin).constData(), &st) == 0;
}

bool aMoiOuAuSysteme(const struct stat &st)
{
    return st.st_uid == geteuid() || st.st_uid == 0;
}

// No account but this one and root can change what the path names: the folder
// itself is a real folder of this user that no one else may write, and every
// folder above it belongs to this user or root and is writable by others only
// when sticky (others then cannot rename or remove what is not theirs). A link
// on the way counts only when this user or root made it; its target is then
// checked the same way.
bool estAMoiSeul(const QString &chemin)
{
    struct stat st{};
    if (!etat(chemin, st) || !S_ISDIR(st.st_mode) || st.st_uid != geteuid() || (st.st_mode & (S_IWGRP | S_IWOTH)))
        return false;
    for (QString dossier = chemin; dossier != QStringLiteral("/");) {
        dossier = QFileInfo(dossier).path();
        if (!etat(dossier, st) || !aMoiOuAuSysteme(st))
            return false;
        if (!S_ISLNK(st.st_mode) &&
            (!S_ISDIR(st.st_mode) || ((st.st_mode & (S_IWGRP | S_IWOTH)) && !(st.st_mode & S_ISVTX))))
            return false;
    }
    return true;
}

// The place itself as written and the place it leads to through its links both
// pass; the latter is the one used, so that no link is followed afterwards.
QString lieuAMoiSeul(const QString &chemin)
{
    if (chemin.isEmpty())
        return QString();
    const QString absolu = QDir::cleanPath(QFileInfo(chemin).absoluteFilePath());
    const QString reel = QFileInfo(absolu).canonicalFilePath();
    if (reel.isEmpty() || !estAMoiSeul(absolu) || !estAMoiSeul(reel))
        return QString();
    return reel;
}

// A folder this program made: not a link, this user's, mode 0700 exactly.
bool estDossierPrive(const QString &chemin)
{
    struct stat st{};
    return etat(chemin, st) && S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 07777) == 0700;
}

bool processusEnVie(qint64 pid)
{
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH);
}

// A run killed while its diagram was open left its folder and its file: both
// go once that run has gone. Only what lies in it by name is removed, a link as
// a link and never what it points to; a sub-folder, which this program never
// makes, keeps the folder in place.
void retirerDossiersAbandonnes(const QString &parent)
{
    static const QRegularExpression nom(QStringLiteral("^processus-(\\d+)(-[A-Za-z0-9]{6})?$"));
    const QDir dossier(parent);
    const QStringList noms =
        dossier.entryList({Prefixe + QLatin1Char('*')}, QDir::Dirs | QDir::NoSymLinks | QDir::Hidden | QDir::System);
    for (const QString &n : noms) {
        const QRegularExpressionMatch m = nom.match(n);
        const QString chemin = dossier.filePath(n);
        struct stat st{};
        if (!m.hasMatch() || processusEnVie(m.captured(1).toLongLong()) || !etat(chemin, st) || !S_ISDIR(st.st_mode) ||
            st.st_uid != geteuid())
            continue;
        const QStringList contenu = QDir(chemin).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                          QDir::NoDotAndDotDot);
        for (const QString &f : contenu) {
            const QString fichier = chemin + QLatin1Char('/') + f;
            if (etat(fichier, st) && (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)))
                ::unlink(QFile::encodeName(fichier).constData());
        }
        ::rmdir(QFile::encodeName(chemin).constData());
    }
}

// Made new, mode 0700, under a name that no one can guess and that does not
// exist yet; checked once made, since the name is only ever used as a path.
QString creerDans(const QString &parent)
{
    QByteArray modele = QFile::encodeName(parent + QLatin1Char('/') + Prefixe +
                                          QString::number(QCoreApplication::applicationPid()) +
                                          QStringLiteral("-XXXXXX"));
    if (!::mkdtemp(modele.data()))
        return QString();
    const QString dossier = QFile::decodeName(modele);
    if (!estDossierPrive(dossier)) {
        ::rmdir(modele.constData());
        return QString();
    }
    return dossier + QLatin1Char('/');
}

} // namespace

QString CreerDossierDuProcessus()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (!cache.isEmpty())
        QDir().mkpath(cache);
    QStringList parents;
    for (const QString &lieu : {cache, QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)}) {
        const QString parent = lieuAMoiSeul(lieu);
        if (!parent.isEmpty()) {
            retirerDossiersAbandonnes(parent);
            parents << parent;
        }
    }
    for (const QString &parent : std::as_const(parents)) {
        const QString dossier = creerDans(parent);
        if (!dossier.isEmpty())
            return dossier;
    }
    return QString();
}
