#pragma once
// The address that "Lien avec le site internet" opens in both programs.
#include <QString>

// The web site named when the programs were built (the build setting
// KINOVEL_SITE_INTERNET), or, when it names none, the page on the two programs
// shipped in Kinovel's folder: `dossierKinovel` + "site/index.html", as
// FichierDeLInstallation finds it there (its real path; empty when it is not a
// file of the installation). A setting that names a local file is opened only
// when it is that file's real path (OuvrirDocument).
QString AdresseSiteInternet(const QString &dossierKinovel);
