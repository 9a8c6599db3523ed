#pragma once

// The colouring window: "Décodage de plan" (the pupil colours every numbered part
// of the drawing) and "Classe d'équivalence" (the drawing coloured by class). The
// drawing stands over a coloured copy of itself; a hidden key picture of the same
// size names every zone by its colour.
//
// One class over several files, one per family of routines:
//   Coloriage.cpp              creation, show, close, resize, the Loupe, PDF and help
//   Coloriage_fiche.cpp        the window description
//   Coloriage_Ouvrir.cpp       opening an exercise, the mode question
//   Coloriage_Peinture.cpp     hover, painting, the wheel, colour changes
//   Coloriage_Verification.cpp the check, its report, saving the coloured drawing

#include "colouring/ZonesColoriage.h"
#include "platform/Couleur.h"
#include "platform/Dialogues.h"

#include <QDialog>
#include <QMetaObject>
#include <array>
#include <vector>

class IniFile;
class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QStatusBar;
class QWidget;
class TCouleurListBox;
class TImage;
class TScrollBox;
struct ModeColoriage;

class TFormColoriage : public QDialog
{
    Q_OBJECT

public:
    // dossierProgramme: the program folder, with its trailing separator; empty
    // means the folder of the running executable.
    explicit TFormColoriage(QWidget *owner, const QString &dossierProgramme = QString());
    ~TFormColoriage() override;

    // Opens the exercise of the descriptor in mode "p" or "ce". A refusal shows
    // its message and leaves the window as it was.
    void Ouvrir(const QString &chemin, const QString &mode);

    // The window description's controls.
    QMenuBar *MainMenu = nullptr;
    QWidget *Panel = nullptr;
    QLabel *LabelBilan = nullptr;
    TCouleurListBox *CouleurListBox = nullptr;
    TScrollBox *ScrollBox = nullptr;
    TImage *ImageTrame = nullptr;
    TImage *ImageZone = nullptr;
    TImage *ImagePrevisualisation = nullptr;
    TImage *ImagePlan = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QMenu *MenuFichier = nullptr;
    QAction *MenuOuvrir = nullptr;
    QAction *MenuFermer = nullptr;
    QMenu *MenuOutils = nullptr;
    QAction *MenuPdf = nullptr;
    QAction *MenuZoom = nullptr;
    QAction *MenuPrevisualisation = nullptr;
    QAction *MenuEnregistrerImage = nullptr;
    QAction *MenuVerification = nullptr;
    QAction *MenuAide = nullptr;
    TOpenDialog OpenDialog;
    TSavePictureDialog SavePictureDialog;

    // The check count, kept in LabelBilan's Tag.
    int TagBilan() const { return m_tagBilan; }

    // What the window holds, read-only, for its tests.
    const QString &DossierProgramme() const { return m_dossierProgramme; }
    int NombreZones() const { return NbZones; }
    int NombreCouleurs() const { return NbCouleurs; }
    TColor CouleurDeZone(int zone) const { return zone >= 1 && zone <= MaxZones ? CouleurZone[zone] : clWhite; }
    bool Affecte(int item, int zone) const { return Affectation(item, zone); }
    QString SolutionDe(int h) const { return h >= 1 && h <= MaxCouleurs ? Solution[h] : QString(); }
    const QString &FichierPdfCourant() const { return FichierPdf; }
    const QString &FichierAideCourant() const { return FichierAide; }

    // The zone of a key colour (-1 for none) and whether every part or class is
    // found, on this window's state.
    int NumeroZoneDe(TColor couleur) const;
    bool ToutEstTrouve() const;
    // The mode of the window's caption, nullptr before an opening.
    const ModeColoriage *ModeCourant() const;

    // The coloured drawing as it is saved: the coloured copy with the drawing's
    // lines over it and, while unfinished, the note of what has been found.
    QImage ImageEnregistree() const;

public slots:
    void MenuOuvrirClick();
    void MenuFermerClick();
    void MenuPdfClick();
    void MenuZoomClick();
    void MenuAideClick();
    void MenuPrevisualisationClick();
    void MenuVerificationClick();
    void MenuEnregistrerImageClick();
    void FormResize();

public:
    // Mouse handlers, with the sender as the window description binds them.
    void ImagePlanMouseMove(QObject *Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void ImagePlanMouseDown(QObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void CouleurListBoxMouseUp(QObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void CouleurListBoxCouleurChange(QObject *Sender);
    void FormMouseWheel(QObject *Sender, Qt::KeyboardModifiers Shift, int WheelDelta, const QPoint &MousePos,
                        bool &Handled);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    // The window description (Coloriage_fiche.cpp).
    void CreerFiche();
    void PlacerControles();
    void LierImagePlanMouseDown();

    void FormCreate();
    void FormShow();
    void FormClose();

    // Opening (Coloriage_Ouvrir.cpp).
    void Reinitialiser();
    // `condition` is the exercise's "condition.inf", already read by the checks.
    void LireExercice(const QString &dossier, const ModeColoriage &mode, const IniFile &condition);
    void SetTagBilan(int tag);

    // Painting (Coloriage_Peinture.cpp).
    TColor PixelDeCle(int X, int Y) const;

    QString m_dossierProgramme;
    // The installation of the open exercise (InstallationDeLExercice): its
    // drawing to print and its help document are taken only inside it.
    QString m_installation;
    int m_tagBilan = 0;
    // Set while the window puts colours of the list back itself: they repaint nothing.
    bool m_couleursDeLaFenetre = false;
    // Where each key colour lies in the key picture, found when it is loaded.
    EtenduesCles m_etendues;
    // The hover layer is white but for the grey zone within m_rectangleGris (empty
    // when none): a new zone then repaints those two rectangles only. False after
    // an opening, when the layer holds the drawing.
    bool m_calqueBlanc = false;
    QRect m_rectangleGris;
    QMetaObject::Connection m_imagePlanMouseDown;

    // The window's state, in its order.
    qint32 NbZones = 0;
    qint32 NbCouleurs = 0;
    std::array<TColor, MaxZones + 1> CouleurZone{}; // 1..1000
    QString FichierPdf;
    QString FichierAide;
    qint32 Erreur = 0;
    std::vector<QString> Solution = std::vector<QString>(MaxCouleurs + 1); // 1..1000
    TableAffectation Affectation;                                          // [0..1000, 1..1000]
};

// The zone of a key colour in the colouring window FormColoriage; -1 when the
// colour names no zone or no window is open.
int NumeroZone(TColor couleur);
// True when every part or class of FormColoriage is found (also when it holds
// none, or there is no window).
bool ToutTrouve();
// Asks the pupil which exercise to open: "p" for the plan decoding, "ce" for the
// equivalence classes (also when the question is closed with Escape).
QString ChoixTypeExercice();
// The layout of that question: "Le décodage de plan" 119 wide at 10, "La
// recherche des classes d'équivalences" 212 wide at 139, a client area 361 wide.
Dialogues::DispositionDeuxBoutons DispositionChoixTypeExercice();

// The program-wide reference, set by the window's openers.
extern TFormColoriage *FormColoriage;
