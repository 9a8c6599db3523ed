#include "commun/LiaisonNormalisee.h"

#include "commun/FPti.h"
#include "commun/FichierExiste.h"
#include "platform/Bitmap.h"
#include "platform/IniFile.h"

QString CheminLiaisonNormalisee(const QString &dossierProgramme, int type, int vue)
{
    return dossierProgramme + QStringLiteral("ressource/liaison/") + QString::number(type) + QLatin1Char('_') +
           QString::number(vue) + QStringLiteral(".bmp");
}

QImage ChargerLiaisonNormalisee(const QString &dossierProgramme, int type, int vue)
{
    return ChargerBitmap(CheminLiaisonNormalisee(dossierProgramme, type, vue), dossierProgramme);
}

void ChargerLiaisonsNormalisees(const QString &dossierProgramme, TableLiaisonNormalisee &table)
{
    // A catalogue that is a link leading out of the installation reads as missing.
    const IniFile ini(
        FichierDeLInstallation(dossierProgramme + QStringLiteral("ressource/liaison/liaison.inf"), dossierProgramme));
    for (int t = 0; t <= MaxLiaison3D; ++t) {
        for (int v = 0; v <= MaxLiaison2D; ++v) {
            table[t].Bitmap[v] = ChargerLiaisonNormalisee(dossierProgramme, t, v);
            table[t].Valeur[v] = ini.ReadInteger(QString::number(t), QString::number(v), 0);
        }
    }
}

QImage SymboleColore(const QImage &image, TColor couleurCe1, TColor couleurCe2)
{
    QImage travail = image.copy();
    CopierColorBmpToColorImage(travail, travail, CouleurCleCe1, couleurCe1);
    CopierColorBmpToColorImage(travail, travail, CouleurCleCe2, couleurCe2);
    return travail;
}
