// "Calculer l'hyperstatisme": h = me + mi + is - k*n of the graph shown.

#include "graph/GrapheDesLiaisons.h"

#include "graph/Hyperstatisme.h"
#include "platform/Nombres.h"

namespace {

// Asks again, with the default answer, until the answer is an integer; a
// cancelled box gives the default, which is one.
int DemanderMobilite(const QString &titre, const QString &invite, const QString &defaut)
{
    int valeur = 0;
    while (!EssayerStrToInt(InputBox(titre, invite, defaut), valeur)) {
    }
    return valeur;
}

} // namespace

void TFormGrapheDesLiaisons::BoutonHyperstatismeClick()
{
    QList<LiaisonHyperstatisme> liaisons;
    for (int j = 1; j <= NbrLiaison && j <= MaxLiaison; ++j) {
        const TLiaisonGraphe &l = TabLiaison[j];
        liaisons.append({l.Ce1, l.Ce2, l.Liaison3D, l.Liaison2D});
    }
    std::array<bool, MaxCe + 1> bati{};
    for (int i = 1; i <= MaxCe; ++i)
        bati[i] = TabCe[i].Bati;
    TableInconnues inconnues{};
    for (int t = 0; t <= MaxLiaison3D; ++t)
        for (int v = 0; v <= MaxLiaison2D; ++v)
            inconnues[t][v] = TabLiaisonNormalisee[t].Valeur[v];

    const AnalyseHyperstatisme a = AnalyserHyperstatisme(NbrCe, bati, liaisons, inconnues);
    if (a.refus == AnalyseHyperstatisme::PasDeLiaison) {
        ShowMessage(TexteHyperstatismeSansLiaison());
        return;
    }
    if (a.refus == AnalyseHyperstatisme::Mixte) {
        ShowMessage(TexteHyperstatismeMixte());
        return;
    }
    if (!a.batiPresent)
        ShowMessage(TexteHyperstatismeSansBati());

    const int me = DemanderMobilite(QStringLiteral("Mobilité externe"),
                                    QStringLiteral("Combien y-a-t-il de mobilité externe ?"), QStringLiteral("1"));
    const int mi = DemanderMobilite(QStringLiteral("Mobilité interne"),
                                    QStringLiteral("Combien y-a-t-il de mobilité interne ?"), QStringLiteral("0"));
    ShowMessage(TexteHyperstatismeResultat(a.k, me, mi, a.is, a.n));
}
