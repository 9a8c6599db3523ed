#pragma once

// The "Présentation" window, first exercise of a mechanism: on one page the
// mechanism's description (an HTML page of its presentation folder), on the
// other its technical drawing, where a click on a part shows that part's line
// of the nomenclature as a hint next to the pointer. The parts are found
// through a hidden key picture of the drawing's size, one colour a part.
//
// One class over several files: _fiche (the controls), Presentation.cpp
// (creation, centring, hint timing, menus), _Ouvrir (opening a descriptor),
// _Plan (the clicks on the drawing).

#include "platform/Dialogues.h"
#include "presentation/Zone.h"

#include <QMainWindow>

class NavigateurLocal;
class QAction;
class QLabel;
class QMenu;
class QTabWidget;
class QWidget;
class TImage;
class TScrollBox;
class TSpinEdit;

class TFormPresentation;

// The program-wide reference to the presentation window, set by its opener.
extern TFormPresentation *FormPresentation;

class TFormPresentation : public QMainWindow
{
    Q_OBJECT
public:
    explicit TFormPresentation(QWidget *owner = nullptr);
    ~TFormPresentation() override;

    // ---- State
    // The presentation folder of the open mechanism, with its trailing
    // separator; empty until an opening is accepted.
    QString DossierExercice;
    int NbPieces = 0;
    TableZones TabZone; // 1 … MaxPieces

    // ---- Controls
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr;
    NavigateurLocal *WebBrowser1 = nullptr;
    QWidget *TabSheetPlan = nullptr;
    QWidget *Panel1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    TSpinEdit *SpinEdit = nullptr;
    TScrollBox *ScrollBox = nullptr;
    TImage *ImageTrame = nullptr;
    TImage *ImagePlan = nullptr;
    QMenu *MenuFichier = nullptr;
    QAction *MenuOuvrir = nullptr;
    QAction *MenuFermer = nullptr;
    QAction *MenuPdf = nullptr;
    TOpenDialog OpenDialog;

    // ---- Opening
    // Opens the presentation of the mechanism of that descriptor (".sch"). A
    // refusal shows its message and leaves the window as it was.
    void Ouvrir(const QString &FileName);

    // ---- Handlers
    void FormCreate();
    void FormResize();
    void PageControl1Change();
    void SpinEditChange();
    void MenuOuvrirClick();
    void MenuFermerClick();
    void MenuPdfClick();
    void ImagePlanMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void ImagePlanMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void ScrollBoxMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);

    // The drawing's hint: on (a part was clicked, HintPlan() its text) or off.
    bool HintPlanVisible() const { return m_hintPlanVisible; }
    QString HintPlan() const { return m_hintPlan; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void CreerFiche();
    void CreerMenus();
    void CreerPageDescription();
    void CreerPageDessin();
    void MontrerHintPlan(bool visible);

    QString m_hintPlan;
    bool m_hintPlanVisible = false;
    // A part was pressed: its hint shows when the button is released (a press or
    // release of the mouse takes any hint away).
    bool m_hintAMontrer = false;
};
