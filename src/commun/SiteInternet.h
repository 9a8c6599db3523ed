#pragma once
// The address that "Lien avec le site internet" opens in both programs.
#include <QString>

// The web site named when the programs were built (the build setting
// KINOVEL_SITE_INTERNET), or, when it names none, the page on the two programs
// shipped in Kinovel's folder: `dossierKinovel` + "site/index.html".
QString AdresseSiteInternet(const QString &dossierKinovel);
