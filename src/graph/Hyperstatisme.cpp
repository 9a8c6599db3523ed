#include "graph/Hyperstatisme.h"

AnalyseHyperstatisme AnalyserHyperstatisme(int nbrCe, const std::array<bool, MaxCe + 1> &bati,
                                           const QList<LiaisonHyperstatisme> &liaisons, const TableInconnues &inconnues)
{
    AnalyseHyperstatisme a;
    if (liaisons.isEmpty()) {
        a.refus = AnalyseHyperstatisme::PasDeLiaison;
        return a;
    }

    bool plane = false;
    bool spatiale = false;
    for (const LiaisonHyperstatisme &l : liaisons) {
        if (l.Liaison2D != 0)
            plane = true;
        else
            spatiale = true;
    }
    if (plane && spatiale) {
        a.refus = AnalyseHyperstatisme::Mixte;
        return a;
    }
    a.k = plane ? 3 : 6;

    std::array<bool, MaxCe + 1> participe{};
    for (const LiaisonHyperstatisme &l : liaisons) {
        if (l.Ce1 >= 0 && l.Ce1 <= MaxCe)
            participe[l.Ce1] = true;
        if (l.Ce2 >= 0 && l.Ce2 <= MaxCe)
            participe[l.Ce2] = true;
    }

    const int nbr = qBound(0, nbrCe, MaxCe);
    for (int m = 1; m <= nbr; ++m) {
        if (!participe[m])
            continue;
        ++a.n;
        if (bati[m]) {
            --a.n;
            a.batiPresent = true;
        }
    }

    for (const LiaisonHyperstatisme &l : liaisons) {
        if (l.Liaison3D >= 0 && l.Liaison3D <= MaxLiaison3D && l.Liaison2D >= 0 && l.Liaison2D <= MaxLiaison2D)
            a.is += inconnues[l.Liaison3D][l.Liaison2D];
    }
    return a;
}

QString TexteHyperstatismeSansLiaison()
{
    return QStringLiteral("Il n'y a pas de liaison.\r\rOn ne peut pas calculer l'hyperstatisme.");
}

QString TexteHyperstatismeMixte()
{
    return QStringLiteral("Vous avez des liaisons spatiales et planes.\r\r"
                          "On ne peut pas calculer l'hyperstatisme.");
}

QString TexteHyperstatismeSansBati()
{
    return QStringLiteral("Vous n'avez pas défini de bâti ou il n'y a pas de liaison avec le bati.\r\r"
                          "Donc pour notre calcul de l'hyperstatisme, toutes les classes "
                          "d'équivalences sont isolables.");
}

QString TexteHyperstatismeResultat(int k, int me, int mi, int is, int n)
{
    // Worked out on 64 bits: mobilities typed in at the ends of the integer
    // range still give the true degree, never a wrapped one.
    const qint64 h = qint64(me) + mi + is - qint64(k) * n;

    const QString titre = k == 6 ? QStringLiteral("Hyperstatisme spatiale") : QStringLiteral("Hyperstatisme plane");
    QString verdict;
    if (h < 0)
        verdict = QStringLiteral("Le système est hypostatique. Oups...");
    else if (h == 0)
        verdict = QStringLiteral("Le système est isostatique.");
    else
        verdict = QStringLiteral("Le système est hyperstatique d'ordre %1.").arg(h);

    return titre + QStringLiteral(" :\rh = me + mi + is - ") + QString::number(k) + QStringLiteral("*n\r\rme = ") +
           QString::number(me) + QStringLiteral("\rmi = ") + QString::number(mi) + QStringLiteral("\ris = ") +
           QString::number(is) + QStringLiteral("\rn = ") + QString::number(n) + QStringLiteral("\r\rh = ") +
           QString::number(h) + QStringLiteral("\r\r") + verdict;
}
