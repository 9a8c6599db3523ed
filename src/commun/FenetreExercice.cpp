#include "commun/FenetreExercice.h"

#include "commun/FichierExiste.h"

#include "platform/Couleur.h"
#include "platform/IniFile.h"
#include "platform/Shell.h"

#include <QFont>
#include <QMenuBar>
#include <QPalette>
#include <QWidget>

void DonnerLaPolice(QWidget &fenetre, const QStringList &familles)
{
    QFont police;
    police.setFamilies(familles);
    police.setPixelSize(11);
    fenetre.setFont(police);
}

void FondCouleurBouton(QWidget &fenetre)
{
    QPalette palette = fenetre.palette();
    palette.setColor(QPalette::Window, versQColor(clBtnFace));
    fenetre.setPalette(palette);
}

QMenuBar *BarreDansLaFenetre(QMenuBar *barre)
{
    barre->setNativeMenuBar(false);
    return barre;
}

bool PlanPdfOffert(const IniFile &condition)
{
    return condition.ReadBool(QStringLiteral("IMPRIMER"), QStringLiteral("Visible"), false);
}

QString CheminPlanPdf(const QString &dossierExercice)
{
    return dossierExercice + QStringLiteral("plan.pdf");
}

void OuvrirPlanPdf(const QString &dossierExercice)
{
    OuvrirFichierPdf(CheminPlanPdf(dossierExercice), InstallationDeLExercice(dossierExercice));
}

void OuvrirFichierPdf(const QString &cheminPdf, const QString &installation)
{
    OuvrirDocument(FichierDeLInstallation(cheminPdf, installation));
}
