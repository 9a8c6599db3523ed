#pragma once
#include <QString>

namespace site {
// site/index.html: the page that "Lien avec le site internet" opens when the build
// names no web site of its own.
void ecrirePage(const QString &dossierInstallation);
} // namespace site
