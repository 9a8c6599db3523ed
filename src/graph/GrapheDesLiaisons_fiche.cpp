// The window description of "Graphe Des Liaisons": controls, captions,
// positions and bindings.

#include "graph/GrapheDesLiaisons.h"

#include "commun/FenetreExercice.h"
#include "platform/Bitmap.h"
#include "platform/FenetreMaximisee.h"
#include "platform/TImage.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// The width of the right-hand panel.
constexpr int LargeurPanel = 282;

QPushButton *bouton(QWidget *parent, const QString &legende, int left, int top, int w, int h)
{
    auto *b = new QPushButton(legende, parent);
    b->setGeometry(left, top, w, h);
    return b;
}

QLabel *etiquette(QWidget *parent, const QString &texte, int left, int top)
{
    auto *l = new QLabel(texte, parent);
    l->move(left, top);
    l->adjustSize();
    return l;
}

QFrame *panneau(QWidget *parent, int left, int top, int w, int h)
{
    auto *p = new QFrame(parent);
    p->setFrameStyle(QFrame::Panel | QFrame::Raised);
    p->setLineWidth(1);
    p->setGeometry(left, top, w, h);
    return p;
}

// The joint-type panel: the types offered in rows of three cells, the buttons
// "Aide" and "Permuter" in the cell after the last type, and the panel as tall as
// its rows; the panels below it follow it down.
constexpr int ColonnesTypes = 3;
constexpr int MargeCellules = 8;
constexpr int PasCellules = 80; // a 75-pixel picture and its gap
constexpr int CoteImageLiaison = 75;
constexpr int RangsTypes = (NbrTypesOfferts + 1 + ColonnesTypes - 1) / ColonnesTypes; // the buttons' cell too
constexpr int HauteurPanelTypes = MargeCellules + PasCellules * RangsTypes + 1;
constexpr int EcartPanneaux = 7;

// The top-left corner of cell `rang` (0 the first type's) of the joint-type panel.
QPoint celluleType(int rang)
{
    return {MargeCellules + PasCellules * (rang % ColonnesTypes), MargeCellules + PasCellules * (rang / ColonnesTypes)};
}

// Where the control below `w` in the joint panel starts.
int sous(const QWidget *w)
{
    return w->y() + w->height() + EcartPanneaux;
}

// The bâti mark, 25 x 21: black lines on white (a stem, a ground line, hatching).
QImage MarqueBati()
{
    QImage image = NouveauBitmap(25, 21);
    const QRgb noir = qRgb(0, 0, 0);
    for (int y = 3; y <= 11; ++y)
        image.setPixel(12, y, noir);
    for (int x = 3; x <= 21; ++x)
        image.setPixel(x, 12, noir);
    for (int x = 3; x <= 21; x += 3)
        image.setPixel(x, 13, noir);
    for (int y = 14; y <= 15; ++y)
        for (int x = 4; x <= 19; x += 3)
            image.setPixel(x, y, noir);
    for (int y = 16; y <= 17; ++y)
        for (int x = 5; x <= 20; x += 3)
            image.setPixel(x, y, noir);
    return image;
}

} // namespace

void TFormGrapheDesLiaisons::CreerFiche()
{
    setWindowTitle(QStringLiteral("Graphe Des Liaisons"));
    // Tahoma 8 points is 11 pixels; where it is missing, a face of like width.
    DonnerLaPolice(*this, {QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                           QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    resize(1024, 740);                   // the size it takes when the pupil restores it
    setWindowState(Qt::WindowMaximized); // after resize(), which would clear it

    CreerMenus();

    auto *centre = new QWidget(this);
    auto *vertical = new QVBoxLayout(centre);
    vertical->setContentsMargins(0, 0, 0, 0);
    vertical->setSpacing(0);
    auto *horizontal = new QHBoxLayout;
    horizontal->setContentsMargins(0, 0, 0, 0);
    horizontal->setSpacing(0);
    vertical->addLayout(horizontal, 1);
    setCentralWidget(centre);

    // The drawing area; its client area grows with the pictures placed in it.
    ScrollBox = new QScrollArea(centre);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBox->setWidgetResizable(false);
    ScrollBox->viewport()->installEventFilter(this);
    ScrollBox->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    ClientScrollBox = new QWidget;
    ClientScrollBox->setObjectName(QStringLiteral("ClientScrollBox"));
    ClientScrollBox->installEventFilter(this);
    ScrollBox->setWidget(ClientScrollBox);
    horizontal->addWidget(ScrollBox, 1);

    // The link drawing, under everything else in the area.
    ImageFond = new TImage(ClientScrollBox);
    ImageFond->setObjectName(QStringLiteral("ImageFond"));
    ImageFond->SetBounds(0, 0, ClientScrollBox->width(), ClientScrollBox->height());

    ImageBati = new TImage(ClientScrollBox);
    ImageBati->setObjectName(QStringLiteral("ImageBati"));
    ImageBati->SetTransparent(true);
    ImageBati->SetPicture(MarqueBati());
    ImageBati->SetBounds(0, 0, 25, 21);
    ImageBati->hide();

    PanelStatusBar = new QFrame(ClientScrollBox);
    PanelStatusBar->setObjectName(QStringLiteral("PanelStatusBar"));
    PanelStatusBar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PanelStatusBar->setAutoFillBackground(true);
    PanelStatusBar->setGeometry(8, 8, 25, 25);

    // The right-hand panel: the five buttons, then the joint panel. In a window
    // shorter than the panel (a small laptop or a projector), it scrolls
    // vertically, so that every control of the joint panel stays in reach.
    DefilementPanel = new QScrollArea(centre);
    DefilementPanel->setObjectName(QStringLiteral("DefilementPanel"));
    DefilementPanel->setFrameStyle(QFrame::NoFrame);
    DefilementPanel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DefilementPanel->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    DefilementPanel->setWidgetResizable(true);
    DefilementPanel->setFixedWidth(LargeurPanel);
    DefilementPanel->installEventFilter(this);
    Panel = new QWidget;
    Panel->setObjectName(QStringLiteral("Panel"));
    Panel->setFixedWidth(LargeurPanel);
    DefilementPanel->setWidget(Panel);
    horizontal->addWidget(DefilementPanel);

    BoutonCreer = bouton(Panel, QStringLiteral("Créer liaison"), 8, 8, 81, 25);
    BoutonEditer = bouton(Panel, QStringLiteral("Editer liaison"), 96, 8, 89, 25);
    BoutonDetruire = bouton(Panel, QStringLiteral("Détruire liaison"), 192, 8, 81, 25);
    BoutonHyperstatisme = bouton(Panel, QStringLiteral("Calculer l'hyperstatisme"), 8, 40, 177, 25);
    BoutonBati = bouton(Panel, QStringLiteral("Définir bâti"), 192, 40, 81, 25);
    connect(BoutonCreer, &QPushButton::clicked, this, [this] { BoutonCreerClick(); });
    connect(BoutonEditer, &QPushButton::clicked, this, [this] { BoutonEditerClick(); });
    connect(BoutonDetruire, &QPushButton::clicked, this, [this] { BoutonDetruireClick(); });
    connect(BoutonHyperstatisme, &QPushButton::clicked, this, [this] { BoutonHyperstatismeClick(); });
    connect(BoutonBati, &QPushButton::clicked, this, [this] { BoutonBatiClick(); });

    CreerPanneauLiaison();

    // The status bar: the swatch's panel, the class under the mouse, an empty one.
    StatusBar = new QWidget(centre);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setFixedHeight(19);
    auto *panel0 = new QFrame(StatusBar);
    panel0->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel0->setGeometry(0, 0, 19, 19);
    StatusPanel1 = new QLabel(StatusBar);
    StatusPanel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StatusPanel1->setGeometry(19, 0, 350, 19);
    StatusPanel2 = new QLabel(StatusBar);
    StatusPanel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StatusPanel2->setGeometry(369, 0, 350, 19);
    vertical->addWidget(StatusBar);

    // Dialogs.
    ColorDialog.Color = clGray;
    ColorDialog.CustomColors = {0x808080, 0x0000FF, 0x008000, 0xFF8000, clNone, clNone, clNone, clNone,
                                0x000000, 0x000000, clNone,   clNone,   clNone, clNone, clNone, clNone};
    OpenDialog.Filter = QStringLiteral("Graphe de liaisons (*.gdl)|*.gdl|Kinovel (*.sch)|*.sch|"
                                       "Tous (*.gdl et *.sch)|*.gdl; *.sch;");
    OpenDialog.FilterIndex = 3;
    OpenDialog.Options = ofHideReadOnly | ofEnableSizing;
    SaveDialog.Filter = QStringLiteral("Graphe de liaisons (*.gdl)|*.gdl");
    SaveDialog.DefaultExt = QStringLiteral("gdl");
    SaveDialog.Options = ofOverwritePrompt | ofHideReadOnly | ofEnableSizing;
}

void TFormGrapheDesLiaisons::CreerMenus()
{
    MenuFichier = menuBar()->addMenu(QStringLiteral("Fichier"));
    MenuNouveau = MenuFichier->addAction(QStringLiteral("Nouveau"));
    MenuOuvrir = MenuFichier->addAction(QStringLiteral("Ouvrir"));
    MenuEnregistrer = MenuFichier->addAction(QStringLiteral("Enregistrer"));
    MenuFichier->addSeparator();
    MenuFermer = MenuFichier->addAction(QStringLiteral("Fermer"));
    MenuOutils = menuBar()->addMenu(QStringLiteral("Outils"));
    MenuPdf = MenuOutils->addAction(QStringLiteral("Afficher le plan au format pdf"));
    MenuSchema = menuBar()->addAction(QStringLiteral("Faire le schema cinematique à partir de ce graphe des liaisons"));

    connect(MenuNouveau, &QAction::triggered, this, [this] { MenuNouveauClick(); });
    connect(MenuOuvrir, &QAction::triggered, this, [this] { MenuOuvrirClick(); });
    connect(MenuEnregistrer, &QAction::triggered, this, [this] { MenuEnregistrerClick(); });
    connect(MenuFermer, &QAction::triggered, this, [this] { MenuFermerClick(); });
    connect(MenuPdf, &QAction::triggered, this, [this] { MenuPdfClick(); });
    connect(MenuSchema, &QAction::triggered, this, [this] { MenuSchemaClick(); });
}

void TFormGrapheDesLiaisons::CreerPanneauLiaison()
{
    PanelLiaison = panneau(Panel, 8, 72, 265, 0); // as tall as what it holds, below
    PanelLiaison->setObjectName(QStringLiteral("PanelLiaison"));
    Label1 = etiquette(PanelLiaison, QStringLiteral("Liaisons en cours :"), 8, 8);
    LabelLiaison = etiquette(PanelLiaison, QString(), 120, 8);
    LabelLiaison->resize(40, Label1->height());
    Label2 = etiquette(PanelLiaison, QStringLiteral("Classe d'équivalence :"), 8, 24);
    LabelCe1 = etiquette(PanelLiaison, QString(), 120, 24);
    LabelCe1->resize(40, Label2->height());
    Label3 = etiquette(PanelLiaison, QStringLiteral("Classe d'équivalence :"), 8, 40);
    LabelCe2 = etiquette(PanelLiaison, QString(), 120, 40);
    LabelCe2->resize(40, Label3->height());

    PanelLiaison3D = panneau(PanelLiaison, 8, 56, 249, HauteurPanelTypes);
    for (int t = PremierTypeOffert; t <= MaxLiaison3D; ++t) {
        auto *image = new TImage(PanelLiaison3D);
        image->setObjectName(QStringLiteral("ImageLiaison3d_%1").arg(t));
        const QPoint cellule = celluleType(t - PremierTypeOffert);
        image->SetBounds(cellule.x(), cellule.y(), CoteImageLiaison, CoteImageLiaison);
        image->SetTag(t);
        image->setCursor(Qt::PointingHandCursor);
        connect(image, &TImage::Click, this, [this, image] { ImageLiaison3dClick(image); });
        ImageLiaison3d[t] = image;
    }
    const QPoint boutons = celluleType(NbrTypesOfferts);
    BoutonAide = bouton(PanelLiaison3D, QStringLiteral("Aide"), boutons.x(), boutons.y() + 16, 75, 25);
    BoutonPermuter = bouton(PanelLiaison3D, QStringLiteral("Permuter"), boutons.x(), boutons.y() + 48, 73, 25);
    connect(BoutonAide, &QPushButton::clicked, this, [this] { BoutonAideClick(); });
    connect(BoutonPermuter, &QPushButton::clicked, this, [this] { BoutonPermuterClick(); });

    PanelLiaison2D = panneau(PanelLiaison, 8, sous(PanelLiaison3D), 249, 105);
    QLabel **etiquettes[] = {&Label_face, &Label_droite, &Label_dessus};
    static_assert(std::size(etiquettes) == MaxLiaison2D, "one caption per plane view");
    for (int v = 1; v <= MaxLiaison2D; ++v) {
        auto *l = new QLabel(QString::fromUtf8(NomsVuesLiaison[v]), PanelLiaison2D);
        l->setGeometry(5 + PasCellules * (v - 1), 5, CoteImageLiaison, 15);
        l->setAlignment(Qt::AlignCenter);
        *etiquettes[v - 1] = l;
        auto *image = new TImage(PanelLiaison2D);
        image->setObjectName(QStringLiteral("ImageLiaison2D_%1").arg(v));
        image->SetBounds(MargeCellules + PasCellules * (v - 1), 24, CoteImageLiaison, CoteImageLiaison);
        image->SetTag(v);
        image->setCursor(Qt::PointingHandCursor);
        connect(image, &TImage::Click, this, [this, image] { ImageLiaison2dClick(image); });
        ImageLiaison2D[v] = image;
    }

    PanelInclineaison = panneau(PanelLiaison, 8, sous(PanelLiaison2D), 249, 57);
    texte = new QLabel(QStringLiteral("Rotation de la liaison"), PanelInclineaison);
    texte->setGeometry(8, 8, 113, 17);
    LabelInclineaison = new QLabel(QStringLiteral("0°"), PanelInclineaison);
    LabelInclineaison->setGeometry(184, 8, 57, 17);
    LabelInclineaison->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TrackBarInclineaison = new QSlider(Qt::Horizontal, PanelInclineaison);
    TrackBarInclineaison->setGeometry(8, 25, 236, 28);
    TrackBarInclineaison->setRange(-180, 180);
    TrackBarInclineaison->setTickInterval(15);
    TrackBarInclineaison->setTickPosition(QSlider::TicksBelow);
    TrackBarInclineaison->setPageStep(15);
    TrackBarInclineaison->setSingleStep(1);
    connect(TrackBarInclineaison, &QSlider::valueChanged, this, [this] { TrackBarInclineaisonChange(); });

    BoutonFermer = bouton(PanelLiaison, QStringLiteral("Fermer"), 8, sous(PanelInclineaison), 75, 25);
    connect(BoutonFermer, &QPushButton::clicked, this, [this] { BoutonFermerClick(); });
    PanelLiaison->resize(PanelLiaison->width(), BoutonFermer->y() + BoutonFermer->height() + 8);

    // The panel is as tall as what it holds, with the margin of its top.
    Panel->setMinimumHeight(PanelLiaison->y() + PanelLiaison->height() + 8);

    PanelLiaison->hide();
}

void TFormGrapheDesLiaisons::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Shown maximised even where no window manager applies that state (or applies
    // it late): the drawing area then has its full size from the first show.
    if (!event->spontaneous())
        PrendreLaTailleMaximisee(*this);
}

bool TFormGrapheDesLiaisons::eventFilter(QObject *objet, QEvent *event)
{
    // The link drawing fills the client area. The area grows to take in the
    // pictures, also between the clearing of the drawing and the links drawn
    // on it (a graph file opened with pictures beyond the view): the picture
    // grows with it, keeping what is drawn, so that no link is cut at the
    // former edge.
    if (objet == ClientScrollBox && event->type() == QEvent::Resize && ImageFond) {
        ImageFond->SetBounds(0, 0, ClientScrollBox->width(), ClientScrollBox->height());
        const QImage &dessin = ImageFond->Picture();
        if (!dessin.isNull() &&
            (dessin.width() < ClientScrollBox->width() || dessin.height() < ClientScrollBox->height())) {
            QImage agrandi = NouveauBitmap(qMax(dessin.width(), ClientScrollBox->width()),
                                           qMax(dessin.height(), ClientScrollBox->height()));
            agrandi.fill(versQColor(clBtnFace));
            QPainter(&agrandi).drawImage(0, 0, dessin);
            ImageFond->SetPicture(agrandi);
        }
    }
    // The client area is never smaller than what the scroll box shows.
    if (ScrollBox && objet == ScrollBox->viewport() && event->type() == QEvent::Resize)
        AjusterZoneDefilement();
    // The panel's scroll bar, when it shows, takes room beside the panel, not
    // over it: the drawing area gives up that width.
    if (DefilementPanel && objet == DefilementPanel && event->type() == QEvent::Resize) {
        const bool court = DefilementPanel->height() < Panel->minimumHeight();
        const int barre = court ? DefilementPanel->verticalScrollBar()->sizeHint().width() : 0;
        DefilementPanel->setFixedWidth(LargeurPanel + barre);
    }
    return QMainWindow::eventFilter(objet, event);
}
