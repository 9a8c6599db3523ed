#include "commun/demarrage/Splash.h"

#include "commun/demarrage/AnimationSplash.h"
#include "commun/demarrage/Programme.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

TFormSplash *FormSplash = nullptr;

TFormSplash::TFormSplash(QWidget *owner, const QString &dossierProgramme)
    : QDialog(owner), m_dossierProgramme(dossierProgramme.isEmpty() ? DossierProgramme() : dossierProgramme)
{
    CreerFiche();
    if (QScreen *ecran = QGuiApplication::primaryScreen())
        move(ecran->geometry().center() - rect().center());
    FormCreate(this);
}

void TFormSplash::FormCreate(QObject *)
{
    // Nothing checks the file: a missing or unreadable animation just shows nothing.
    ShockwaveFlash->SetMovie(m_dossierProgramme + QStringLiteral("breath.swf"));
    Timer->Tag = 5;
    Timer->start();
}

void TFormSplash::TimerTimer(QObject *)
{
    Timer->Tag = Timer->Tag - 1;
    if (Timer->Tag == 0) {
        Timer->stop();
        // Ends the modal loop of the start-up; the window itself is freed there.
        done(QDialog::Accepted);
    }
}

void TFormSplash::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}
