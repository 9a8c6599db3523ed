// The window description of Jointara's window.
#include "joints/Aide.h"

#include "commun/FenetreExercice.h"
#include "joints/LecteurClip.h"
#include "platform/Couleur.h"
#include "platform/Menus.h"
#include "platform/TBitBtn.h"
#include "platform/TImage.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRadioButton>

namespace {

TPanel *cellule(QWidget *parent, const char *nom, int x, int y, const QString &legende, TColor couleur)
{
    auto *panel = new TPanel(parent);
    panel->setObjectName(QLatin1String(nom));
    panel->setGeometry(x, y, 41, 41);
    panel->SetCaption(legende);
    panel->SetColor(versQColor(couleur));
    return panel;
}

TImage *image(QWidget *parent, const char *nom, int x, int y, bool transparent)
{
    auto *i = new TImage(parent);
    i->setObjectName(QLatin1String(nom));
    i->setGeometry(x, y, 144, 144);
    i->SetAutoSize(true);
    i->SetTransparent(transparent);
    return i;
}

QFrame *biseau(QWidget *parent, int x, int y, int l, int h)
{
    auto *b = new QFrame(parent);
    b->setFrameShape(QFrame::Box);
    b->setFrameShadow(QFrame::Sunken);
    b->setGeometry(x, y, l, h);
    return b;
}

} // namespace

void TFormAide::CreerFiche()
{
    setObjectName(QStringLiteral("FormAide"));
    setWindowTitle(QStringLiteral("Jointara : C'est quelle liaison ?"));
    // MS Sans Serif 8 points is 11 pixels; where it is missing, a face of like width.
    DonnerLaPolice(*this, {QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans Condensed"),
                           QStringLiteral("DejaVu Sans")});

    auto *client = new QWidget(this);
    client->setFixedSize(953, 345);
    client->setAutoFillBackground(true);
    client->setBackgroundRole(QPalette::Button);
    setCentralWidget(client);

    PanelFond = new QFrame(client);
    PanelFond->setObjectName(QStringLiteral("PanelFond"));
    PanelFond->setFrameShape(QFrame::Panel);
    PanelFond->setFrameShadow(QFrame::Raised);
    PanelFond->setGeometry(0, 0, 136, 345);

    PanelTableau = new QFrame(PanelFond);
    PanelTableau->setObjectName(QStringLiteral("PanelTableau"));
    PanelTableau->setGeometry(8, 8, 121, 161);
    PanelDl = cellule(PanelTableau, "PanelDl", 0, 0, QString(), clMoneyGreen);
    PanelT = cellule(PanelTableau, "PanelT", 40, 0, QStringLiteral("T"), clSkyBlue);
    PanelR = cellule(PanelTableau, "PanelR", 80, 0, QStringLiteral("R"), clSkyBlue);
    PanelX = cellule(PanelTableau, "PanelX", 0, 40, QStringLiteral("X"), clSkyBlue);
    PanelY = cellule(PanelTableau, "PanelY", 0, 80, QStringLiteral("Y"), clSkyBlue);
    PanelZ = cellule(PanelTableau, "PanelZ", 0, 120, QStringLiteral("Z"), clSkyBlue);

    auto bouton = [this](const char *nom, int x, int y) {
        auto *b = new TBitBtn(PanelTableau);
        b->setObjectName(QLatin1String(nom));
        b->setGeometry(x, y, 41, 41);
        b->setCursor(Qt::PointingHandCursor);
        b->setFocusPolicy(Qt::TabFocus);
        connect(b, &TBitBtn::Click, this, [this, b] { BoutonEdition(b); });
        return b;
    };
    BoutonTx = bouton("BoutonTx", 40, 40);
    BoutonTy = bouton("BoutonTy", 40, 80);
    BoutonTz = bouton("BoutonTz", 40, 120);
    BoutonRx = bouton("BoutonRx", 80, 40);
    BoutonRy = bouton("BoutonRy", 80, 80);
    BoutonRz = bouton("BoutonRz", 80, 120);

    auto etiquette = [this](const char *nom, int x, int y) {
        auto *l = new QLabel(PanelFond);
        l->setObjectName(QLatin1String(nom));
        l->move(x, y);
        l->setVisible(false);
        return l;
    };
    LabelLiaison = etiquette("LabelLiaison", 8, 176);
    LabelAxe = etiquette("LabelAxe", 16, 192);
    LabelNormale = etiquette("LabelNormale", 16, 192);
    LabelArete = etiquette("LabelArete", 16, 208);

    RadioGroupVideo = new QGroupBox(QStringLiteral("Animation"), PanelFond);
    RadioGroupVideo->setObjectName(QStringLiteral("RadioGroupVideo"));
    RadioGroupVideo->setGeometry(7, 256, 122, 82);
    auto *grille = new QGridLayout(RadioGroupVideo);
    grille->setContentsMargins(8, 4, 4, 4);
    grille->setVerticalSpacing(0);
    m_groupeItems = new QButtonGroup(this);
    static const char *const items[6] = {"Tx", "Ty", "Tz", "Rx", "Ry", "Rz"};
    for (int i = 0; i < 6; ++i) {
        auto *r = new QRadioButton(QLatin1String(items[i]), RadioGroupVideo);
        r->setObjectName(QStringLiteral("Item%1").arg(QLatin1String(items[i])));
        grille->addWidget(r, i % 3, i / 3);
        m_groupeItems->addButton(r, i);
        m_items[size_t(i)] = r;
    }
    connect(m_groupeItems, &QButtonGroup::idClicked, this, [this](int) { RadioGroupVideoClick(RadioGroupVideo); });

    Panel1 = new QFrame(client);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    Panel1->setGeometry(136, 0, 817, 345);
    biseau(Panel1, 9, 9, 464, 161);
    biseau(Panel1, 9, 177, 465, 161);
    Image3d1 = image(Panel1, "Image3d1", 17, 17, false);
    Image2d1 = image(Panel1, "Image2d1", 17, 185, false);
    Image2d2 = image(Panel1, "Image2d2", 169, 185, false);
    Image2d3 = image(Panel1, "Image2d3", 321, 185, false);
    // In front of the pictures.
    Repere3d1 = image(Panel1, "Repere3d1", 17, 17, true);
    Repere2d1 = image(Panel1, "Repere2d1", 17, 185, true);
    Repere2d2 = image(Panel1, "Repere2d2", 169, 185, true);
    Repere2d3 = image(Panel1, "Repere2d3", 321, 185, true);

    PanelVideo = new TPanelVideo(Panel1);
    PanelVideo->setObjectName(QStringLiteral("PanelVideo"));
    PanelVideo->setGeometry(481, 9, 328, 328);
    PanelVideo->SetColor(versQColor(clBtnFace));

    MediaPlayer1 = new TMediaPlayer(this);
    MediaPlayer1->setObjectName(QStringLiteral("MediaPlayer1"));
    MediaPlayer1->Display = PanelVideo;

    QMenuBar *barre = BarreDansLaFenetre(menuBar());
    MenuFichier = barre->addMenu(QStringLiteral("Fichier"));
    MenuFichier->setObjectName(QStringLiteral("MenuFichier"));
    MenuQuitter = CommandeMenu(MenuFichier, "MenuQuitter", QStringLiteral("Quitter"));
    connect(MenuQuitter, &QAction::triggered, this, [this] { MenuQuitterClick(MenuQuitter); });

    MenuOutils = barre->addMenu(QStringLiteral("Outils"));
    MenuOutils->setObjectName(QStringLiteral("MenuOutils"));
    MenuInitialiser = CommandeMenu(MenuOutils, "MenuInitialiser",
                                   QStringLiteral(" Initialiser le tableau des degrès de liberté"));
    MenuReperes = CommandeMenu(MenuOutils, "MenuReperes", QStringLiteral("Afficher les repères"));
    MenuReperes->setCheckable(true);
    MenuReperes->setChecked(true);
    // The check mark is the window's to change, in MenuReperesClick.
    connect(MenuReperes, &QAction::triggered, this, [this] {
        MenuReperes->setChecked(!MenuReperes->isChecked());
        MenuReperesClick(MenuReperes);
    });

    MenuAide = barre->addMenu(QStringLiteral("Aide"));
    MenuAide->setObjectName(QStringLiteral("MenuAide"));
    MenuLien = CommandeMenu(MenuAide, "MenuLien", QStringLiteral("Lien avec le site internet"));
    MenuApropos = CommandeMenu(MenuAide, "MenuApropos", QStringLiteral("A propos"));
    connect(MenuLien, &QAction::triggered, this, [this] { MenuLienClick(MenuLien); });
    connect(MenuApropos, &QAction::triggered, this, [this] { MenuAproposClick(MenuApropos); });

    // Sized to its contents, centred on the screen.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}
