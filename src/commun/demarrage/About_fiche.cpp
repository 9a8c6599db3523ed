// The window description of the about box.
#include "commun/demarrage/About.h"

#include "commun/FichierExiste.h"
#include "commun/demarrage/Programme.h"
#include "platform/Bitmap.h"
#include "platform/TImage.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

QLabel *legende(QWidget *parent, const QString &texte, int x, int y, int largeur, bool gras)
{
    auto *label = new QLabel(texte, parent);
    QFont police(QStringLiteral("Verdana"));
    police.setPixelSize(12);
    police.setBold(gras);
    label->setFont(police);
    label->setGeometry(x, y, largeur, 18);
    return label;
}

} // namespace

void TAboutBox::CreerFiche(const QString &logiciel, const QString &version)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("A propos"));
    // A dialog's title bar: title and close box, no minimise or maximise buttons
    // (without CustomizeWindowHint the window manager may add them).
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(313, 217);

    Panel = new QFrame(this);
    Panel->setObjectName(QStringLiteral("Panel"));
    Panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel->setLineWidth(1);
    Panel->setGeometry(8, 8, 297, 161);

    ProgramIcon = new TImage(Panel);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(8, 32, 121, 97);
    ProgramIcon->SetStretch(true);
    ProgramIcon->SetProportional(true);
    ProgramIcon->SetCenter(true);
    // Each program's own logo is built into it; a build without it shows an empty frame.
    const QString logo = logiciel == QLatin1String("Jointara") ? QStringLiteral(":/images/logo_jointara.jpg")
                                                               : QStringLiteral(":/images/logo.jpg");
    if (FichierExiste(logo, DossierProgramme()))
        ProgramIcon->SetPicture(ChargerBitmap(logo));

    // The values from just after the widest caption to the panel's edge, so that
    // the author line stands on one line.
    const int xLegende = 136, xValeur = 196;
    const int largeurLegende = xValeur - xLegende - 2, largeurValeur = Panel->width() - xValeur - 3;
    LabelProduit = legende(Panel, QStringLiteral("Produit"), xLegende, 24, largeurLegende, true);
    ProductName = legende(Panel, QStringLiteral("Orbanel"), xValeur, 24, largeurValeur, false);
    LabelLogiciel = legende(Panel, QStringLiteral("Logiciel"), xLegende, 56, largeurLegende, true);
    Logiciel = legende(Panel, logiciel, xValeur, 56, largeurValeur, false);
    LabelVersion = legende(Panel, QStringLiteral("Version"), xLegende, 88, largeurLegende, true);
    Version = legende(Panel, version, xValeur, 88, largeurValeur, false);
    LabelAuteur = legende(Panel, QStringLiteral("Auteur"), xLegende, 120, largeurLegende, true);
    Auteur = legende(Panel, QStringLiteral("Équipe Orbanel"), xValeur, 120, largeurValeur, false);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(119, 180, 75, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}
