// The window description of "Schéma Cinématique": controls, places, captions,
// bindings. The class buttons and the joint symbols are made by the window's
// own routines (SchemaCinematique_Ce.cpp, SchemaCinematique_Liaison.cpp).

#include "diagram/SchemaCinematique.h"

#include "commun/FenetreExercice.h"
#include "diagram/ImagesSchema.h"
#include "platform/TImage.h"
#include "platform/TScrollBox.h"
#include "platform/TSpeedButton.h"

#include <QMenuBar>

namespace {

constexpr int HauteurPanel = 41;
// The scroll box's size in the description, before the window is first shown.
constexpr int LargeurBoite = 456;
constexpr int HauteurBoite = 201;

TSpeedButton *boutonOutil(QWidget *panel, int left, const QImage &glyphe)
{
    auto *b = new TSpeedButton(panel);
    b->setGeometry(left, 8, 24, 24);
    b->SetGroupIndex(2);
    b->SetAllowAllUp(true);
    b->SetGlyph(glyphe);
    return b;
}

} // namespace

void TFormSchemaCinematique::CreerFiche()
{
    setWindowTitle(QStringLiteral("Schéma Cinématique"));
    // A sizeable window's title bar: without the maximise button a window manager
    // refuses the maximised state it is shown in.
    setWindowFlag(Qt::WindowMinMaxButtonsHint);
    DonnerLaPolice(*this, {QStringLiteral("Tahoma")});
    // The window's colour is the button face, the colour that the faded paper
    // of the background and the stroke layer's ground take.
    FondCouleurBouton(*this);
    setAutoFillBackground(true);

    MenuPrincipal = BarreDansLaFenetre(new QMenuBar(this));
    MenuFichier = MenuPrincipal->addMenu(QStringLiteral("Fichier"));
    MenuOuvrir = MenuFichier->addAction(QStringLiteral("Ouvrir"));
    MenuFichier->addSeparator();
    MenuFermer = MenuFichier->addAction(QStringLiteral("Fermer"));
    MenuOutils = MenuPrincipal->addMenu(QStringLiteral("Outils"));
    MenuTrame = MenuOutils->addAction(QStringLiteral("Afficher/Masquer la trame"));
    MenuTrame->setCheckable(true);
    MenuTrame->setChecked(false);
    MenuOutils->addSeparator();
    MenuEnregistrer = MenuOutils->addAction(QStringLiteral("Enregistrer le schema cinématique"));
    MenuPdf = MenuOutils->addAction(QStringLiteral("Afficher le plan au format Pdf"));
    // Hidden until an accepted opening names an exercise folder: before it, the
    // entry would ask for a "plan.pdf" without any folder.
    MenuPdf->setVisible(false);

    Panel = new QWidget(this);
    SpeedBoutonTrait = boutonOutil(Panel, 8, GlypheTrait());
    SpeedBoutonSpline = boutonOutil(Panel, 40, GlypheSpline());
    SpeedBoutonGomme = boutonOutil(Panel, 72, GlypheGomme());
    SpeedBoutonEffacer = boutonOutil(Panel, 104, GlypheEffacer());

    ScrollBox = new TScrollBox(this);
    // The drawing area in the window's colour too, so that the faded paper blends in.
    QPalette paletteBoite = ScrollBox->palette();
    paletteBoite.setColor(QPalette::Window, versQColor(clBtnFace));
    paletteBoite.setColor(QPalette::Base, versQColor(clBtnFace));
    ScrollBox->setPalette(paletteBoite);
    ImageFond = new TImage(ScrollBox->Client());
    ImageFond->SetBounds(8, 8, 105, 105);
    ImageFond->SetAutoSize(true);
    ImageSelection = new TImage(ScrollBox->Client());
    ImageSelection->SetBounds(16, 16, 75, 75);
    ImageSelection->SetAutoSize(true);
    ImageSelection->SetTransparent(true);
    ImageSelection->SetPicture(ImageCadreSelection());

    OpenDialog.Filter = QStringLiteral(
        "Graphe de liaisons (*.gdl)|*.gdl|Kinovel (*.sch)|*.sch|Tous (*.gdl et *.sch)|*.gdl; *.sch;");
    OpenDialog.FilterIndex = 3;
    SavePictureDialog.DefaultExt = QStringLiteral("bmp");
    SavePictureDialog.Filter = QStringLiteral("Bitmaps (*.bmp)|*.bmp");
    SavePictureDialog.Options = ofOverwritePrompt | ofHideReadOnly | ofEnableSizing;

    connect(MenuOuvrir, &QAction::triggered, this, &TFormSchemaCinematique::MenuOuvrirClick);
    connect(MenuFermer, &QAction::triggered, this, &TFormSchemaCinematique::MenuFermerClick);
    connect(MenuTrame, &QAction::triggered, this, &TFormSchemaCinematique::MenuTrameClick);
    connect(MenuEnregistrer, &QAction::triggered, this, &TFormSchemaCinematique::MenuEnregistrerClick);
    connect(MenuPdf, &QAction::triggered, this, &TFormSchemaCinematique::MenuPdfClick);
    for (TSpeedButton *b : {SpeedBoutonTrait, SpeedBoutonSpline, SpeedBoutonGomme, SpeedBoutonEffacer})
        connect(b, &TSpeedButton::Click, this, [this, b] { DessinSpeedButtonClick(b); });
    connect(ScrollBox, &TScrollBox::Resize, this, &TFormSchemaCinematique::ScrollBoxResize);
    connect(ImageFond, &TImage::MouseDown, this, [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
        ImageFondMouseDown(ImageFond, b, s, x, y);
    });
    connect(ImageFond, &TImage::MouseMove, this,
            [this](Qt::KeyboardModifiers s, int x, int y) { ImageFondMouseMove(ImageFond, s, x, y); });
    connect(ImageFond, &TImage::MouseUp, this, [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
        ImageFondMouseUp(ImageFond, b, s, x, y);
    });

    // The described size: the scroll box 456 × 201 below the menu and the tool panel.
    resize(LargeurBoite, MenuPrincipal->sizeHint().height() + HauteurPanel + HauteurBoite);
    PlacerControles();
    setWindowState(Qt::WindowMaximized);
}

void TFormSchemaCinematique::PlacerControles()
{
    // Menu on top, the tool panel aligned below it, the scroll box filling the rest.
    const int hMenu = MenuPrincipal->sizeHint().height();
    MenuPrincipal->setGeometry(0, 0, width(), hMenu);
    Panel->setGeometry(0, hMenu, width(), HauteurPanel);
    ScrollBox->setGeometry(0, hMenu + HauteurPanel, width(), qMax(0, height() - hMenu - HauteurPanel));
}
