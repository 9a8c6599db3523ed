// The window description of the colouring window: controls, places, captions,
// bindings.

#include "colouring/Coloriage.h"

#include "colouring/CouleurListBox.h"
#include "commun/FenetreExercice.h"
#include "platform/TImage.h"
#include "platform/TScrollBox.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>

namespace {

constexpr int LargeurPanel = 193;

QLabel *panneauEtat(QStatusBar *barre, const QString &texte, int largeur)
{
    auto *panneau = new QLabel(texte, barre);
    panneau->setAlignment(Qt::AlignCenter);
    panneau->setFixedWidth(largeur);
    panneau->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    barre->addWidget(panneau);
    return panneau;
}

TImage *image(QWidget *parent, int position)
{
    auto *i = new TImage(parent);
    i->SetBounds(position, position, 105, 105);
    i->SetAutoSize(true);
    return i;
}

} // namespace

void TFormColoriage::CreerFiche()
{
    setObjectName(QStringLiteral("FormColoriage"));
    setWindowTitle(QStringLiteral("FormColoriage"));
    // A sizeable window's title bar: without the maximise button a window manager
    // refuses the maximised state it is shown in.
    setWindowFlag(Qt::WindowMinMaxButtonsHint);
    DonnerLaPolice(*this, {QStringLiteral("Tahoma")});
    FondCouleurBouton(*this);
    setAutoFillBackground(true);
    // Moves over the window itself reach the hover, as the drawing's do.
    setMouseTracking(true);

    MainMenu = BarreDansLaFenetre(new QMenuBar(this));
    MenuFichier = MainMenu->addMenu(QStringLiteral("Fichier"));
    MenuOuvrir = MenuFichier->addAction(QStringLiteral("Ouvrir un exercice"));
    MenuFermer = MenuFichier->addAction(QStringLiteral("Fermer"));
    MenuOutils = MainMenu->addMenu(QStringLiteral("Outils"));
    MenuPdf = MenuOutils->addAction(QStringLiteral("Afficher le plan au format pdf"));
    MenuZoom = MenuOutils->addAction(QStringLiteral("Afficher/Masquer la fenetre de Zoom"));
    MenuOutils->addSeparator();
    MenuPrevisualisation = MenuOutils->addAction(QStringLiteral("Prévisualisation"));
    // Qt inverts the tick of a checkable entry when it is clicked, before its
    // handler runs; the handler then follows the tick.
    MenuPrevisualisation->setCheckable(true);
    MenuEnregistrerImage = MenuOutils->addAction(QStringLiteral("Enregistrer le plan colorié"));
    MenuVerification = MainMenu->addAction(QStringLiteral("Vérifier le coloriage"));
    MenuAide = MainMenu->addAction(QStringLiteral("Aide"));

    Panel = new QWidget(this);
    Panel->setObjectName(QStringLiteral("Panel"));
    LabelBilan = new QLabel(QStringLiteral("LabelBilan"), Panel);
    LabelBilan->move(8, 8);
    LabelBilan->resize(177, 14);
    CouleurListBox = new TCouleurListBox(Panel);
    CouleurListBox->setGeometry(8, 24, 177, 97);

    ScrollBox = new TScrollBox(this);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    // From bottom to top: the key picture (never shown), the coloured copy, the
    // hover layer and the drawing; the two upper ones let their white show through.
    ImageTrame = image(ScrollBox->Client(), 8);
    ImageTrame->hide();
    ImageZone = image(ScrollBox->Client(), 16);
    ImagePrevisualisation = image(ScrollBox->Client(), 24);
    ImagePrevisualisation->SetTransparent(true);
    ImagePlan = image(ScrollBox->Client(), 32);
    ImagePlan->SetTransparent(true);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    panneauEtat(StatusBar1, QStringLiteral("Clique gauche : Colorier"), 150);
    panneauEtat(StatusBar1, QStringLiteral("Clique droit : Vérifier"), 150);
    panneauEtat(StatusBar1, QStringLiteral("Molette : Changer pièce"), 150);
    panneauEtat(StatusBar1, QString(), 50);

    OpenDialog.Filter = QStringLiteral("Fichier Kinovel (*.sch)|*.sch");
    SavePictureDialog.DefaultExt = QStringLiteral("jpg");
    SavePictureDialog.FilterIndex = 0;
    // The two formats the drawing is written in, as its name says.
    SavePictureDialog.Filter = QStringLiteral("Image JPEG (*.jpg)|*.jpg|Image BMP (*.bmp)|*.bmp");
    SavePictureDialog.Options = ofOverwritePrompt | ofHideReadOnly | ofEnableSizing;

    connect(MenuOuvrir, &QAction::triggered, this, &TFormColoriage::MenuOuvrirClick);
    connect(MenuFermer, &QAction::triggered, this, &TFormColoriage::MenuFermerClick);
    connect(MenuPdf, &QAction::triggered, this, &TFormColoriage::MenuPdfClick);
    connect(MenuZoom, &QAction::triggered, this, &TFormColoriage::MenuZoomClick);
    connect(MenuPrevisualisation, &QAction::triggered, this, &TFormColoriage::MenuPrevisualisationClick);
    connect(MenuEnregistrerImage, &QAction::triggered, this, &TFormColoriage::MenuEnregistrerImageClick);
    connect(MenuVerification, &QAction::triggered, this, &TFormColoriage::MenuVerificationClick);
    connect(MenuAide, &QAction::triggered, this, &TFormColoriage::MenuAideClick);

    LierImagePlanMouseDown();
    connect(ImagePlan, &TImage::MouseMove, this,
            [this](Qt::KeyboardModifiers s, int x, int y) { ImagePlanMouseMove(ImagePlan, s, x, y); });
    connect(ScrollBox, &TScrollBox::MouseDown, this, [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
        ImagePlanMouseDown(ScrollBox, b, s, x, y);
    });
    connect(ScrollBox, &TScrollBox::Resize, this, &TFormColoriage::FormResize);
    connect(CouleurListBox, &TCouleurListBox::OnMouseUp, this, &TFormColoriage::CouleurListBoxMouseUp);
    connect(CouleurListBox, &TCouleurListBox::OnCouleurChange, this, &TFormColoriage::CouleurListBoxCouleurChange);
    // The wheel belongs to the window wherever the pointer is, the list included.
    CouleurListBox->viewport()->installEventFilter(this);

    resize(870, 765);
    PlacerControles();
    setWindowState(Qt::WindowMaximized);
}

void TFormColoriage::LierImagePlanMouseDown()
{
    m_imagePlanMouseDown = connect(ImagePlan, &TImage::MouseDown, this,
                                   [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
                                       ImagePlanMouseDown(ImagePlan, b, s, x, y);
                                   });
}

void TFormColoriage::PlacerControles()
{
    // Menu on top, status bar at the bottom, the panel aligned to the left and the
    // scroll box filling the rest.
    const int hMenu = MainMenu->sizeHint().height();
    const int hEtat = StatusBar1->sizeHint().height();
    MainMenu->setGeometry(0, 0, width(), hMenu);
    StatusBar1->setGeometry(0, height() - hEtat, width(), hEtat);
    const int hCentre = qMax(0, height() - hMenu - hEtat);
    Panel->setGeometry(0, hMenu, LargeurPanel, hCentre);
    ScrollBox->setGeometry(LargeurPanel, hMenu, qMax(0, width() - LargeurPanel), hCentre);
}
