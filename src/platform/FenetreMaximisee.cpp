#include "platform/FenetreMaximisee.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#ifdef KINOVEL_AVEC_XCB
#include "platform/ProprietesX.h"

#include <algorithm>
#endif

namespace {

#ifdef KINOVEL_AVEC_XCB
// A window manager of the desktop's conventions is running (its check window
// names itself) and says it applies both maximised states.
bool gestionnaireMaximise(xcb_connection_t *c)
{
    const xcb_window_t racine = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    if (GestionnaireX(c, racine) == XCB_WINDOW_NONE)
        return false;
    const std::vector<uint32_t> gere = Valeurs32X(c, racine, AtomeX(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    auto connu = [&gere](xcb_atom_t a) { return a != XCB_ATOM_NONE && std::find(gere.begin(), gere.end(), a) != gere.end(); };
    return connu(AtomeX(c, "_NET_WM_STATE_MAXIMIZED_VERT")) && connu(AtomeX(c, "_NET_WM_STATE_MAXIMIZED_HORZ"));
}
#endif

// Runs its work once, at the first exposure of the window it watches, then goes.
class PremiereExposition : public QObject
{
public:
    PremiereExposition(QWindow *fenetre, std::function<void()> travail)
        : QObject(fenetre), m_travail(std::move(travail))
    {
        setObjectName(QStringLiteral("PremiereExposition"));
        fenetre->installEventFilter(this);
    }

    // A window shown again before it was ever exposed keeps one watcher, with the
    // work of its last show.
    static void Attendre(QWindow *fenetre, std::function<void()> travail)
    {
        if (QObject *deja = fenetre->findChild<QObject *>(QStringLiteral("PremiereExposition"),
                                                          Qt::FindDirectChildrenOnly)) {
            static_cast<PremiereExposition *>(deja)->m_travail = std::move(travail);
            return;
        }
        new PremiereExposition(fenetre, std::move(travail));
    }

protected:
    bool eventFilter(QObject *objet, QEvent *e) override
    {
        if (e->type() == QEvent::Expose && static_cast<QWindow *>(objet)->isExposed()) {
            objet->removeEventFilter(this);
            setObjectName(QString());
            deleteLater();
            const std::function<void()> travail = std::move(m_travail);
            m_travail = nullptr;
            if (travail)
                travail();
        }
        return false;
    }

private:
    std::function<void()> m_travail;
};

} // namespace

bool MaximisationParLeSysteme()
{
    const QString plateforme = QGuiApplication::platformName();
    if (plateforme == QLatin1String("offscreen") || plateforme == QLatin1String("minimal"))
        return false;
    if (plateforme != QLatin1String("xcb"))
        return true;
#ifdef KINOVEL_AVEC_XCB
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 && x11->connection() && gestionnaireMaximise(x11->connection());
#else
    return true;
#endif
}

void PrendreLaTailleMaximisee(QWidget &fenetre, std::function<void()> disposer)
{
    const bool maximisee = fenetre.windowState() & Qt::WindowMaximized;

    if (maximisee && MaximisationParLeSysteme() && fenetre.windowHandle()) {
        // A window whose native window was made again (the web view's asks for
        // another kind of surface) may have lost the state on the way: the
        // window manager reads it when the window is mapped, just after this.
        QWindow *natif = fenetre.windowHandle();
        if (!(natif->windowStates() & Qt::WindowMaximized))
            natif->setWindowStates(fenetre.windowState() & ~Qt::WindowActive);
        // A window that nobody placed is restored in the middle of its screen, its
        // frame below the screen's top: a window manager that maximises a window
        // as it maps it does not place the size it restores.
        if (!fenetre.testAttribute(Qt::WA_Moved) && fenetre.pos() == QPoint(0, 0) && fenetre.screen()) {
            const QRect zone = fenetre.screen()->availableGeometry();
            natif->setFramePosition(zone.topLeft() + QPoint(qMax(0, (zone.width() - fenetre.width()) / 2),
                                                            qMax(0, (zone.height() - fenetre.height()) / 2)));
        }
        if (disposer)
            PremiereExposition::Attendre(natif, std::move(disposer));
        return;
    }
    if (maximisee && fenetre.screen())
        fenetre.setGeometry(fenetre.screen()->availableGeometry());
    if (disposer)
        disposer();
}
