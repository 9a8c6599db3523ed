#pragma once
// Jointara's window "C'est quelle liaison ?": the pupil marks in a table which of
// the six elementary motions are free; the window names the standard joint with
// exactly those degrees of freedom, shows its 3D picture and three plane views
// with the axis frame over them, and plays in a loop the clip of a chosen motion.

#include "joints/LiaisonsAide.h"
#include "platform/TPanel.h"

#include <QMainWindow>
#include <array>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QRadioButton;
class QButtonGroup;
class TBitBtn;
class TImage;
class TMediaPlayer;
class TPanelVideo;

// The four overlays of a frame: the 3D picture's, then the three plane views'.
struct TRepere
{
    std::array<QImage, 4> Bitmaps;
};

class TFormAide : public QMainWindow
{
    Q_OBJECT
public:
    // `dossierProgramme` ends with its separator: the folder of the executable, or a
    // test's own folder.
    explicit TFormAide(const QString &dossierProgramme, QWidget *parent = nullptr);
    ~TFormAide() override;

    // The window description.
    QFrame *PanelFond = nullptr;
    QFrame *PanelTableau = nullptr;
    TPanel *PanelDl = nullptr;
    TPanel *PanelT = nullptr;
    TPanel *PanelR = nullptr;
    TPanel *PanelX = nullptr;
    TPanel *PanelY = nullptr;
    TPanel *PanelZ = nullptr;
    TBitBtn *BoutonTx = nullptr;
    TBitBtn *BoutonTy = nullptr;
    TBitBtn *BoutonTz = nullptr;
    TBitBtn *BoutonRx = nullptr;
    TBitBtn *BoutonRy = nullptr;
    TBitBtn *BoutonRz = nullptr;
    QLabel *LabelLiaison = nullptr;
    QLabel *LabelAxe = nullptr;
    QLabel *LabelNormale = nullptr;
    QLabel *LabelArete = nullptr;
    QGroupBox *RadioGroupVideo = nullptr;
    QFrame *Panel1 = nullptr;
    TImage *Image3d1 = nullptr;
    TImage *Image2d1 = nullptr;
    TImage *Image2d2 = nullptr;
    TImage *Image2d3 = nullptr;
    TImage *Repere3d1 = nullptr;
    TImage *Repere2d1 = nullptr;
    TImage *Repere2d2 = nullptr;
    TImage *Repere2d3 = nullptr;
    TPanelVideo *PanelVideo = nullptr;
    TMediaPlayer *MediaPlayer1 = nullptr;
    QMenu *MenuFichier = nullptr;
    QAction *MenuQuitter = nullptr;
    QMenu *MenuOutils = nullptr;
    QAction *MenuInitialiser = nullptr;
    QAction *MenuReperes = nullptr;
    QMenu *MenuAide = nullptr;
    QAction *MenuLien = nullptr;
    QAction *MenuApropos = nullptr;

    // The catalogue, entry i at Liaisons[i - 1], and the overlays of frame r at Reperes[r - 1].
    std::array<TLiaison, NombreLiaisons> Liaisons;
    std::array<TRepere, NombreReperes> Reperes;

    // The radio group's chosen item: -1 for none, 0 to 5 for "Tx" … "Rz".
    int ItemIndex() const;
    void SetItemIndex(int index); // raises no click
    QRadioButton *ItemVideo(int index) const { return m_items[size_t(index)]; }
    // True while MediaPlayer1Notify is the player's end-of-clip handler.
    bool NotifyAttache() const;
    // The six table buttons in the order Tx, Ty, Tz, Rx, Ry, Rz.
    std::array<TBitBtn *, 6> Boutons() const;
    const QString &DossierProgramme() const { return m_dossierProgramme; }

public slots:
    void FormCreate(QObject *Sender);
    void FormDestroy(QObject *Sender);
    void MenuQuitterClick(QObject *Sender);
    void MenuLienClick(QObject *Sender);
    void MenuAproposClick(QObject *Sender);
    void MenuReperesClick(QObject *Sender);
    void BoutonEdition(QObject *Sender);
    void PanelDlClick(QObject *Sender);
    void RadioGroupVideoClick(QObject *Sender);
    void MediaPlayer1Notify(QObject *Sender);

public:
    // Families of the window: the catalogue and the overlays (loaded once)…
    void ListeLiaisonCreation();
    void ListeLiaisonFinalisation();
    void RepereCreation();
    void RepereFinalisation();
    // … the table…
    void AfficherInitialisation();
    void BoutonsInitialisation();
    void BoutonInitialisation(TBitBtn *bouton);
    void DegresDeLibertes();
    QString CodeTableau() const;
    // … and the display.
    int TrouverLaLiaison() const;
    void AfficherEdition();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void CreerFiche();
    void MontrerLiaison(int numero);

    QString m_dossierProgramme;
    std::array<QRadioButton *, 6> m_items{};
    QButtonGroup *m_groupeItems = nullptr;
    QMetaObject::Connection m_notify;
    QMetaObject::Connection m_clicPanelDl;
};

// The window of the program, alive from its creation to the end.
extern TFormAide *FormAide;
