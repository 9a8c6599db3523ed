// What the pupil does with the mouse: the hover in grey, painting a zone with
// the selected item's colour (or erasing it with "Effacer"), the wheel that
// moves through the items, the forced colour choice and the recolouring of the
// painted zones when an item's colour changes. Every zone is found through the
// hidden key picture. A colour change is one pass over the picture; a paint or a
// hover change visits only the rectangles where the zones' keys lie.

#include "colouring/Coloriage.h"

#include "colouring/CouleurListBox.h"
#include "commun/FPti.h"
#include "platform/TImage.h"

#include <QAction>
#include <QScopedValueRollback>

TColor TFormColoriage::PixelDeCle(int X, int Y) const
{
    return PixelCle(ImageTrame->Picture(), X, Y);
}

void TFormColoriage::ImagePlanMouseMove(QObject *, Qt::KeyboardModifiers, int X, int Y)
{
    if (ImagePrevisualisation->isHidden())
        return;
    const int z = NumeroZoneDe(PixelDeCle(X, Y));
    const QImage &trame = ImageTrame->Picture();
    const bool memeTaille = trame.size() == ImagePrevisualisation->Picture().size();
    if (z != -1 && z != ImagePrevisualisation->Tag()) {
        const TColor cle = CouleurZone[z];
        const QRect zone = m_etendues.Etendue(cle);
        ImagePrevisualisation->ModifierPicture([&](QImage &calque) {
            if (m_calqueBlanc && memeTaille) {
                // White but for the last grey zone: that one is cleared, the new one drawn.
                RemplirRectangle(calque, m_rectangleGris, clWhite);
                RecolorerZone(trame, calque, cle, clGray, zone);
            } else {
                CalqueSurvol(trame, calque, cle, clGray);
            }
        });
        m_calqueBlanc = memeTaille;
        m_rectangleGris = zone;
    }
    if (z == -1) {
        // Over no zone the layer is white; once it is, nothing needs drawing again.
        if (!m_calqueBlanc || !m_rectangleGris.isEmpty() || !memeTaille) {
            if (m_calqueBlanc && memeTaille)
                ImagePrevisualisation->ModifierPicture(
                    [this](QImage &calque) { RemplirRectangle(calque, m_rectangleGris, clWhite); });
            else
                RemplirImage(*ImagePrevisualisation, clWhite);
        }
        m_calqueBlanc = true;
        m_rectangleGris = QRect();
    }
    ImagePrevisualisation->SetTag(z);
}

void TFormColoriage::MenuPrevisualisationClick()
{
    // The click has already inverted the tick.
    ImagePrevisualisation->setVisible(MenuPrevisualisation->isChecked());
}

void TFormColoriage::ImagePlanMouseDown(QObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers, int X, int Y)
{
    if (Button == Qt::RightButton) {
        MenuVerification->trigger();
        return;
    }
    if (Sender != ImagePlan)
        return;
    // The drawing's presses do not come back here before this one is done (a
    // message of the recolouring runs its own event loop).
    disconnect(m_imagePlanMouseDown);
    struct Relier
    {
        TFormColoriage *f;
        ~Relier() { f->LierImagePlanMouseDown(); }
    } relier{this};

    const int z = NumeroZoneDe(PixelDeCle(X, Y));
    const int i = CouleurListBox->ItemIndex();
    if (i == -1 || z == -1 || !CouleurListBox->GetActif(i))
        return;
    const TColor a = CouleurListBox->GetCouleur(Affectation.ItemDeZone(z, NbCouleurs));
    const TColor b = CouleurListBox->GetCouleur(i);
    if (a == b)
        return;
    const TColor cle = CouleurZone[z];
    const QRect zone = m_etendues.Etendue(cle);
    ImageZone->ModifierPicture(
        [this, cle, b, &zone](QImage &copie) { RecolorerZone(ImageTrame->Picture(), copie, cle, b, zone); });
    Affectation.Attribuer(z, i, NbCouleurs);
}

void TFormColoriage::CouleurListBoxMouseUp(QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    const int i = CouleurListBox->ItemIndex();
    if (i == 0 || i == -1)
        return;
    // Until the pupil confirms a colour that the list accepts and that is not black.
    while (CouleurListBox->GetCouleur(i) == clWhite)
        CouleurListBox->ChoisirCouleur(i);
}

void TFormColoriage::FormMouseWheel(QObject *, Qt::KeyboardModifiers, int WheelDelta, const QPoint &, bool &)
{
    int i = CouleurListBox->ItemIndex();
    const int n = CouleurListBox->count();
    if (WheelDelta < 0) {
        ++i;
        if (i > n - 1)
            i = 0;
    } else {
        --i;
        if (i < 0)
            i = n - 1;
    }
    CouleurListBox->SetItemIndex(i);
    CouleurListBoxMouseUp(CouleurListBox, Qt::LeftButton, Qt::NoModifier, 0, 0);
}

void TFormColoriage::CouleurListBoxCouleurChange(QObject *)
{
    // The colours that the window puts back itself change no pixel: the events
    // that they raise again stop here.
    if (m_couleursDeLaFenetre)
        return;
    const QScopedValueRollback<bool> garde(m_couleursDeLaFenetre, true);
    if (CouleurListBox->GetCouleur(0) != clWhite) {
        // "Effacer" takes no colour.
        CouleurListBox->ForceCouleur(0, clWhite);
        return;
    }
    if (CouleurListBox->NouvelleCouleur == clBlack) {
        // No item takes black: the lines of the drawing are black.
        const int i = CouleurListBox->ItemIndex();
        if (i >= 0 && i <= MaxCouleurs)
            CouleurListBox->ForceCouleur(i, CouleurListBox->AncienneCouleur);
        return;
    }
    if (CouleurListBox->AncienneCouleur == clWhite)
        return; // a first colour leaves the zones the item already holds white
    const TColor ancienne = CouleurListBox->AncienneCouleur;
    const TColor nouvelle = CouleurListBox->NouvelleCouleur;
    ImageZone->ModifierPicture(
        [ancienne, nouvelle](QImage &copie) { CopierColorBmpToColorImage(copie, copie, ancienne, nouvelle); });
}
