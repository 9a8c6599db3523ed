// Joint editing: five states held by the click handlers of the pictures, the
// enabled flags of the five buttons and the visibility of the joint panel.
//
//   idle                      no handlers, buttons enabled, panel hidden
//   choosing the joint to edit    symbols: ImageLiaisonEditerOnClick
//   editing joint a           classes: CeImageClick, panel shown for a
//   choosing the joint to destroy symbols: LiaisonImageDetruireOnClick
//   choosing the bâti         classes: ImageCeBatiOnClick

#include "graph/GrapheDesLiaisons.h"

#include "commun/FPti.h"
#include "graph/ReglesLiaison.h"
#include "platform/Shell.h"
#include "platform/TImage.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

void TFormGrapheDesLiaisons::DonnerClicCe(int i, GestionnaireClic gestionnaire)
{
    m_clicCe[i] = gestionnaire;
    if (gestionnaire)
        TabCe[i].Image->setCursor(Qt::PointingHandCursor);
    else
        TabCe[i].Image->unsetCursor();
}

void TFormGrapheDesLiaisons::DonnerClicLiaison(int a, GestionnaireClic gestionnaire)
{
    m_clicLiaison[a] = gestionnaire;
    if (gestionnaire)
        TabLiaison[a].Image->setCursor(Qt::PointingHandCursor);
    else
        TabLiaison[a].Image->unsetCursor();
}

void TFormGrapheDesLiaisons::ActiverBoutons(bool actifs)
{
    BoutonCreer->setEnabled(actifs);
    BoutonEditer->setEnabled(actifs);
    BoutonDetruire->setEnabled(actifs);
    BoutonBati->setEnabled(actifs);
    BoutonHyperstatisme->setEnabled(actifs);
}

int TFormGrapheDesLiaisons::InclineaisonAdmise(int liaison2D, int valeur) const
{
    return liaison2D == 0 ? 0 : qBound(TrackBarInclineaison->minimum(), valeur, TrackBarInclineaison->maximum());
}

int TFormGrapheDesLiaisons::LiaisonCourante() const
{
    // Every handler of the joint panel works on the joint its label shows.
    bool ok = false;
    const int a = LabelLiaison->text().toInt(&ok);
    return (ok && a >= 1 && a <= MaxLiaison) ? a : 0;
}

void TFormGrapheDesLiaisons::LiaisonInitialisation()
{
    ImageFond->SetPicture(QImage());
    RemplirImage(*ImageFond, clBtnFace);
    NbrLiaison = 0;
    for (int a = 1; a <= MaxLiaison; ++a)
        LiaisonInitialisationUnitaire(a);
}

void TFormGrapheDesLiaisons::LiaisonInitialisationUnitaire(int a)
{
    TLiaisonGraphe &l = TabLiaison[a];
    l.Image->hide();
    l.Ce1 = 0;
    l.Ce2 = 0;
    l.Liaison3D = 0;
    l.Liaison2D = 0;
    l.Inclineaison = 0;
}

void TFormGrapheDesLiaisons::LiaisonEdition()
{
    for (int i = 1; i <= MaxCe; ++i)
        DonnerClicCe(i, nullptr);
    for (int a = 1; a <= MaxLiaison; ++a)
        DonnerClicLiaison(a, nullptr);
    ActiverBoutons(true);
    PanelLiaison->hide();
}

void TFormGrapheDesLiaisons::BoutonCreerClick()
{
    if (NbrLiaison >= MaxLiaison) {
        ShowMessage(TexteTropDeLiaisons(MaxLiaison));
        return;
    }
    ActiverBoutons(false);
    ++NbrLiaison;
    LiaisonInitialisationUnitaire(NbrLiaison);
    ImageLiaisonEditerOnClick(TabLiaison[NbrLiaison].Image);
}

void TFormGrapheDesLiaisons::BoutonEditerClick()
{
    if (NbrLiaison == 0)
        return;
    for (int a = 1; a <= NbrLiaison; ++a)
        DonnerClicLiaison(a, &TFormGrapheDesLiaisons::ImageLiaisonEditerOnClick);
    ActiverBoutons(false);
}

void TFormGrapheDesLiaisons::ImageLiaisonEditerOnClick(QObject *sender)
{
    auto *image = qobject_cast<TImage *>(sender);
    if (image)
        InitialisationEditerLiaison(image->Tag());
}

void TFormGrapheDesLiaisons::InitialisationEditerLiaison(int a)
{
    for (int i = 1; i <= MaxCe; ++i)
        DonnerClicCe(i, &TFormGrapheDesLiaisons::CeImageClick);
    for (int k = 1; k <= MaxLiaison; ++k)
        DonnerClicLiaison(k, nullptr);
    LiaisonImageDessiner(a);
    PanelLiaison->show();
}

void TFormGrapheDesLiaisons::CeImageClick(QObject *sender)
{
    auto *image = qobject_cast<TImage *>(sender);
    const int a = LiaisonCourante();
    if (!image || a == 0)
        return;
    QList<PaireCe> paires;
    for (int i = 1; i <= NbrLiaison; ++i)
        paires.append({TabLiaison[i].Ce1, TabLiaison[i].Ce2});
    const ResultatClicCe clic = ChoisirCe(paires, a, image->Tag());
    for (int m = 0; m < clic.NbrLiaisonsExistantes; ++m)
        ShowMessage(TexteLiaisonExisteDeja());
    if (clic.Accepte) {
        TabLiaison[a].Ce1 = clic.Resultat.Ce1;
        TabLiaison[a].Ce2 = clic.Resultat.Ce2;
        LiaisonLiensDessiner();
        LiaisonImageDessiner(a);
    }
}

void TFormGrapheDesLiaisons::BoutonPermuterClick()
{
    const int a = LiaisonCourante();
    if (a == 0)
        return;
    std::swap(TabLiaison[a].Ce1, TabLiaison[a].Ce2);
    LiaisonImageDessiner(a);
}

void TFormGrapheDesLiaisons::ImageLiaison3dClick(QObject *sender)
{
    auto *image = qobject_cast<TImage *>(sender);
    const int a = LiaisonCourante();
    if (!image || a == 0)
        return;
    TabLiaison[a].Liaison3D = image->Tag();
    TabLiaison[a].Liaison2D = 0;
    TabLiaison[a].Inclineaison = 0;
    LiaisonImageDessiner(a);
}

void TFormGrapheDesLiaisons::ImageLiaison2dClick(QObject *sender)
{
    auto *image = qobject_cast<TImage *>(sender);
    const int a = LiaisonCourante();
    if (!image || a == 0 || TabLiaison[a].Liaison3D == 0)
        return;
    TabLiaison[a].Liaison2D = image->Tag();
    TabLiaison[a].Inclineaison = 0;
    LiaisonImageDessiner(a);
}

void TFormGrapheDesLiaisons::TrackBarInclineaisonChange()
{
    const int a = LiaisonCourante();
    if (a == 0)
        return;
    TabLiaison[a].Inclineaison = InclineaisonAdmise(TabLiaison[a].Liaison2D, TrackBarInclineaison->value());
    LiaisonImageRotationDessiner(a);
}

void TFormGrapheDesLiaisons::BoutonFermerClick()
{
    const int a = LiaisonCourante();
    if (a == 0)
        return;
    const TLiaisonGraphe &l = TabLiaison[a];
    if (l.Ce1 != 0 && l.Ce2 != 0 && l.Liaison3D != 0) {
        if (l.Liaison2D == 0)
            MessageDlg(QStringLiteral("Votre liaison n'est pas entièrement définie.\r"
                                      "La liaison devra être complétée !"),
                       mtError, mbOK);
        LiaisonEdition();
    } else {
        MessageDlg(QStringLiteral("Votre liaison n'est pas correctement définie.\r"
                                  "La liaison va etre supprimée !"),
                   mtError, mbOK);
        LiaisonImageDetruireOnClick(l.Image);
    }
}

void TFormGrapheDesLiaisons::BoutonDetruireClick()
{
    if (NbrLiaison == 0)
        return;
    for (int a = 1; a <= NbrLiaison; ++a)
        DonnerClicLiaison(a, &TFormGrapheDesLiaisons::LiaisonImageDetruireOnClick);
    ActiverBoutons(false);
}

void TFormGrapheDesLiaisons::LiaisonImageDetruireOnClick(QObject *sender)
{
    auto *image = qobject_cast<TImage *>(sender);
    if (image)
        LiaisonImageDetruire(image->Tag());
    LiaisonEdition();
}

void TFormGrapheDesLiaisons::LiaisonImageDetruire(int a)
{
    if (a < 1 || a > NbrLiaison)
        return;
    for (int k = a; k <= NbrLiaison - 1; ++k) {
        TLiaisonGraphe &l = TabLiaison[k];
        const TLiaisonGraphe &suivante = TabLiaison[k + 1];
        l.Image->SetPicture(suivante.Image->Picture());
        l.Image->setVisible(!suivante.Image->isHidden());
        DonnerClicLiaison(k, m_clicLiaison[k + 1]);
        l.Ce1 = suivante.Ce1;
        l.Ce2 = suivante.Ce2;
        l.Liaison3D = suivante.Liaison3D;
        l.Liaison2D = suivante.Liaison2D;
        l.Inclineaison = suivante.Inclineaison;
    }
    LiaisonInitialisationUnitaire(NbrLiaison);
    --NbrLiaison;
    LiaisonLiensDessiner();
}

void TFormGrapheDesLiaisons::BoutonBatiClick()
{
    for (int i = 1; i <= NbrCe && i <= MaxCe; ++i) {
        DonnerClicCe(i, &TFormGrapheDesLiaisons::ImageCeBatiOnClick);
        TabCe[i].Bati = false;
        CeConvertirBmpToImage(i);
    }
    ActiverBoutons(false);
}

void TFormGrapheDesLiaisons::ImageCeBatiOnClick(QObject *sender)
{
    auto *image = qobject_cast<TImage *>(sender);
    if (!image)
        return;
    const int n = image->Tag();
    TabCe[n].Bati = true;
    CeConvertirBmpToImage(n);
    LiaisonEdition();
}

void TFormGrapheDesLiaisons::BoutonAideClick()
{
    // Jointara runs as a program of its own; a start that fails says nothing.
    DemarrerProgramme(m_dossierProgramme + QStringLiteral("Jointara/Jointara"));
}
