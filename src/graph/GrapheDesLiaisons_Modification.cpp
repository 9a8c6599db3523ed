// The pupil's graph is not thrown away without a word: closing the window,
// "Nouveau" and "Ouvrir" first ask to save a graph changed since it was opened
// or saved. "Changed" compares what a save would write with what the last
// opening or save left, so that a change undone asks nothing.

#include "graph/GrapheDesLiaisons.h"

#include <QCloseEvent>

namespace {

bool memeGraphe(const GrapheFichier &a, const GrapheFichier &b)
{
    if (a.DossierExercice != b.DossierExercice || a.NbrCe != b.NbrCe || a.NbrLiaison != b.NbrLiaison)
        return false;
    for (int i = 1; i <= a.NbrCe && i <= MaxCe; ++i) {
        const CeFichier &x = a.TabCe[i];
        const CeFichier &y = b.TabCe[i];
        if (x.Couleur != y.Couleur || x.Bati != y.Bati || x.Left != y.Left || x.Top != y.Top ||
            x.Information != y.Information)
            return false;
    }
    for (int j = 1; j <= a.NbrLiaison && j <= MaxLiaison; ++j) {
        const LiaisonFichier &x = a.TabLiaison[j];
        const LiaisonFichier &y = b.TabLiaison[j];
        if (x.Ce1 != y.Ce1 || x.Ce2 != y.Ce2 || x.Liaison3D != y.Liaison3D || x.Liaison2D != y.Liaison2D ||
            x.Inclineaison != y.Inclineaison)
            return false;
    }
    return true;
}

} // namespace

GrapheFichier TFormGrapheDesLiaisons::GrapheAffiche() const
{
    GrapheFichier g;
    g.DossierExercice = DossierExercice;
    g.NbrCe = NbrCe;
    g.NbrLiaison = NbrLiaison;
    for (int i = 1; i <= NbrCe && i <= MaxCe; ++i) {
        const TCe &ce = TabCe[i];
        g.TabCe[i].Couleur = ce.Couleur;
        g.TabCe[i].Bati = ce.Bati;
        g.TabCe[i].Left = ce.Image->Left();
        g.TabCe[i].Top = ce.Image->Top();
        g.TabCe[i].Information = ce.Information;
    }
    for (int j = 1; j <= NbrLiaison && j <= MaxLiaison; ++j)
        g.TabLiaison[j] = TabLiaison[j];
    return g;
}

void TFormGrapheDesLiaisons::NoterGrapheEnregistre()
{
    m_grapheReference = GrapheAffiche();
}

void TFormGrapheDesLiaisons::OublierGraphe()
{
    m_grapheReference.reset();
}

bool TFormGrapheDesLiaisons::GrapheModifie() const
{
    // An empty window (as created, or after a refused graph file) has nothing to lose.
    return m_grapheReference && !memeGraphe(*m_grapheReference, GrapheAffiche());
}

bool TFormGrapheDesLiaisons::ConfirmerAbandon()
{
    if (!GrapheModifie())
        return true;
    switch (MessageDlg(QStringLiteral("Le graphe des liaisons a été modifié. Voulez-vous l'enregistrer ?"),
                       mtConfirmation, mbYesNoCancel)) {
    case mrYes:
        // Saved as "Enregistrer" saves; a cancelled save dialog keeps the graph
        // and the window as they are.
        MenuEnregistrerClick();
        return !GrapheModifie();
    case mrNo: return true;
    default: return false;
    }
}

void TFormGrapheDesLiaisons::closeEvent(QCloseEvent *event)
{
    if (m_fermetureAccordee || !GrapheModifie()) {
        m_fermetureAccordee = false;
        QMainWindow::closeEvent(event);
        return;
    }
    // The question comes right after this event rather than inside it: a save
    // that fails raises the platform's error, which must not leave Qt in the
    // middle of a close (the window could then never close again).
    event->ignore();
    if (m_questionFermeture)
        return;
    m_questionFermeture = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_questionFermeture = false;
            if (ConfirmerAbandon()) {
                m_fermetureAccordee = true;
                close();
            }
        },
        Qt::QueuedConnection);
}
