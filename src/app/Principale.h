#pragma once
// Kinovel's main window: the banner with the chosen mechanism's name, the catalogue
// of installed mechanisms under the difficulty menus, and the menus that open the
// exercises, the graph without a mechanism, the web site and the about box.

#include "app/Catalogue.h"

#include <QMainWindow>
#include <array>

class QAction;
class QLabel;
class QMenu;
class TImage;
class TScruteDossier;

// One catalogued mechanism.
struct TMecanisme
{
    QString NomFichier;             // descriptor's name without ".sch": the mechanism folder
    QString Descripteur;            // the descriptor's path as found, its name spelt as on disk
    QString Nom;                    // display name
    std::array<bool, 6> Exo{};      // Exo[1] … Exo[5]; Exo[0] unused
    QAction *ElementMenu = nullptr; // its item, owned by the main window
};

class TFormPrincipale : public QMainWindow
{
    Q_OBJECT
public:
    // `dossierProgramme` ends with its separator; the program gives the folder of its
    // executable, tests a folder of their own.
    explicit TFormPrincipale(const QString &dossierProgramme, QWidget *parent = nullptr);
    ~TFormPrincipale() override;

    // The components of the window description.
    TImage *Image = nullptr;
    QLabel *LabelMecanisme = nullptr;
    TScruteDossier *ScruteDossier = nullptr;
    QMenu *MenuFichier = nullptr;
    QAction *MenuQuitter = nullptr;
    QMenu *MenuMecanismes = nullptr;
    QMenu *MenuFacile = nullptr;
    QMenu *MenuMoyenne = nullptr;
    QMenu *MenuDifficile = nullptr;
    QMenu *MenuPersonnalise = nullptr;
    QMenu *MenuExercice = nullptr;
    QAction *MenuPresentation = nullptr;
    QAction *MenuDecodage_p = nullptr;
    QAction *MenuDecodage_ce = nullptr;
    QAction *MenuGraphe = nullptr;
    QAction *MenuSchema = nullptr;
    QAction *MenuSpecial = nullptr;
    QMenu *MenuAide = nullptr;
    QAction *MenuLienInternet = nullptr;
    QAction *MenuAPropos = nullptr;

    // Read access for the start-up and the tests.
    int NbMecanismes() const { return m_NbMecanismes; }
    const TMecanisme &Mecanisme(int i) const { return TabMecanisme[i]; } // 1 … NbMecanismes
    const QString &MecanismeCourant() const { return m_MecanismeCourant; }
    const QString &DossierProgramme() const { return m_dossierProgramme; }
    // True once the display check has asked the program to end.
    bool FinDemandee() const { return m_finDemandee; }

    // The descriptor of the chosen mechanism, as the scanner found it ("VICE.SCH"
    // stays so on a file system where case matters).
    QString CheminDescripteurCourant() const;

    // Below 24 bits per pixel: the message, and the program is asked to end.
    void ControleAffichage(int bitsParPixel);

public slots:
    void FormCreate(QObject *Sender);
    void ScruteDossierFichier(QObject *Sender, const QString &Nom);
    void MenuMecanismeOnClick(QObject *Sender);
    void MenuPresentationClick(QObject *Sender);
    void MenuDecodage_pClick(QObject *Sender);
    void MenuDecodage_ceClick(QObject *Sender);
    void MenuGrapheClick(QObject *Sender);
    void MenuSchemaClick(QObject *Sender);
    void MenuSpecialClick(QObject *Sender);
    void MenuLienInternetClick(QObject *Sender);
    void MenuAProposClick(QObject *Sender);
    void MenuQuitterClick(QObject *Sender);
    void FormDestroy(QObject *Sender);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void CreerFiche();
    void DisposerMenusDifficulte();

    QString m_dossierProgramme;
    bool m_finDemandee = false;

    int m_NbMecanismes = 0;
    std::array<TMecanisme, MaxMecanismes + 1> TabMecanisme{}; // entries 1 … MaxMecanismes
    QString m_MecanismeCourant;
    QString m_descripteurCourant; // Descripteur of the chosen mechanism
};

// The application's main window.
extern TFormPrincipale *FormPrincipale;

// Bits per pixel of the primary screen.
int ProfondeurEcran();
