// The drawing: a click on a part shows its line of the nomenclature as the
// drawing's hint; leaving the drawing for the empty area of the box turns it off.

#include "presentation/Presentation.h"

#include "platform/Application.h"
#include "platform/TImage.h"
#include "presentation/NumeroPiece.h"
#include "presentation/TexteBulle.h"

#include <QApplication>
#include <QToolTip>
#include <QWindow>

void TFormPresentation::MontrerHintPlan(bool visible)
{
    m_hintPlanVisible = visible;
    m_hintAMontrer = visible;
    if (!visible)
        QToolTip::hideText();
}

void TFormPresentation::ImagePlanMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    MontrerHintPlan(false);
    // The key picture has the drawing's size: the click's point is read there as
    // it is. A point beyond the key (a key smaller than the drawing) is no part.
    const QImage &trame = ImageTrame->Picture();
    if (!trame.valid(X, Y))
        return;
    const QRgb pixel = trame.pixel(X, Y);
    const TColor couleur = TColor(qRed(pixel) | (qGreen(pixel) << 8) | (qBlue(pixel) << 16));
    const int n = NumeroPiece(TabZone, NbPieces, couleur);
    if (n == -1)
        return;
    m_hintPlan = TexteBulle(TabZone[n]);
    MontrerHintPlan(true);
}

void TFormPresentation::ImagePlanMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    // Next to the pointer, at once, for the chosen time, while the pointer stays
    // on the drawing; shown once a click, so that moving over other parts never
    // brings back this part's line.
    if (!m_hintAMontrer)
        return;
    m_hintAMontrer = false;
    Application::MontrerBulle(ImagePlan, ImagePlan->mapToGlobal(QPoint(X, Y)), m_hintPlan);
    // The hint stands beside the pointer, over the drawing: the pointer passing
    // over it is still on the drawing, so the hint lets it through rather than
    // taking it (the drawing would otherwise see the pointer leave, and the hint
    // would go before its time).
    for (QWidget *fenetre : QApplication::topLevelWidgets())
        if (fenetre->inherits("QTipLabel") && fenetre->isVisible()) {
            fenetre->setAttribute(Qt::WA_TransparentForMouseEvents);
            if (QWindow *w = fenetre->windowHandle())
                w->setFlag(Qt::WindowTransparentForInput);
        }
}

void TFormPresentation::ScrollBoxMouseMove(Qt::KeyboardModifiers, int, int)
{
    MontrerHintPlan(false);
}
