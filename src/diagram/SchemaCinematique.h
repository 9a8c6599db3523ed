#pragma once

// The "Schéma Cinématique" exercise window: one graph of joints shown as
// recoloured joint symbols that the pupil arranges over a background (nothing,
// the faded drawing or a dot grid), strokes drawn in the class colours, and the
// export of the whole as a picture.
//
// One class over several files, one per family of routines:
//   SchemaCinematique.cpp         creation, show, destruction
//   SchemaCinematique_fiche.cpp   the window description
//   SchemaCinematique_Ce.cpp      class buttons
//   SchemaCinematique_Liaison.cpp joint symbols and their dragging
//   SchemaCinematique_Trame.cpp   background and dot grid
//   SchemaCinematique_Dessin.cpp  drawing tools and stroke layer
//   SchemaCinematique_Ouvrir.cpp  opening a diagram exercise or a graph file
//   SchemaCinematique_Export.cpp  picture export and plan document

#include "commun/GrapheFichier.h"
#include "platform/Couleur.h"
#include "platform/Dialogues.h"
#include "platform/TCanvas.h"

#include <QDialog>
#include <QImage>
#include <array>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;
class TImage;
class TScrollBox;
class TSpeedButton;

class TFormSchemaCinematique : public QDialog
{
    Q_OBJECT

public:
    // One equivalence class of the diagram.
    struct TCeSchema
    {
        TColor Couleur = 0;
        bool Bati = false;
        TSpeedButton *Bouton = nullptr;
    };

    // One joint (record 0: the bâti symbol): the five values of the graph file
    // (Ce1, Ce2, Liaison3D, Liaison2D, Inclineaison), then the picture that shows it.
    struct TLiaisonSchema : LiaisonFichier
    {
        TImage *Image = nullptr;
    };

    // dossierProgramme: the program folder, with its trailing separator; empty
    // means the folder of the running executable.
    explicit TFormSchemaCinematique(QWidget *owner, const QString &dossierProgramme = QString());
    ~TFormSchemaCinematique() override;

    // Opening (the openers call these before the modal show).
    void OuvrirSCH(const QString &chemin);
    void OuvrirGDL(const QString &chemin);

    // The window description's controls.
    QMenuBar *MenuPrincipal = nullptr;
    QWidget *Panel = nullptr;
    TSpeedButton *SpeedBoutonTrait = nullptr;
    TSpeedButton *SpeedBoutonSpline = nullptr;
    TSpeedButton *SpeedBoutonGomme = nullptr;
    TSpeedButton *SpeedBoutonEffacer = nullptr;
    TScrollBox *ScrollBox = nullptr;
    TImage *ImageFond = nullptr;
    TImage *ImageSelection = nullptr;
    QMenu *MenuFichier = nullptr;
    QAction *MenuOuvrir = nullptr;
    QAction *MenuFermer = nullptr;
    QMenu *MenuOutils = nullptr;
    QAction *MenuTrame = nullptr;
    QAction *MenuEnregistrer = nullptr;
    QAction *MenuPdf = nullptr;
    TOpenDialog OpenDialog;
    TSavePictureDialog SavePictureDialog;

    // What the window holds, read-only, for its openers and its tests.
    const QString &DossierProgramme() const { return m_dossierProgramme; }
    const TCeSchema &Ce(int i) const { return TabCe[i]; }
    const TLiaisonSchema &Liaison(int i) const { return TabLiaison[i]; }
    const QString &DossierExerciceCourant() const { return DossierExercice; }
    int NombreCe() const { return NbrCe; }
    int NombreLiaisons() const { return NbrLiaison; }
    int TypeDeTrame() const { return TypeTrame; }
    int TransparenceTrame() const { return Transparence; }
    TColor CouleurCleTrame(int i) const { return CouleurTrame[i]; }
    const QImage &ImageTrame() const { return BmpTrame; }
    const QImage &ImageDessin() const { return BmpDessin; }
    const TPen &PinceauTrait() const { return PenTrait; }

public slots:
    // Handlers of the menus, buttons and pictures.
    void MenuOuvrirClick();
    void MenuFermerClick();
    void MenuTrameClick();
    void MenuEnregistrerClick();
    void MenuPdfClick();
    void CeSpeedButtonClick(TSpeedButton *Sender);
    void DessinSpeedButtonClick(TSpeedButton *Sender);
    void ScrollBoxResize();

public:
    void ImageFondMouseDown(TImage *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void ImageFondMouseMove(TImage *Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void ImageFondMouseUp(TImage *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void LiaisonMouseDown(TImage *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void LiaisonMouseMove(TImage *Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void LiaisonMouseUp(TImage *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void LiaisonToImageFondMouseDown(TImage *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void LiaisonToImageFondMouseMove(TImage *Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void LiaisonToImageFondMouseUp(TImage *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    enum class ModeSouris { Aucun, Glisser, Dessiner };

    // The window description (SchemaCinematique_fiche.cpp).
    void CreerFiche();
    void PlacerControles();

    void FormCreate();
    void FormShow();
    void FormDestroy();

    void CeCreation();
    void CeInitialisation();
    void CeEdition();
    void CeFinalisation();

    void LiaisonCreation();
    void LiaisonInitialisation();
    void LiaisonEdition();
    void LiaisonFinalisation();
    void LiaisonOnMouse(bool dessin);
    // The window's two snappings, with its grid step.
    void PositionLiaisonSurQuadrillage(int &X, int &Y) const;
    void PositionSurQuadrillage(int &X, int &Y) const;

    void TrameCreation();
    void TrameInitialisation();
    void TrameEdition();
    void TrameFinalisation();
    void QuadrillageImage(TImage *image, TColor couleurPoint, TColor couleurFond);

    void DessinCreation();
    void DessinInitialisation();
    void DessinEdition();
    void DessinFinalisation();
    void DessinDessiner();
    void PointDuTrait(int &X, int &Y) const;

    void ToutInitialiser();
    void RefuserGraphe();

    QString m_dossierProgramme;
    std::array<ModeSouris, MaxLiaison + 1> m_modeSouris{};

    // The window's state, in its order.
    std::array<TCeSchema, MaxCe + 1> TabCe{};                // 1..9
    std::array<TLiaisonSchema, MaxLiaison + 1> TabLiaison{}; // 0..20
    QString DossierExercice;
    qint32 NbrCe = 0;
    qint32 NbrLiaison = 0;
    quint8 TypeTrame = 0;
    qint32 Transparence = 0;
    std::array<TColor, 1001> CouleurTrame{}; // 1..1000
    qint32 PasGrille = 0;
    qint32 XSouris = 0;
    qint32 YSouris = 0;
    QImage BmpTrame;
    QImage BmpDessin;
    QImage BmpAnnuler;
    TPen PenTrait;
    TPen PenGomme;
    TCanvas CanvasDessin{&BmpDessin};
};

// The program-wide reference, set by the window's openers.
extern TFormSchemaCinematique *FormSchemaCinematique;
