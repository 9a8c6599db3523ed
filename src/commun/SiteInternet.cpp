#include "commun/SiteInternet.h"

QString AdresseSiteInternet(const QString &dossierKinovel)
{
    const QString reglage = QStringLiteral(KINOVEL_SITE_INTERNET).trimmed();
    return reglage.isEmpty() ? dossierKinovel + QStringLiteral("site/index.html") : reglage;
}
