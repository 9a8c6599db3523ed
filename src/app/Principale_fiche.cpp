// The window description of the main window.
#include "app/Principale.h"

#include "app/Scrute.h"
#include "commun/FenetreExercice.h"
#include "commun/FichierExiste.h"
#include "platform/Bitmap.h"
#include "platform/Menus.h"
#include "platform/TImage.h"

#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

void TFormPrincipale::CreerFiche()
{
    setObjectName(QStringLiteral("FormPrincipale"));
    setWindowTitle(QStringLiteral("Du plan technique au schéma cinématique"));

    auto *client = new QWidget(this);
    client->setFixedSize(772, 215);
    client->setAutoFillBackground(true);
    client->setBackgroundRole(QPalette::Button);
    setCentralWidget(client);

    Image = new TImage(client);
    Image->setObjectName(QStringLiteral("Image"));
    Image->setGeometry(0, 0, 772, 215);
    Image->SetAutoSize(true);
    // The banner is built into the program.
    const QString bandeau = QStringLiteral(":/images/bandeau.jpg");
    if (FichierExiste(bandeau, m_dossierProgramme))
        Image->SetPicture(ChargerBitmap(bandeau));

    LabelMecanisme = new QLabel(client);
    LabelMecanisme->setObjectName(QStringLiteral("LabelMecanisme"));
    LabelMecanisme->setGeometry(772 - 340, 0, 340, 215);
    LabelMecanisme->setAlignment(Qt::AlignCenter);
    LabelMecanisme->setWordWrap(true);
    LabelMecanisme->setAttribute(Qt::WA_TranslucentBackground);
    QFont police(QStringLiteral("MS Sans Serif"));
    police.setPixelSize(32);
    police.setBold(true);
    LabelMecanisme->setFont(police);
    QPalette palette = LabelMecanisme->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    LabelMecanisme->setPalette(palette);
    // Over the button-face client area a label would take the button's text colour.
    LabelMecanisme->setForegroundRole(QPalette::WindowText);

    ScruteDossier = new TScruteDossier(this);
    ScruteDossier->setObjectName(QStringLiteral("ScruteDossier"));
    ScruteDossier->Filtre = QStringLiteral("*.sch");
    ScruteDossier->SousDossier = false;
    ScruteDossier->MaxPenetration = 10000;
    ScruteDossier->OnFichier = [this](QObject *Sender, const QString &Nom) { ScruteDossierFichier(Sender, Nom); };

    QMenuBar *barre = BarreDansLaFenetre(menuBar());

    MenuFichier = barre->addMenu(QStringLiteral("Fichier"));
    MenuFichier->setObjectName(QStringLiteral("MenuFichier"));
    MenuQuitter = CommandeMenu(MenuFichier, "MenuQuitter", QStringLiteral("Quitter"));
    connect(MenuQuitter, &QAction::triggered, this, [this] { MenuQuitterClick(MenuQuitter); });

    MenuMecanismes = barre->addMenu(QStringLiteral("Mécanismes"));
    MenuMecanismes->setObjectName(QStringLiteral("MenuMecanismes"));
    MenuFacile = SousMenu(MenuMecanismes, "MenuFacile", QStringLiteral("Facile"));
    MenuMoyenne = SousMenu(MenuMecanismes, "MenuMoyenne", QStringLiteral("Moyenne"));
    MenuDifficile = SousMenu(MenuMecanismes, "MenuDifficile", QStringLiteral("Difficile"));
    MenuPersonnalise = SousMenu(MenuMecanismes, "MenuPersonnalise", QStringLiteral("Personnalisé"));
    // The catalogue is read at creation; a mechanism added later still finds its
    // menu made a sub-menu again before "Mécanismes" opens.
    connect(MenuMecanismes, &QMenu::aboutToShow, this, [this] { DisposerMenusDifficulte(); });

    MenuExercice = barre->addMenu(QStringLiteral("Exercices"));
    MenuExercice->setObjectName(QStringLiteral("MenuExercice"));
    MenuPresentation = CommandeMenu(MenuExercice, "MenuPresentation", QStringLiteral("Présentation"));
    MenuDecodage_p = CommandeMenu(MenuExercice, "MenuDecodage_p", QStringLiteral("Décodage de plan"));
    MenuDecodage_ce = CommandeMenu(MenuExercice, "MenuDecodage_ce", QStringLiteral("Classe d'équivalence"));
    MenuGraphe = CommandeMenu(MenuExercice, "MenuGraphe", QStringLiteral("Graphe des liaisons"));
    MenuSchema = CommandeMenu(MenuExercice, "MenuSchema", QStringLiteral("Schéma cinématique"));
    for (QAction *exercice : {MenuPresentation, MenuDecodage_p, MenuDecodage_ce, MenuGraphe, MenuSchema})
        exercice->setEnabled(false);
    connect(MenuPresentation, &QAction::triggered, this, [this] { MenuPresentationClick(MenuPresentation); });
    connect(MenuDecodage_p, &QAction::triggered, this, [this] { MenuDecodage_pClick(MenuDecodage_p); });
    connect(MenuDecodage_ce, &QAction::triggered, this, [this] { MenuDecodage_ceClick(MenuDecodage_ce); });
    connect(MenuGraphe, &QAction::triggered, this, [this] { MenuGrapheClick(MenuGraphe); });
    connect(MenuSchema, &QAction::triggered, this, [this] { MenuSchemaClick(MenuSchema); });

    // A command on the menu bar itself.
    MenuSpecial = barre->addAction(QStringLiteral("Schéma cinématique sans mécanisme"));
    MenuSpecial->setObjectName(QStringLiteral("MenuSpecial"));
    connect(MenuSpecial, &QAction::triggered, this, [this] { MenuSpecialClick(MenuSpecial); });

    MenuAide = barre->addMenu(QStringLiteral("Aide"));
    MenuAide->setObjectName(QStringLiteral("MenuAide"));
    MenuLienInternet = CommandeMenu(MenuAide, "MenuLienInternet", QStringLiteral("Lien avec le site internet"));
    MenuAPropos = CommandeMenu(MenuAide, "MenuAPropos", QStringLiteral("A propos"));
    connect(MenuLienInternet, &QAction::triggered, this, [this] { MenuLienInternetClick(MenuLienInternet); });
    connect(MenuAPropos, &QAction::triggered, this, [this] { MenuAProposClick(MenuAPropos); });

    // Sized to its contents: the banner under the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}
