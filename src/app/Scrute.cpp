#include "app/Scrute.h"

#include <QCoreApplication>
#include <QDir>

namespace {

void laisserPasserLesEvenements()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

// The folder without its one trailing "/", and the folder to list ("/" for the root).
QString sansSeparateurFinal(QString dossier)
{
    if (dossier.endsWith(QLatin1Char('/')))
        dossier.chop(1);
    return dossier;
}

QString aLister(const QString &dossier)
{
    return dossier.isEmpty() ? QStringLiteral("/") : dossier;
}

constexpr QDir::SortFlags ordre = QDir::Name | QDir::IgnoreCase;

} // namespace

TScruteDossier::TScruteDossier(QObject *Owner) : QObject(Owner) {}

void TScruteDossier::Execute()
{
    if (OnExecute)
        OnExecute(this);
    ScruterDossier(0, Dossier, Filtre, SousDossier);
    if (OnFinExecute)
        OnFinExecute(this);
}

void TScruteDossier::ScruterDossier(int profondeur, QString dossier, const QString &filtre, bool recurse)
{
    if (MaxPenetration >= 0 && MaxPenetration < profondeur)
        return;
    dossier = sansSeparateurFinal(dossier);
    ScruterFichiers(dossier, filtre);

    // Hidden and system folders are scanned like the others.
    const QStringList sousDossiers =
        QDir(aLister(dossier)).entryList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, ordre);
    for (const QString &nom : sousDossiers) {
        const QString chemin = dossier + QLatin1Char('/') + nom;
        if (OnDossier)
            OnDossier(this, chemin);
        if (recurse)
            ScruterDossier(profondeur + 1, chemin, filtre, recurse);
        laisserPasserLesEvenements();
    }
}

void TScruteDossier::ScruterFichiers(QString dossier, QString filtre)
{
    dossier = sansSeparateurFinal(dossier);
    const QDir listage(aLister(dossier));
    while (!filtre.isEmpty()) {
        const qsizetype pointVirgule = filtre.indexOf(QLatin1Char(';'));
        const QString motif = pointVirgule < 0 ? filtre : filtre.left(pointVirgule);
        filtre = pointVirgule < 0 ? QString() : filtre.mid(pointVirgule + 1);
        if (motif.isEmpty())
            continue;
        // A pattern ending in ".*" also takes names without an extension ("*.*" is
        // every name), as the programs' patterns were written to mean.
        QStringList motifs{motif};
        if (motif.endsWith(QLatin1String(".*")))
            motifs << motif.chopped(2);
        const QFileInfoList entrees = listage.entryInfoList(
            motifs, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, ordre);
        for (const QFileInfo &entree : entrees) {
            laisserPasserLesEvenements();
            if (entree.isDir() || !OnFichier)
                continue;
            OnFichier(this, dossier + QLatin1Char('/') + entree.fileName());
        }
    }
}
