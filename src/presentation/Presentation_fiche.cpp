// The window description of "Présentation": controls, captions, positions and
// bindings.

#include "presentation/Presentation.h"

#include "commun/FenetreExercice.h"
#include "platform/TImage.h"
#include "platform/TScrollBox.h"
#include "platform/TSpinEdit.h"
#include "presentation/NavigateurLocal.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QVBoxLayout>

TFormPresentation *FormPresentation = nullptr;

void TFormPresentation::CreerFiche()
{
    setObjectName(QStringLiteral("FormPresentation"));
    setWindowTitle(QStringLiteral("Présentation"));
    // MS Sans Serif 11 pixels; where it is missing, a face of like width.
    DonnerLaPolice(*this, {QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans Condensed"),
                           QStringLiteral("DejaVu Sans")});
    FondCouleurBouton(*this);
    setGeometry(223, 155, 696, 471); // the size it takes when the pupil restores it
    setWindowState(Qt::WindowMaximized);

    CreerMenus();

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setDocumentMode(false);
    setCentralWidget(PageControl1);
    CreerPageDescription();
    CreerPageDessin();
    PageControl1->setCurrentWidget(TabSheetPlan);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });

    OpenDialog.Filter = QStringLiteral("Fichier Kinovel (*.sch)|*.sch");
}

void TFormPresentation::CreerMenus()
{
    BarreDansLaFenetre(menuBar());
    MenuFichier = menuBar()->addMenu(QStringLiteral("Fichier"));
    MenuFichier->setObjectName(QStringLiteral("MenuFichier"));
    MenuOuvrir = MenuFichier->addAction(QStringLiteral("Ouvrir une présentation d'un mécanisme"));
    MenuOuvrir->setObjectName(QStringLiteral("MenuOuvrir"));
    MenuFermer = MenuFichier->addAction(QStringLiteral("Fermer"));
    MenuFermer->setObjectName(QStringLiteral("MenuFermer"));
    MenuPdf = menuBar()->addAction(QStringLiteral("Ouvrir le pdf pour imprimer le plan"));
    MenuPdf->setObjectName(QStringLiteral("MenuPdf"));
    // Hidden until an accepted opening names the folder of its "plan.pdf".
    MenuPdf->setVisible(false);

    connect(MenuOuvrir, &QAction::triggered, this, [this] { MenuOuvrirClick(); });
    connect(MenuFermer, &QAction::triggered, this, [this] { MenuFermerClick(); });
    connect(MenuPdf, &QAction::triggered, this, [this] { MenuPdfClick(); });
}

void TFormPresentation::CreerPageDescription()
{
    TabSheet1 = new QWidget(PageControl1);
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto *disposition = new QVBoxLayout(TabSheet1);
    disposition->setContentsMargins(0, 0, 0, 0);
    WebBrowser1 = new NavigateurLocal(TabSheet1);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    disposition->addWidget(WebBrowser1);
    PageControl1->addTab(TabSheet1, QStringLiteral("Description"));
}

void TFormPresentation::CreerPageDessin()
{
    TabSheetPlan = new QWidget(PageControl1); // the window's font from the start
    TabSheetPlan->setObjectName(QStringLiteral("TabSheetPlan"));
    auto *disposition = new QVBoxLayout(TabSheetPlan);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);

    Panel1 = new QWidget(TabSheetPlan);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(49);
    disposition->addWidget(Panel1);
    Label1 = new QLabel(QStringLiteral("Cliquer sur le numéro des pièces pour avoir des informations sur celle-ci."),
                        Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(5, 5);
    Label1->adjustSize();
    Label2 = new QLabel(QStringLiteral("Durée de l'affichage des informations des pièces (en secondes)"), Panel1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(5, 23, 300, 22);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SpinEdit = new TSpinEdit(Panel1);
    SpinEdit->setObjectName(QStringLiteral("SpinEdit"));
    // The caption is 300 pixels wide in its own face; a wider face here widens it
    // rather than cutting it, and the spin edit keeps its place beside it.
    Label2->resize(qMax(300, Label2->sizeHint().width()), 22);
    SpinEdit->setGeometry(Label2->x() + Label2->width() + 5, 23, 40, 22);
    SpinEdit->SetMinValue(0);
    SpinEdit->SetMaxValue(10);
    SpinEdit->SetValue(3);
    connect(SpinEdit, &TSpinEdit::Change, this, [this] { SpinEditChange(); });

    ScrollBox = new TScrollBox(TabSheetPlan);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    // A click on the drawing leaves the focus where it is: a display time typed
    // above the maximum holds until the pupil leaves the spin edit, not until the
    // first click on a part.
    ScrollBox->setFocusPolicy(Qt::NoFocus);
    disposition->addWidget(ScrollBox, 1);
    connect(ScrollBox, &TScrollBox::MouseMove, this,
            [this](Qt::KeyboardModifiers touches, int X, int Y) { ScrollBoxMouseMove(touches, X, Y); });
    // The drawing keeps its place as the box takes its size on its page.
    connect(ScrollBox, &TScrollBox::Resize, this, [this] { FormResize(); });

    ImageTrame = new TImage(ScrollBox->Client());
    ImageTrame->setObjectName(QStringLiteral("ImageTrame"));
    ImageTrame->move(8, 8);
    ImageTrame->SetAutoSize(true);
    ImageTrame->hide();
    ImagePlan = new TImage(ScrollBox->Client());
    ImagePlan->setObjectName(QStringLiteral("ImagePlan"));
    ImagePlan->move(16, 16);
    ImagePlan->SetAutoSize(true);
    connect(ImagePlan, &TImage::MouseDown, this,
            [this](Qt::MouseButton bouton, Qt::KeyboardModifiers touches, int X, int Y) {
                ImagePlanMouseDown(bouton, touches, X, Y);
            });
    connect(ImagePlan, &TImage::MouseUp, this,
            [this](Qt::MouseButton bouton, Qt::KeyboardModifiers touches, int X, int Y) {
                ImagePlanMouseUp(bouton, touches, X, Y);
            });

    PageControl1->addTab(TabSheetPlan, QStringLiteral("Dessin technique"));
}
