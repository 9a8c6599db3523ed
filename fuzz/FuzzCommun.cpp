#include "FuzzCommun.h"

#include "platform/Application.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace fuzz {

void preparerApplication()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nom[] = "fuzz";
    static char *argv[] = {nom, nullptr};
    Application::PreparerEnvironnement();
    static Application application(argc, argv);
}

QString dossierTravail()
{
    static QString dossier;
    if (dossier.isEmpty()) {
        const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        dossier = base + QStringLiteral("/kinovel-fuzz-%1/").arg(::getpid());
        QDir().mkpath(dossier);
        // The scratch folder goes with the process.
        std::atexit([] { QDir(dossier).removeRecursively(); });
    }
    return dossier;
}

QString ecrireFichier(const QString &nom, const QByteArray &octets)
{
    const QString chemin = dossierTravail() + nom;
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(octets) != octets.size())
        echec("cannot write the scratch file");
    return chemin;
}

QString ecrireFichier(const QString &nom, const uint8_t *donnees, size_t taille)
{
    return ecrireFichier(nom, QByteArray(reinterpret_cast<const char *>(donnees), qsizetype(taille)));
}

QByteArray lireFichier(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void echec(const char *quoi)
{
    std::fprintf(stderr, "fuzz: property broken: %s\n", quoi);
    std::abort();
}

} // namespace fuzz
