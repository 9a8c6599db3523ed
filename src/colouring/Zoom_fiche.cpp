// The window description of the Loupe.
#include "colouring/Zoom.h"

#include "colouring/ControleZoom.h"
#include "platform/Couleur.h"
#include "platform/TImage.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

void TFormZoom::CreerFiche()
{
    setObjectName(QStringLiteral("FormZoom"));
    setWindowTitle(QStringLiteral("Loupe"));
    setWindowFlags(Qt::Tool);
    setFixedSize(225, 273);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    QFont police(QStringLiteral("MS Sans Serif"));
    police.setPixelSize(11);
    setFont(police);

    Panel = new QFrame(this);
    Panel->setObjectName(QStringLiteral("Panel"));
    Panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel->setGeometry(0, 0, 225, 273);

    // A black picture behind the magnifier, one pixel larger on each side: its frame.
    Image = new TImage(Panel);
    Image->setObjectName(QStringLiteral("Image"));
    Image->setGeometry(8, 8, 209, 209);
    QImage noir(300, 300, QImage::Format_RGB888);
    noir.fill(Qt::black);
    Image->SetPicture(noir);

    Zoom = new TZoom(Panel);
    Zoom->setObjectName(QStringLiteral("Zoom"));
    Zoom->setGeometry(9, 9, 207, 207);
    Zoom->ZoomLevel = 25;
    Zoom->Crosshair = true;
    Zoom->CrosshairColor = clRed;

    RadioGroup = new QGroupBox(QStringLiteral("Zoom"), Panel);
    RadioGroup->setObjectName(QStringLiteral("RadioGroup"));
    RadioGroup->setGeometry(8, 224, 209, 41);
    auto *grille = new QGridLayout(RadioGroup);
    grille->setContentsMargins(4, 0, 0, 2);
    grille->setHorizontalSpacing(0);
    // Five columns in 209 pixels: the mark close to its caption, as the
    // radio groups of the class library draw them.
    RadioGroup->setStyleSheet(QStringLiteral("QRadioButton { spacing: 2px; }"));
    RadioGroupItems = new QButtonGroup(this);
    const QStringList items{QStringLiteral("x 2"), QStringLiteral("x 3"), QStringLiteral("x 4"), QStringLiteral("x 5"),
                            QStringLiteral("x 10")};
    for (int i = 0; i < items.size(); ++i) {
        auto *bouton = new QRadioButton(items[i], RadioGroup);
        RadioGroupItems->addButton(bouton, i);
        grille->addWidget(bouton, 0, i);
    }
    SetItemIndex(2);
    connect(RadioGroupItems, &QButtonGroup::idClicked, this, [this] { RadioGroupClick(RadioGroup); });
}
