// Creation, show and destruction of the "Schéma Cinématique" window: the order
// in which the families of routines run over its life.

#include "diagram/SchemaCinematique.h"

#include "platform/FenetreMaximisee.h"
#include "platform/TScrollBox.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QShowEvent>

TFormSchemaCinematique *FormSchemaCinematique = nullptr;

TFormSchemaCinematique::TFormSchemaCinematique(QWidget *owner, const QString &dossierProgramme)
    : QDialog(owner),
      m_dossierProgramme(dossierProgramme.isEmpty() ? QCoreApplication::applicationDirPath() + QLatin1Char('/')
                                                    : dossierProgramme)
{
    CreerFiche();
    FormCreate();
}

TFormSchemaCinematique::~TFormSchemaCinematique()
{
    FormDestroy();
    if (FormSchemaCinematique == this)
        FormSchemaCinematique = nullptr;
}

void TFormSchemaCinematique::FormCreate()
{
    // Double-buffered: Qt widgets always are, so dragging and drawing do not flicker.
    CeCreation();
    LiaisonCreation();
    TrameCreation();
    DessinCreation();
}

void TFormSchemaCinematique::FormShow()
{
    TrameEdition();
    DessinEdition();
}

void TFormSchemaCinematique::FormDestroy()
{
    CeFinalisation();
    LiaisonFinalisation();
    TrameFinalisation();
    DessinFinalisation();
}

void TFormSchemaCinematique::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    // Shown maximised: the background is built for the size the window takes,
    // which a window manager gives it only after this event.
    PrendreLaTailleMaximisee(*this, [this] {
        PlacerControles();
        FormShow();
    });
}

void TFormSchemaCinematique::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    PlacerControles();
}

void TFormSchemaCinematique::keyPressEvent(QKeyEvent *event)
{
    // A dialog closes on Escape; this window closes only through "Fermer" or its
    // close box, so that a key pressed by mistake loses no drawing.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
