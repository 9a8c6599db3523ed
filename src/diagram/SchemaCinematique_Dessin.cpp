// The drawing tools: straight line with a rubber band, freehand stroke, eraser,
// clear all. Strokes go on a layer of their own (BmpDessin) shown over the
// background or alone; on the dot grid every point snaps to a dot.

#include "diagram/SchemaCinematique.h"

#include "diagram/ImagesSchema.h"
#include "diagram/Quadrillage.h"
#include "platform/TImage.h"
#include "platform/TSpeedButton.h"

#include <QAction>

void TFormSchemaCinematique::DessinCreation()
{
    PenTrait = TPen{clBlack, 3, Qt::SolidLine};
    PenGomme = TPen{clBtnFace, 2 * PasGrille, Qt::SolidLine};
    // A layer of the picture control's described size, all see-through.
    BmpDessin = QImage(ImageFond->Width(), ImageFond->Height(), QImage::Format_RGB888);
    BmpDessin.fill(versQColor(clBtnFace));
    BmpAnnuler = QImage();
}

void TFormSchemaCinematique::DessinInitialisation()
{
    for (TSpeedButton *b : {SpeedBoutonTrait, SpeedBoutonSpline, SpeedBoutonGomme, SpeedBoutonEffacer})
        b->SetDown(false);
}

void TFormSchemaCinematique::DessinEdition()
{
    BmpDessin = QImage(qMax(1, ImageFond->Width()), qMax(1, ImageFond->Height()), QImage::Format_RGB888);
    BmpDessin.fill(versQColor(clBtnFace));
    TabCe[1].Bouton->SetDown(true);
    CeSpeedButtonClick(TabCe[1].Bouton);
    DessinDessiner();
}

void TFormSchemaCinematique::DessinFinalisation()
{
    BmpDessin = QImage();
    BmpAnnuler = QImage();
}

void TFormSchemaCinematique::DessinDessiner()
{
    const QRgb face = versQColor(clBtnFace).rgb();
    QImage image;
    if (MenuTrame->isChecked() && !BmpTrame.isNull()) {
        image = BmpTrame.copy();
        SuperposerTransparent(image, BmpDessin, QPoint(0, 0), face);
    } else {
        image = BmpDessin.copy();
    }
    ImageFond->SetPicture(image);
}

void TFormSchemaCinematique::MenuTrameClick()
{
    // The action has already turned its tick over when it is triggered from the
    // menu; a call of its own (a test, a script) turns it here.
    if (sender() != MenuTrame)
        MenuTrame->setChecked(!MenuTrame->isChecked());
    DessinDessiner();
}

void TFormSchemaCinematique::DessinSpeedButtonClick(TSpeedButton *Sender)
{
    if (Sender == SpeedBoutonEffacer) {
        Sender->SetDown(false);
        if (MessageDlg(QStringLiteral("Etes-vous sûr de vouloir effacer tous les traits ?"), mtConfirmation, mbYesNo) ==
            mrYes) {
            BmpDessin.fill(versQColor(clBtnFace));
            DessinDessiner();
        }
    }
    LiaisonOnMouse(Sender->Down());
}

void TFormSchemaCinematique::PointDuTrait(int &X, int &Y) const
{
    if (TypeTrame == 2)
        PositionSurQuadrillage(X, Y);
}

void TFormSchemaCinematique::ImageFondMouseDown(TImage *, Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    if (!SpeedBoutonTrait->Down() && !SpeedBoutonSpline->Down() && !SpeedBoutonGomme->Down())
        return;
    PointDuTrait(X, Y);
    XSouris = X;
    YSouris = Y;
    const TPen &pen = SpeedBoutonGomme->Down() ? PenGomme : PenTrait;
    TCanvas &canvas = ImageFond->Canvas();
    canvas.Pen = pen;
    canvas.MoveTo(XSouris, YSouris);
    CanvasDessin.Pen = pen;
    CanvasDessin.MoveTo(XSouris, YSouris);
    BmpAnnuler = ImageFond->Picture().copy();
}

void TFormSchemaCinematique::ImageFondMouseMove(TImage *Sender, Qt::KeyboardModifiers, int X, int Y)
{
    if (!(Sender->BoutonsTenus() & (Qt::LeftButton | Qt::RightButton)))
        return;
    PointDuTrait(X, Y);
    TCanvas &canvas = ImageFond->Canvas();
    if (SpeedBoutonTrait->Down()) {
        ImageFond->SetPicture(BmpAnnuler);
        canvas.MoveTo(XSouris, YSouris);
        canvas.LineTo(X, Y);
    } else if (SpeedBoutonSpline->Down() || SpeedBoutonGomme->Down()) {
        canvas.LineTo(X, Y);
        CanvasDessin.LineTo(X, Y);
    }
}

void TFormSchemaCinematique::ImageFondMouseUp(TImage *, Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    if (SpeedBoutonTrait->Down()) {
        PointDuTrait(X, Y);
        ImageFond->SetPicture(BmpAnnuler);
        TCanvas &canvas = ImageFond->Canvas();
        canvas.MoveTo(XSouris, YSouris);
        canvas.LineTo(X, Y);
        CanvasDessin.MoveTo(XSouris, YSouris);
        CanvasDessin.LineTo(X, Y);
    }
    DessinDessiner();
}
