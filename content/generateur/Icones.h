#pragma once
#include <QString>

namespace programme {
// The programs' icon for the desktop's menus: the logo at 48, 128 and 256 pixels,
// as DIR/<n>x<n>/apps/kinovel.png (the layout of an icon theme).
void ecrireIcones(const QString &dossier);
} // namespace programme
