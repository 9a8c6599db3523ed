// Creation, show, close and resize of the colouring window; the Loupe, the PDF
// and help entries.

#include "colouring/Coloriage.h"

#include "colouring/CouleurListBox.h"
#include "colouring/ModesColoriage.h"
#include "colouring/Zoom.h"
#include "commun/FenetreExercice.h"
#include "commun/FichierExiste.h"
#include "platform/FenetreMaximisee.h"
#include "platform/Shell.h"
#include "platform/TImage.h"
#include "platform/TScrollBox.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QShowEvent>
#include <QWheelEvent>

TFormColoriage *FormColoriage = nullptr;

TFormColoriage::TFormColoriage(QWidget *owner, const QString &dossierProgramme)
    : QDialog(owner),
      m_dossierProgramme(dossierProgramme.isEmpty() ? QCoreApplication::applicationDirPath() + QLatin1Char('/')
                                                    : dossierProgramme)
{
    CouleurZone.fill(0);
    CreerFiche();
    FormCreate();
}

TFormColoriage::~TFormColoriage()
{
    if (FormColoriage == this)
        FormColoriage = nullptr;
}

void TFormColoriage::FormCreate()
{
    // Double-buffered: Qt widgets always are, the panel and the scroll box included.
}

void TFormColoriage::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    PrendreLaTailleMaximisee(*this);
    PlacerControles();
    FormShow();
}

void TFormColoriage::FormShow()
{
    if (FormZoom && !FormZoom->isVisible())
        MenuZoom->trigger();
}

void TFormColoriage::closeEvent(QCloseEvent *event)
{
    FormClose();
    QDialog::closeEvent(event);
}

void TFormColoriage::FormClose()
{
    if (FormZoom && FormZoom->isVisible())
        MenuZoom->trigger();
}

void TFormColoriage::keyPressEvent(QKeyEvent *event)
{
    // A dialog closes on Escape; this window closes only through "Fermer" or its
    // close box, so that a key pressed by mistake loses no colouring.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFormColoriage::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    PlacerControles();
    FormResize();
}

void TFormColoriage::FormResize()
{
    CouleurListBox->setFixedHeight(qMax(0, Panel->height() - CouleurListBox->y() - 8));
    // Centred in the scroll box (its outer size) when smaller than it, else at 0.
    const int largeur = ScrollBox->width(), hauteur = ScrollBox->height();
    const int left = ImageZone->Width() < largeur ? (largeur - ImageZone->Width()) / 2 : 0;
    const int top = ImageZone->Height() < hauteur ? (hauteur - ImageZone->Height()) / 2 : 0;
    for (TImage *i : {ImageZone, ImagePrevisualisation, ImagePlan}) {
        i->SetLeft(left);
        i->SetTop(top);
    }
}

void TFormColoriage::MenuZoomClick()
{
    if (!FormZoom)
        return;
    if (FormZoom->isVisible()) {
        FormZoom->hide();
        FormZoom->setWindowFlag(Qt::WindowStaysOnTopHint, false);
    } else if (isVisible()) {
        FormZoom->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        FormZoom->show();
    }
}

void TFormColoriage::MenuPdfClick()
{
    OuvrirFichierPdf(FichierPdf, m_installation);
}

void TFormColoriage::MenuAideClick()
{
    // The help document is named by the condition file: the desktop gets the
    // regular file it names inside the installation, by its real path; one
    // outside, a folder (no "Adresse") or a name holding a control character is
    // missing, and a missing one opens nothing.
    OuvrirDocument(FichierDeLInstallation(FichierAide, m_installation));
}

void TFormColoriage::MenuFermerClick()
{
    close();
}

void TFormColoriage::wheelEvent(QWheelEvent *event)
{
    // A sideways wheel is no turn of the wheel.
    if (event->angleDelta().y() == 0) {
        event->ignore();
        return;
    }
    bool handled = false;
    FormMouseWheel(this, event->modifiers(), event->angleDelta().y(), event->globalPosition().toPoint(), handled);
    event->accept();
}

bool TFormColoriage::eventFilter(QObject *objet, QEvent *evenement)
{
    if (evenement->type() == QEvent::Wheel && objet == CouleurListBox->viewport()) {
        // Over the list the wheel changes the item, as anywhere in the window.
        auto *roue = static_cast<QWheelEvent *>(evenement);
        if (roue->angleDelta().y() == 0)
            return true;
        bool handled = false;
        FormMouseWheel(this, roue->modifiers(), roue->angleDelta().y(), roue->globalPosition().toPoint(), handled);
        return true;
    }
    return QDialog::eventFilter(objet, evenement);
}

void TFormColoriage::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    ImagePlanMouseMove(this, event->modifiers(), p.x(), p.y());
    QDialog::mouseMoveEvent(event);
}

int TFormColoriage::NumeroZoneDe(TColor couleur) const
{
    return ChercherZone(couleur, CouleurZone.data(), NbZones);
}

const ModeColoriage *TFormColoriage::ModeCourant() const
{
    return ModeDeLegende(windowTitle());
}

int NumeroZone(TColor couleur)
{
    return FormColoriage ? FormColoriage->NumeroZoneDe(couleur) : -1;
}

bool ToutTrouve()
{
    return !FormColoriage || FormColoriage->ToutEstTrouve();
}
