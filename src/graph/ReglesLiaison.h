#pragma once

// The rules of joint editing that need no widget: choosing a class for the
// joint being edited, and the answer to "Nouveau"'s question.

#include <QList>
#include <QString>

// One joint's pair of classes.
struct PaireCe
{
    int Ce1 = 0;
    int Ce2 = 0;
};

struct ResultatClicCe
{
    bool Accepte = false;
    // Joints other than the current one that already link the resulting pair:
    // the window shows the message once for each.
    int NbrLiaisonsExistantes = 0;
    PaireCe Resultat; // the current joint's pair after the click
};

// A click on class n for joint a (1-based) among paires[0..NbrLiaison-1]. The
// clicked class becomes the first, the former first the second; a click that
// gives back the same pair, or a pair another joint already links (in either
// order), is refused.
ResultatClicCe ChoisirCe(const QList<PaireCe> &paires, int a, int n);

QString TexteLiaisonExisteDeja();
QString TexteTropDeLiaisons(int maximum);

// The answer to "Combien de classes d'équivalence y a t'il ?".
struct ReponseNombreCe
{
    enum Genre { Ignoree, HorsLimites, Acceptee };
    Genre genre = Ignoree;
    int nombre = 0;
};
// Not an integer (in the integer syntax of every number read): ignored; outside
// 2..9: refused with a message; otherwise the number of classes.
ReponseNombreCe LireNombreCe(const QString &reponse);
QString TexteNombreCeHorsLimites();
