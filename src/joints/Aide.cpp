// Jointara's window: creation, destruction and the menus of the program.
#include "joints/Aide.h"

#include "commun/SiteInternet.h"
#include "commun/demarrage/About.h"
#include "joints/LecteurClip.h"
#include "platform/Application.h"
#include "platform/Shell.h"
#include "platform/TBitBtn.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QRadioButton>
#include <QScreen>

TFormAide *FormAide = nullptr;

TFormAide::TFormAide(const QString &dossierProgramme, QWidget *parent)
    : QMainWindow(parent), m_dossierProgramme(dossierProgramme)
{
    CreerFiche();
    // Centred on the screen, at the size of its contents.
    adjustSize();
    if (const QScreen *ecran = screen())
        move(ecran->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    // A picture that cannot be read ends the creation there, after its message;
    // the window opens all the same with what was loaded.
    Application::Proteger([this] { FormCreate(this); });
    // The media framework takes seconds to load its decoders at the first clip:
    // it does so now, in its own thread, while the pupil looks at the window.
    MediaPlayer1->Preparer(PremierClip(Liaisons));
}

TFormAide::~TFormAide()
{
    FormDestroy(this);
    if (FormAide == this)
        FormAide = nullptr;
}

void TFormAide::FormCreate(QObject *)
{
    ListeLiaisonCreation();
    RepereCreation();
    AfficherInitialisation();
}

void TFormAide::FormDestroy(QObject *)
{
    ListeLiaisonFinalisation();
    RepereFinalisation();
}

void TFormAide::MenuQuitterClick(QObject *)
{
    QCoreApplication::quit();
}

void TFormAide::closeEvent(QCloseEvent *event)
{
    // The window is the program: closing it ends the program.
    event->accept();
    QCoreApplication::quit();
}

void TFormAide::MenuLienClick(QObject *)
{
    // Whether the desktop could open it goes unnoticed.
    // Kinovel's folder is the one above Jointara's.
    OuvrirDocument(AdresseSiteInternet(m_dossierProgramme + QStringLiteral("../")));
}

void TFormAide::MenuAproposClick(QObject *)
{
    if (AboutBox)
        AboutBox->exec();
}

int TFormAide::ItemIndex() const
{
    return m_groupeItems->checkedId();
}

void TFormAide::SetItemIndex(int index)
{
    if (index >= 0 && index < 6) {
        m_items[size_t(index)]->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked: let go of it for a moment.
    m_groupeItems->setExclusive(false);
    for (QRadioButton *r : m_items)
        r->setChecked(false);
    m_groupeItems->setExclusive(true);
}

bool TFormAide::NotifyAttache() const
{
    return bool(m_notify);
}

std::array<TBitBtn *, 6> TFormAide::Boutons() const
{
    return {BoutonTx, BoutonTy, BoutonTz, BoutonRx, BoutonRy, BoutonRz};
}
