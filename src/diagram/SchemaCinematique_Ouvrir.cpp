// Opening a diagram exercise (its descriptor and shipped graph) or any graph
// file, and closing the window.

#include "diagram/SchemaCinematique.h"

#include "commun/FenetreExercice.h"
#include "commun/FichierExiste.h"
#include "diagram/TextesOuverture.h"
#include "platform/IniFile.h"

#include <QAction>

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
    const QString refus = RefusDescripteur(chemin, QStringLiteral("Exo5"), m_dossierProgramme);
    if (!refus.isEmpty()) {
        ShowMessage(refus);
        return;
    }
    // The shipped graph lies in the exercise's installation, links resolved.
    const QString correction = FichierDeLExercice(
        DossierExerciceDuDescripteur(chemin, QStringLiteral("schema_cinematique")), QStringLiteral("correction.gdl"));
    if (correction.isEmpty()) {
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
    const QString refus = RefusFichier(chemin, QStringLiteral(".gdl"), m_dossierProgramme);
    if (!refus.isEmpty()) {
        ShowMessage(refus);
        return;
    }
    ToutInitialiser();

    const IniFile graphe(chemin);
    const EnteteGraphe entete = LireEnteteGraphe(graphe);
    // A "Mecanisme" that is a path names no installed mechanism: no folder, and
    // the opening ends as for a mechanism whose condition file is missing.
    DossierExercice = DossierExerciceDuMecanisme(m_dossierProgramme, entete.Mecanisme,
                                                 QStringLiteral("schema_cinematique"));

    if (!NbrCeDansLesLimites(entete.NbrCe)) {
        RefuserGraphe();
        return;
    }
    NbrCe = entete.NbrCe;
    if (!NbrLiaisonDansLesLimites(entete.NbrLiaison)) {
        RefuserGraphe();
        return;
    }
    NbrLiaison = entete.NbrLiaison;

    for (int i = 1; i <= NbrCe; ++i) {
        const CeFichier lu = LireCeFichier(graphe, i);
        TabCe[i].Couleur = lu.Couleur;
        TabCe[i].Bati = lu.Bati;
        if (TabCe[i].Bati)
            TabLiaison[0].Ce2 = i; // the last class marked bâti wins
    }

    bool nonProjetee = false;
    for (int i = 1; i <= NbrLiaison; ++i) {
        const LiaisonFichier lu = LireLiaisonFichier(graphe, i);
        if (!LiaisonDansLesLimites(lu, MaxCe)) {
            RefuserGraphe();
            return;
        }
        LiaisonFichier &valeurs = TabLiaison[i];
        valeurs = lu;
        if (lu.Liaison2D == 0)
            nonProjetee = true;
    }

    if (nonProjetee) {
        ToutInitialiser();
        ShowMessage(MessageLiaisonNonProjetee());
        return;
    }
    const QString cheminCondition = FichierDeLExercice(DossierExercice, QStringLiteral("condition.inf"));
    if (cheminCondition.isEmpty()) {
        ToutInitialiser();
        ShowMessage(MessageMecanismeNonInstalle());
        return;
    }

    const IniFile condition(cheminCondition);
    MenuPdf->setVisible(PlanPdfOffert(condition));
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
