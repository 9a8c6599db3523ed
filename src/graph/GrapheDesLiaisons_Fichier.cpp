// What gives the graph window its content and takes it out: a mechanism's
// exercise, a graph file, a new graph, saving, the drawing, closing.

#include "graph/GrapheDesLiaisons.h"

#include "commun/FPfichier.h"
#include "platform/IniFile.h"
#include "commun/MessagesOuverture.h"
#include "graph/ReglesLiaison.h"
#include "platform/Shell.h"
#include "platform/TImage.h"

#include <QFileInfo>
#include <QMenu>

namespace {

// The missing-file message of this window.
QString TexteFichierManquant(const QString &nom)
{
    return MessageFichierManquant(nom, QStringLiteral("Impossible d'ouvrir le graphe des liaisons de ce mécanisme."));
}

} // namespace

void TFormGrapheDesLiaisons::Enregistrer(const QString &chemin)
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
    for (int j = 1; j <= NbrLiaison && j <= MaxLiaison; ++j) {
        const TLiaisonGraphe &l = TabLiaison[j];
        g.TabLiaison[j] = {l.Ce1, l.Ce2, l.Liaison3D, l.Liaison2D, l.Inclineaison};
    }
    EcrireGrapheFichier(chemin, g);
}

void TFormGrapheDesLiaisons::OuvrirSCH(const QString &chemin)
{
    if (!QFileInfo::exists(chemin)) {
        ShowMessage(MessageFichierIntrouvable(chemin));
        return;
    }
    if (ExtensionMinuscule(chemin) != QStringLiteral(".sch")) {
        ShowMessage(MessageMauvaiseExtension());
        return;
    }
    if (!IniFile(chemin).ReadBool(QStringLiteral("EXERCICE"), QStringLiteral("Exo4"), false)) {
        ShowMessage(MessageExerciceInterdit());
        return;
    }
    const QString dossier = chemin.left(chemin.size() - 4) + QStringLiteral("/graphe_des_liaisons/");
    const QString cheminCondition = dossier + QStringLiteral("condition.inf");
    if (!QFileInfo::exists(cheminCondition)) {
        ShowMessage(TexteFichierManquant(QStringLiteral("condition.inf")));
        return;
    }
    const IniFile condition(cheminCondition);
    const int combien =
        condition.ReadInteger(QStringLiteral("NOMBRE DE CLASSES D EQUIVALENCE"), QStringLiteral("Combien"), 0);
    if (!NbrCeDansLesLimites(combien)) {
        // The tables hold 9 classes: such an exercise is refused before anything changes.
        ShowMessage(QStringLiteral("Le fichier \"condition.inf\" annonce ") + QString::number(combien)
                    + QStringLiteral(" classes d'équivalence ; on ne peut en avoir qu'entre 0 et ")
                    + QString::number(MaxCe)
                    + QStringLiteral(".\r\rImpossible d'ouvrir le graphe des liaisons de ce mécanisme."));
        return;
    }
    for (int i = 1; i <= combien; ++i) {
        const QString image = QString::number(i) + QStringLiteral(".bmp");
        if (!QFileInfo::exists(dossier + image)) {
            ShowMessage(TexteFichierManquant(image));
            return;
        }
    }

    CeInitialisation();
    LiaisonInitialisation();
    DossierExercice = dossier;
    MenuOutils->menuAction()->setVisible(
        condition.ReadBool(QStringLiteral("IMPRIMER"), QStringLiteral("Visible"), false));
    NbrCe = combien;
    for (int i = 1; i <= NbrCe; ++i)
        TabCe[i].Information =
            condition.ReadString(QStringLiteral("INFORMATION"), QStringLiteral("ce") + QString::number(i), QString());
    CeEdition(true);
    LiaisonEdition();
}

void TFormGrapheDesLiaisons::OuvrirGDL(const QString &chemin)
{
    if (!QFileInfo::exists(chemin)) {
        ShowMessage(MessageFichierIntrouvable(chemin));
        return;
    }
    if (ExtensionMinuscule(chemin) != QStringLiteral(".gdl")) {
        ShowMessage(MessageMauvaiseExtension());
        return;
    }
    CeInitialisation();
    LiaisonInitialisation();

    const IniFile gdl(chemin);
    // A refusal leaves the window empty, with nothing stored beyond the tables
    // and no exercise folder outside the program folder.
    const auto refuser = [this] {
        CeInitialisation();
        LiaisonInitialisation();
        ShowMessage(MessageGrapheRefuse());
    };

    const QString mecanisme = gdl.ReadString(SectionMecanisme, CleMecanisme, QString());
    const int nbrCe = gdl.ReadInteger(SectionMecanisme, CleNbrCe, 0);
    const int nbrLiaison = gdl.ReadInteger(SectionMecanisme, CleNbrLiaison, 0);
    if (!MecanismeValide(mecanisme) || !NbrCeDansLesLimites(nbrCe) || !NbrLiaisonDansLesLimites(nbrLiaison)) {
        DossierExercice.clear();
        NbrCe = 0;
        NbrLiaison = 0;
        refuser();
        return;
    }
    DossierExercice = m_dossierProgramme + mecanisme + QStringLiteral("/graphe_des_liaisons/");
    NbrCe = nbrCe;
    NbrLiaison = nbrLiaison;

    for (int i = 1; i <= NbrCe; ++i) {
        const QString image = QString::number(i) + QStringLiteral(".bmp");
        if (!QFileInfo::exists(DossierExercice + image)) {
            ShowMessage(TexteFichierManquant(image));
            CeInitialisation();
            LiaisonInitialisation();
            return;
        }
    }

    for (int i = 1; i <= NbrCe; ++i) {
        const QString section = SectionCe(i);
        TCe &ce = TabCe[i];
        ce.Image->move(gdl.ReadInteger(section, CleLeft, 0), gdl.ReadInteger(section, CleTop, 0));
        ce.Couleur = gdl.ReadColor(section, CleCouleur, QString());
        ce.Bati = gdl.ReadBool(section, CleBati, false);
        ce.Information = gdl.ReadString(section, CleInformation, QString());
    }

    // Every joint is checked before any is stored.
    std::array<LiaisonFichier, MaxLiaison + 1> liaisons{};
    for (int j = 1; j <= NbrLiaison; ++j) {
        const QString section = SectionLiaison(j);
        LiaisonFichier &l = liaisons[j];
        l.Ce1 = gdl.ReadInteger(section, CleCe1, 0);
        l.Ce2 = gdl.ReadInteger(section, CleCe2, 0);
        l.Liaison3D = gdl.ReadInteger(section, CleLiaison3D, 0);
        l.Liaison2D = gdl.ReadInteger(section, CleLiaison2D, 0);
        l.Inclineaison = gdl.ReadInteger(section, CleInclineaison, 0);
        if (!LiaisonDansLesLimites(l, NbrCe)) {
            refuser();
            return;
        }
    }
    for (int j = 1; j <= NbrLiaison; ++j) {
        TLiaisonGraphe &l = TabLiaison[j];
        l.Ce1 = liaisons[j].Ce1;
        l.Ce2 = liaisons[j].Ce2;
        l.Liaison3D = liaisons[j].Liaison3D;
        l.Liaison2D = liaisons[j].Liaison2D;
        l.Inclineaison = liaisons[j].Inclineaison;
    }

    CeEdition(false);
    for (int j = 1; j <= NbrLiaison; ++j)
        LiaisonImageDessiner(j);
    LiaisonEdition();

    MenuOutils->menuAction()->setVisible(IniFile(DossierExercice + QStringLiteral("condition.inf"))
                                             .ReadBool(QStringLiteral("IMPRIMER"), QStringLiteral("Visible"), false));
}

void TFormGrapheDesLiaisons::MenuNouveauClick()
{
    const QString dossier = m_dossierProgramme + QStringLiteral("/sansmecanisme/graphe_des_liaisons/");
    const ReponseNombreCe reponse = LireNombreCe(
        InputBox(QStringLiteral("Boîte de saisie"), QStringLiteral("Combien de classes d'équivalence y a t'il ?"),
                 QString()));
    if (reponse.genre == ReponseNombreCe::Ignoree)
        return;
    if (reponse.genre == ReponseNombreCe::HorsLimites) {
        ShowMessage(TexteNombreCeHorsLimites());
        return;
    }
    CeInitialisation();
    LiaisonInitialisation();
    DossierExercice = dossier;
    NbrCe = reponse.nombre;
    CeEdition(true);
    LiaisonEdition();
}

void TFormGrapheDesLiaisons::MenuOuvrirClick()
{
    OpenDialog.InitialDir = m_dossierProgramme;
    if (!OpenDialog.Execute())
        return;
    const QString extension = ExtensionMinuscule(OpenDialog.FileName);
    if (extension == QStringLiteral(".sch"))
        OuvrirSCH(OpenDialog.FileName);
    else if (extension == QStringLiteral(".gdl"))
        OuvrirGDL(OpenDialog.FileName);
}

void TFormGrapheDesLiaisons::MenuEnregistrerClick()
{
    QString documents;
    RepertoireSpecial(5, documents);
    SaveDialog.InitialDir = documents;
    if (SaveDialog.Execute())
        Enregistrer(SaveDialog.FileName);
}

void TFormGrapheDesLiaisons::MenuFermerClick()
{
    (FormGrapheDesLiaisons ? FormGrapheDesLiaisons : this)->close();
}

void TFormGrapheDesLiaisons::MenuPdfClick()
{
    OuvrirDocument(DossierExercice + QStringLiteral("plan.pdf"));
}
