#include "GrapheFichier.h"

QString SectionCe(int i)
{
    return QStringLiteral("Ce") + QString::number(i);
}

QString SectionLiaison(int j)
{
    return QStringLiteral("Liaison") + QString::number(j);
}

static bool estSeparateur(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

static int finSansSeparateurs(const QString &chemin, int fin)
{
    while (fin > 0 && estSeparateur(chemin.at(fin - 1)))
        --fin;
    return fin;
}

QString MecanismeDepuisDossierExercice(const QString &dossierExercice)
{
    // Drop the trailing separator(s), then the exercise folder's own name, then
    // the separator(s) before it: what ends there is the mechanism folder.
    int fin = finSansSeparateurs(dossierExercice, dossierExercice.size());
    while (fin > 0 && !estSeparateur(dossierExercice.at(fin - 1)))
        --fin;
    fin = finSansSeparateurs(dossierExercice, fin);
    int debut = fin;
    while (debut > 0 && !estSeparateur(dossierExercice.at(debut - 1)))
        --debut;
    return dossierExercice.mid(debut, fin - debut);
}

bool NbrCeDansLesLimites(int nbrCe)
{
    return nbrCe >= 0 && nbrCe <= MaxCe;
}

bool NbrLiaisonDansLesLimites(int nbrLiaison)
{
    return nbrLiaison >= 0 && nbrLiaison <= MaxLiaison;
}

bool LiaisonDansLesLimites(const LiaisonFichier &liaison, int ceMax)
{
    const auto dans = [](int v, int max) { return v >= 0 && v <= max; };
    return dans(liaison.Ce1, ceMax) && dans(liaison.Ce2, ceMax)
        && dans(liaison.Liaison3D, MaxLiaison3D) && dans(liaison.Liaison2D, MaxLiaison2D);
}

bool MecanismeValide(const QString &mecanisme)
{
    if (mecanisme == QLatin1String(".") || mecanisme == QLatin1String(".."))
        return false;
    return !mecanisme.contains(QLatin1Char('/')) && !mecanisme.contains(QLatin1Char('\\'));
}

QString MessageGrapheRefuse()
{
    return QStringLiteral("Ce graphe des liaisons ne peut pas être ouvert.\r\r"
                          "Le fichier est endommagé ou dépasse les limites du logiciel "
                          "(%1 classes d'équivalence et %2 liaisons au plus).")
        .arg(MaxCe)
        .arg(MaxLiaison);
}
