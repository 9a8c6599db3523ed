#include "platform/DossierDuProcessus.h"

#include "platform/DossierAMoiSeul.h"
#include "platform/ErreurPlateforme.h"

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
    if (!EstDossierPrive(dossier)) {
        ::rmdir(modele.constData());
        return QString();
    }
    return dossier + QLatin1Char('/');
}

} // namespace

QString CreerDossierDuProcessus()
{
    // The cache folder is made where missing, but only inside folders of this
    // user alone: never through a link that another account left on the way.
    const QString cache = CreerDossierAMoiSeul(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    QStringList parents;
    for (const QString &lieu : {cache, QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)}) {
        const QString parent = LieuAMoiSeul(lieu);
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

FichierPropre::FichierPropre(const QString &dossier, const QString &nom)
{
    const QString lieu = LieuAMoiSeul(dossier.isEmpty() ? QDir::currentPath() : dossier);
    if (!lieu.isEmpty() && QFileInfo(lieu).isWritable()) {
        const QString chemin = QDir(lieu).filePath(nom);
        if (PlaceLibreOuAMoi(chemin)) {
            m_chemin = chemin;
            return;
        }
    }
    m_dossierPropre = CreerDossierDuProcessus();
    if (m_dossierPropre.isEmpty())
        throw ErreurEcriture(dossier + nom);
    m_chemin = m_dossierPropre + nom;
}

FichierPropre::~FichierPropre()
{
    if (!m_dossierPropre.isEmpty())
        ::rmdir(QFile::encodeName(m_dossierPropre).constData());
}
