#include "commun/demarrage/About.h"

#include <QGuiApplication>
#include <QScreen>

TAboutBox *AboutBox = nullptr;

// The logo is a resource of this library: a static library's resources are only
// linked in when something asks for them.
static void chargerImagesAbout()
{
    Q_INIT_RESOURCE(logo);
}

TAboutBox::TAboutBox(QWidget *owner, const QString &logiciel, const QString &version) : QDialog(owner)
{
    chargerImagesAbout();
    CreerFiche(logiciel, version);
    if (QScreen *ecran = QGuiApplication::primaryScreen())
        move(ecran->geometry().center() - rect().center());
}
