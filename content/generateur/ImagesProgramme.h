#pragma once
#include <QImage>
#include <QString>

namespace programme {
// The pictures built into Kinovel's windows: bandeau.jpg (main window, 772 × 215)
// and logo.jpg (about box).
void ecrireImages(const QString &dossier);
// The frames of the start-up animation, image000.png, image001.png …
void ecrireAnimation(const QString &dossier);
// The logo of the about box, cote × cote pixels, on the dialog's face or on nothing.
QImage logo(int cote = 100, bool fondTransparent = false);
// Jointara's own logo, drawn the same way: a ball joint instead of a pivot.
QImage logoJointara(int cote = 100, bool fondTransparent = false);
} // namespace programme
