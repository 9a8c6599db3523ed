#include "app/OuvertureExercice.h"

#include <QDialog>
#include <QEvent>
#include <QEventLoop>

namespace {

// Ends a local loop when the window it watches is hidden or destroyed. A hide that
// comes from the window system (the pupil minimised the window) does not end it: the
// window is still open, and ending here would destroy it with the pupil's work.
class FinAffichage : public QObject
{
public:
    FinAffichage(QWidget *fenetre, QEventLoop &boucle) : m_boucle(boucle)
    {
        fenetre->installEventFilter(this);
        connect(fenetre, &QObject::destroyed, &boucle, &QEventLoop::quit);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Hide && !e->spontaneous())
            m_boucle.quit();
        return false;
    }

private:
    QEventLoop &m_boucle;
};

} // namespace

void AfficherModal(QWidget *fenetre)
{
    if (!fenetre)
        return;
    // Modal over its owner, the main window, and no more: the Loupe, which lives
    // beside the main window, takes the pupil's clicks while an exercise is open.
    fenetre->setWindowModality(Qt::WindowModal);
    if (auto *dialogue = qobject_cast<QDialog *>(fenetre)) {
        dialogue->exec();
        return;
    }
    QEventLoop boucle;
    const QPointer<QWidget> garde(fenetre);
    FinAffichage fin(fenetre, boucle);
    fenetre->show();
    if (garde && garde->isVisible())
        boucle.exec();
    if (garde)
        garde->removeEventFilter(&fin);
}
