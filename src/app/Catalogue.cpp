#include "app/Catalogue.h"

#include <QFileInfo>

QString MessageTropDExercices()
{
    return QStringLiteral("Le logiciel contient trop d'exercices (") + QString::number(MaxMecanismes) +
           QStringLiteral(" maxi).");
}

QString MessageCouleurs24Bits()
{
    return QStringLiteral(
        "Pour pouvoir utiliser ce logiciel,\r"
        "il faut IMPERATIVEMENT que votre carte graphique soit paramétrée en couleur 24 bits minimum\r\r"
        "Tant que cela ne sera pas fait, vous ne pourrez pas utiliser ce logiciel.");
}

bool AffichageSuffisant(int bitsParPixel)
{
    return bitsParPixel >= 24;
}

QString NomFichierMecanisme(const QString &cheminDescripteur)
{
    const QString nom = QFileInfo(cheminDescripteur).fileName();
    return nom.left(qMax(0, nom.size() - 4));
}

QString CheminDescripteur(const QString &dossierProgramme, const QString &nomFichier)
{
    return dossierProgramme + nomFichier + QStringLiteral(".sch");
}
