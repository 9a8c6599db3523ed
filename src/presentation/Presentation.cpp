// Creation of the presentation window, the centring of the drawing, the hint
// timing and the menu commands.

#include "presentation/Presentation.h"

#include "commun/Centrage.h"
#include "commun/FenetreExercice.h"
#include "platform/Application.h"
#include "platform/FenetreMaximisee.h"
#include "platform/TImage.h"
#include "platform/TScrollBox.h"
#include "platform/TSpinEdit.h"

#include <QResizeEvent>
#include <QShowEvent>

TFormPresentation::TFormPresentation(QWidget *owner) : QMainWindow(owner)
{
    CreerFiche();
    FormCreate();
}

TFormPresentation::~TFormPresentation()
{
    if (FormPresentation == this)
        FormPresentation = nullptr;
}

void TFormPresentation::FormCreate()
{
    // Settings of the whole program, kept after the window closes: every later
    // hint shows at once and stays for the time last chosen here.
    Application::SetHintPause(0);
    SpinEditChange();
}

void TFormPresentation::SpinEditChange()
{
    Application::SetHintHidePause(SpinEdit->Value() * 1000);
}

void TFormPresentation::FormResize()
{
    // The box's children stand relative to its visible corner: a drawing that the
    // pupil has scrolled keeps its place in the scrolled range.
    ImagePlan->SetLeft(PositionCentree(ScrollBox->width(), ImagePlan->Width()) - ScrollBox->PositionHorizontale());
    ImagePlan->SetTop(PositionCentree(ScrollBox->height(), ImagePlan->Height()) - ScrollBox->PositionVerticale());
}

void TFormPresentation::PageControl1Change()
{
    FormResize();
}

void TFormPresentation::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TFormPresentation::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Shown maximised even where no window manager applies that state (or
    // applies it late): the drawing is then centred in the full window at once.
    if (!event->spontaneous())
        PrendreLaTailleMaximisee(*this);
}

void TFormPresentation::MenuOuvrirClick()
{
    if (OpenDialog.Execute())
        Ouvrir(OpenDialog.FileName);
}

void TFormPresentation::MenuFermerClick()
{
    (FormPresentation ? FormPresentation : this)->close();
}

void TFormPresentation::MenuPdfClick()
{
    OuvrirPlanPdf(DossierExercice);
}
