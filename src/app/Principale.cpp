#include "app/Principale.h"

#include "app/Scrute.h"
#include "commun/SiteInternet.h"
#include "commun/demarrage/About.h"
#include "platform/Dialogues.h"
#include "platform/IniFile.h"
#include "platform/Shell.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>

TFormPrincipale *FormPrincipale = nullptr;

// The banner is a resource of this library: a static library's resources are only
// linked in when something asks for them.
static void chargerImagesPrincipale()
{
    Q_INIT_RESOURCE(bandeau);
}

int ProfondeurEcran()
{
    QScreen *ecran = QGuiApplication::primaryScreen();
    return ecran ? ecran->depth() : 0;
}

TFormPrincipale::TFormPrincipale(const QString &dossierProgramme, QWidget *parent)
    : QMainWindow(parent), m_dossierProgramme(dossierProgramme)
{
    chargerImagesPrincipale();
    CreerFiche();
    if (QScreen *ecran = QGuiApplication::primaryScreen()) {
        adjustSize();
        move(ecran->geometry().center() - rect().center());
    }
    FormCreate(this);
}

TFormPrincipale::~TFormPrincipale()
{
    FormDestroy(this);
}

void TFormPrincipale::FormCreate(QObject *)
{
    ControleAffichage(ProfondeurEcran());
    m_NbMecanismes = 0;
    ScruteDossier->Dossier = m_dossierProgramme;
    ScruteDossier->Execute();
    DisposerMenusDifficulte();
}

void TFormPrincipale::DisposerMenusDifficulte()
{
    // A difficulty menu that lists no mechanism the pupil can see is a plain
    // entry that does nothing: no arrow, no empty popup, and the menu closes
    // when it is clicked, as after any entry.
    for (QMenu *menu : {MenuFacile, MenuMoyenne, MenuDifficile, MenuPersonnalise}) {
        bool listeUnMecanisme = false;
        for (const QAction *element : menu->actions())
            listeUnMecanisme = listeUnMecanisme || element->isVisible();
        QAction *entree = menu->menuAction();
        if (listeUnMecanisme && entree->menu() != menu)
            entree->setMenu(menu);
        else if (!listeUnMecanisme && entree->menu())
            entree->setMenu(static_cast<QMenu *>(nullptr));
    }
}

void TFormPrincipale::ControleAffichage(int bitsParPixel)
{
    if (AffichageSuffisant(bitsParPixel))
        return;
    ShowMessage(MessageCouleurs24Bits());
    // The start-up still runs to its end (the catalogue included); the program
    // then stops where its message loop would start.
    m_finDemandee = true;
}

void TFormPrincipale::ScruteDossierFichier(QObject *, const QString &Nom)
{
    if (m_NbMecanismes == MaxMecanismes) {
        ShowMessage(MessageTropDExercices());
        return;
    }
    const int i = ++m_NbMecanismes;
    TMecanisme &mecanisme = TabMecanisme[i];
    IniFile descripteur(Nom);
    mecanisme.NomFichier = NomFichierMecanisme(Nom);
    mecanisme.Descripteur = Nom;
    mecanisme.Nom = descripteur.ReadString(QStringLiteral("EXERCICE"), QStringLiteral("Nom"), QString());
    for (int k = 1; k <= 5; ++k)
        mecanisme.Exo[k] = descripteur.ReadBool(QStringLiteral("EXERCICE"), QStringLiteral("Exo") + QString::number(k),
                                                false);

    auto *element = new QAction(mecanisme.Nom, this);
    element->setObjectName(QStringLiteral("Mecanisme") + QString::number(i));
    element->setData(i); // its tag
    connect(element, &QAction::triggered, this, [this, element] { MenuMecanismeOnClick(element); });
    mecanisme.ElementMenu = element;

    switch (descripteur.ReadInteger(QStringLiteral("MENU"), QStringLiteral("Difficulte"), 0)) {
    case 0: MenuPersonnalise->addAction(element); break;
    case 1: MenuFacile->addAction(element); break;
    case 2: MenuMoyenne->addAction(element); break;
    case 3: MenuDifficile->addAction(element); break;
    default: break; // listed nowhere, yet it keeps its place in the catalogue
    }

    if (!descripteur.ReadBool(QStringLiteral("EXERCICE"), QStringLiteral("Validite"), false))
        element->setVisible(false);
}

void TFormPrincipale::MenuMecanismeOnClick(QObject *Sender)
{
    auto *element = qobject_cast<QAction *>(Sender);
    if (!element)
        return;
    // Only the chosen mechanism carries a tick; the others show no empty box,
    // as in the desktop's own menus.
    for (int k = 1; k <= m_NbMecanismes; ++k) {
        TabMecanisme[k].ElementMenu->setChecked(false);
        TabMecanisme[k].ElementMenu->setCheckable(false);
    }
    element->setCheckable(true);
    element->setChecked(true);

    const int i = element->data().toInt();
    if (i < 1 || i > m_NbMecanismes)
        return;
    const TMecanisme &mecanisme = TabMecanisme[i];
    m_MecanismeCourant = mecanisme.NomFichier;
    m_descripteurCourant = mecanisme.Descripteur;
    LabelMecanisme->setText(mecanisme.Nom);
    MenuPresentation->setEnabled(mecanisme.Exo[1]);
    MenuDecodage_p->setEnabled(mecanisme.Exo[2]);
    MenuDecodage_ce->setEnabled(mecanisme.Exo[3]);
    MenuGraphe->setEnabled(mecanisme.Exo[4]);
    MenuSchema->setEnabled(mecanisme.Exo[5]);
}

QString TFormPrincipale::CheminDescripteurCourant() const
{
    // Rebuilt from the mechanism's name only before any mechanism is chosen.
    if (!m_descripteurCourant.isEmpty())
        return m_descripteurCourant;
    return CheminDescripteur(m_dossierProgramme, m_MecanismeCourant);
}

void TFormPrincipale::MenuLienInternetClick(QObject *)
{
    // Whether the desktop could open it goes unnoticed.
    OuvrirDocument(AdresseSiteInternet(m_dossierProgramme));
}

void TFormPrincipale::MenuAProposClick(QObject *)
{
    if (AboutBox)
        AboutBox->exec();
}

void TFormPrincipale::MenuQuitterClick(QObject *)
{
    QCoreApplication::quit();
}

void TFormPrincipale::closeEvent(QCloseEvent *event)
{
    // Closing the main window ends the program, whatever other window is left.
    event->accept();
    QCoreApplication::quit();
}

void TFormPrincipale::FormDestroy(QObject *)
{
    for (int k = 1; k <= m_NbMecanismes; ++k) {
        delete TabMecanisme[k].ElementMenu;
        TabMecanisme[k].ElementMenu = nullptr;
    }
    m_NbMecanismes = 0;
}
