#include "commun/SiteInternet.h"

#include "commun/FichierExiste.h"

QString AdresseSiteInternet(const QString &dossierKinovel)
{
    const QString reglage = QStringLiteral(KINOVEL_SITE_INTERNET).trimmed();
    if (!reglage.isEmpty())
        return reglage;
    return FichierDeLInstallation(dossierKinovel + QStringLiteral("site/index.html"), dossierKinovel);
}
