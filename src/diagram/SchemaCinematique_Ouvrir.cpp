// Opening a diagram exercise (its descriptor and shipped graph) or any graph
// file, and closing the window.

#include "diagram/SchemaCinematique.h"

#include "platform/IniFile.h"
#include "diagram/TextesOuverture.h"

#include <QAction>
#include <QFileInfo>

static bool fichierExiste(const QString &chemin)
{
    return QFileInfo(chemin).isFile();
}

void TFormSchemaCinematique::MenuOuvrirClick()
{
    OpenDialog.InitialDir = m_dossierProgramme;
    if (!OpenDialog.Execute())
        return;
    const QString chemin = OpenDialog.FileName;
    const QString extension = ExtensionMinuscule(chemin);
    if (extension == QLatin1String(".sch"))
        OuvrirSCH(chemin);
    if (extension == QLatin1String(".gdl"))
        OuvrirGDL(chemin);
}

void TFormSchemaCinematique::OuvrirSCH(const QString &chemin)
{
    if (!fichierExiste(chemin)) {
        ShowMessage(MessageFichierIntrouvable(chemin));
        return;
    }
    if (ExtensionMinuscule(chemin) != QLatin1String(".sch")) {
        ShowMessage(MessageMauvaiseExtension());
        return;
    }
    if (!IniFile(chemin).ReadBool(QStringLiteral("EXERCICE"), QStringLiteral("Exo5"), false)) {
        ShowMessage(MessageExerciceInterdit());
        return;
    }
    const QString correction = chemin.left(chemin.size() - 4) + QStringLiteral("/schema_cinematique/correction.gdl");
    if (!fichierExiste(correction)) {
        ShowMessage(MessageCorrectionManquante());
        return;
    }
    OuvrirGDL(correction);
}

void TFormSchemaCinematique::ToutInitialiser()
{
    CeInitialisation();
    LiaisonInitialisation();
    TrameInitialisation();
    DessinInitialisation();
    MenuPdf->setVisible(false);
}

void TFormSchemaCinematique::RefuserGraphe()
{
    // Nothing beyond the tables has been stored: the counts go back to 0.
    ToutInitialiser();
    NbrCe = 0;
    NbrLiaison = 0;
    ShowMessage(MessageGrapheRefuse());
}

void TFormSchemaCinematique::OuvrirGDL(const QString &chemin)
{
    if (!fichierExiste(chemin)) {
        ShowMessage(MessageFichierIntrouvable(chemin));
        return;
    }
    if (ExtensionMinuscule(chemin) != QLatin1String(".gdl")) {
        ShowMessage(MessageMauvaiseExtension());
        return;
    }
    ToutInitialiser();

    const IniFile graphe(chemin);
    const QString mecanisme = graphe.ReadString(SectionMecanisme, CleMecanisme, QString());
    if (!MecanismeValide(mecanisme)) {
        RefuserGraphe();
        return;
    }
    DossierExercice = m_dossierProgramme + mecanisme + QStringLiteral("/schema_cinematique/");

    const int nbrCe = graphe.ReadInteger(SectionMecanisme, CleNbrCe, 0);
    if (!NbrCeDansLesLimites(nbrCe)) {
        RefuserGraphe();
        return;
    }
    NbrCe = nbrCe;
    const int nbrLiaison = graphe.ReadInteger(SectionMecanisme, CleNbrLiaison, 0);
    if (!NbrLiaisonDansLesLimites(nbrLiaison)) {
        RefuserGraphe();
        return;
    }
    NbrLiaison = nbrLiaison;

    for (int i = 1; i <= NbrCe; ++i) {
        const QString section = SectionCe(i);
        TabCe[i].Couleur = graphe.ReadColor(section, CleCouleur, QString());
        TabCe[i].Bati = graphe.ReadBool(section, CleBati, false);
        if (TabCe[i].Bati)
            TabLiaison[0].Ce2 = i; // the last class marked bâti wins
    }

    bool nonProjetee = false;
    for (int i = 1; i <= NbrLiaison; ++i) {
        const QString section = SectionLiaison(i);
        LiaisonFichier lu;
        lu.Ce1 = graphe.ReadInteger(section, CleCe1, 0);
        lu.Ce2 = graphe.ReadInteger(section, CleCe2, 0);
        lu.Liaison3D = graphe.ReadInteger(section, CleLiaison3D, 0);
        lu.Liaison2D = graphe.ReadInteger(section, CleLiaison2D, 0);
        lu.Inclineaison = graphe.ReadInteger(section, CleInclineaison, 0);
        if (!LiaisonDansLesLimites(lu, MaxCe)) {
            RefuserGraphe();
            return;
        }
        TLiaisonGraphe &l = TabLiaison[i];
        l.Ce1 = lu.Ce1;
        l.Ce2 = lu.Ce2;
        l.Liaison3D = lu.Liaison3D;
        l.Liaison2D = lu.Liaison2D;
        l.Inclineaison = lu.Inclineaison;
        if (l.Liaison2D == 0)
            nonProjetee = true;
    }

    if (nonProjetee) {
        ToutInitialiser();
        ShowMessage(MessageLiaisonNonProjetee());
        return;
    }
    const QString cheminCondition = DossierExercice + QStringLiteral("condition.inf");
    if (!fichierExiste(cheminCondition)) {
        ToutInitialiser();
        ShowMessage(MessageMecanismeNonInstalle());
        return;
    }

    const IniFile condition(cheminCondition);
    MenuPdf->setVisible(condition.ReadBool(QStringLiteral("IMPRIMER"), QStringLiteral("Visible"), false));
    TypeTrame = quint8(condition.ReadInteger(QStringLiteral("TRAME"), QStringLiteral("Type"), 0) & 0xFF);
    Transparence = condition.ReadInteger(QStringLiteral("TRAME"), QStringLiteral("Transparence"), -100);
    for (int i = 1; i <= NbrCe; ++i)
        CouleurTrame[i] = condition.ReadColor(QStringLiteral("TRAME"), QStringLiteral("ce") + QString::number(i),
                                              QStringLiteral("ClWhite"));

    CeEdition();
    LiaisonEdition();
    TrameEdition();
    DessinEdition();
}

void TFormSchemaCinematique::MenuFermerClick()
{
    // Through the program-wide reference, as the openers set it.
    TFormSchemaCinematique *fenetre = FormSchemaCinematique ? FormSchemaCinematique : this;
    fenetre->close();
}
