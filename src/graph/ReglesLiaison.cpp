#include "graph/ReglesLiaison.h"

#include "commun/GrapheFichier.h"
#include "platform/Nombres.h"

ResultatClicCe ChoisirCe(const QList<PaireCe> &paires, int a, int n)
{
    ResultatClicCe r;
    const int old = (a >= 1 && a <= paires.size()) ? paires[a - 1].Ce1 : 0;
    r.Accepte = n != old;
    for (int i = 1; i <= paires.size(); ++i) {
        const PaireCe &p = paires[i - 1];
        if ((p.Ce1 == n && p.Ce2 == old) || (p.Ce1 == old && p.Ce2 == n)) {
            r.Accepte = false;
            if (i != a)
                ++r.NbrLiaisonsExistantes;
        }
    }
    if (r.Accepte)
        r.Resultat = PaireCe{n, old};
    else if (a >= 1 && a <= paires.size())
        r.Resultat = paires[a - 1];
    return r;
}

QString TexteLiaisonExisteDeja()
{
    return QStringLiteral("Une liaison existe déjà entre ces deux classes d'équivalence.\r\r"
                          "Pour un schéma cinématique minimale, il est donc impossible de créer "
                          "cette nouvelle liaison.");
}

QString TexteTropDeLiaisons(int maximum)
{
    return QStringLiteral("On ne peut pas créer plus de ") + QString::number(maximum) + QStringLiteral(" liaisons.");
}

ReponseNombreCe LireNombreCe(const QString &reponse)
{
    ReponseNombreCe r;
    int n = 0;
    if (!EssayerStrToInt(reponse, n))
        return r;
    r.nombre = n;
    r.genre = (n < 2 || n > MaxCe) ? ReponseNombreCe::HorsLimites : ReponseNombreCe::Acceptee;
    return r;
}

QString TexteNombreCeHorsLimites()
{
    return QStringLiteral("On ne peut pas avoir qu'entre 2 et ") + QString::number(MaxCe) +
           QStringLiteral(" classes d'équivalence.");
}
