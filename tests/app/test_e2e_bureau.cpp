// Kinovel's windows on a desktop with a window manager (run by
// tests/support/sous_openbox.sh, from a copy of the installation): the exercise windows opened from the main
// window's entries on the shipped vice, looked at from the X server as the
// window manager frames them, and the Loupe clicked with the pointer of the X
// server (xdotool) while the colouring window is open. Screenshots go into the
// build folder.
#include "app/Principale.h"
#include "colouring/Coloriage.h"
#include "colouring/ControleZoom.h"
#include "colouring/Zoom.h"
#include "diagram/SchemaCinematique.h"
#include "graph/GrapheDesLiaisons.h"
#include "platform/Application.h"
#include "platform/Dialogues.h"
#include "presentation/Presentation.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// A window as the window manager shows it, read by fenetres_x.
struct Etat
{
    bool trouvee = false;
    QRect cadre;
    QSize client;
    bool maximisee = false;
};

Etat etatDe(const QString &titre)
{
    QProcess p;
    p.start(qEnvironmentVariable("KINOVEL_FENETRES_X"), {QStringLiteral("etat"), titre});
    Etat e;
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return e;
    // "cadre X Y L H client L H maximisee M"
    const QStringList m = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (m.size() != 10)
        return e;
    e.trouvee = true;
    e.cadre = QRect(m[1].toInt(), m[2].toInt(), m[3].toInt(), m[4].toInt());
    e.client = QSize(m[6].toInt(), m[7].toInt());
    e.maximisee = m[9].trimmed() == QLatin1String("1");
    return e;
}

QString decrire(const Etat &e)
{
    return QStringLiteral("frame %1,%2 %3x%4, inner %5x%6, maximised %7")
        .arg(e.cadre.x())
        .arg(e.cadre.y())
        .arg(e.cadre.width())
        .arg(e.cadre.height())
        .arg(e.client.width())
        .arg(e.client.height())
        .arg(e.maximisee);
}

void photographier(const QString &nom)
{
    QTest::qWait(300); // the server draws what the window manager has just changed
    QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                 QStringLiteral(KINOVEL_BUILD_DIR "/%1.png").arg(nom)});
}

// Triggers the main window's entry, which shows its window modally and returns
// once it is closed; `regard` runs while it is shown, and the window is closed
// after it, whatever it found.
void pendantLaFenetre(QAction *entree, const std::function<QWidget *()> &fenetre,
                      const std::function<void(QWidget &)> &regard)
{
    bool vue = false;
    QTimer::singleShot(0, [&] {
        struct Fermeture
        {
            const std::function<QWidget *()> &fenetre;
            ~Fermeture()
            {
                if (QWidget *w = fenetre())
                    w->close();
            }
        } fermeture{fenetre};
        QTRY_VERIFY_WITH_TIMEOUT(fenetre() && fenetre()->isVisible(), 20000);
        QVERIFY(QTest::qWaitForWindowExposed(fenetre(), 20000));
        vue = true;
        regard(*fenetre());
    });
    entree->trigger();
    QVERIFY2(vue, qPrintable(entree->text()));
}

} // namespace

class TestBureau : public QObject
{
    Q_OBJECT

private:
    DialoguesScript *m_script = nullptr;
    TFormPrincipale *m_principale = nullptr;
    TFormZoom *m_loupe = nullptr;
    QRect m_ecran;

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY(!qEnvironmentVariableIsEmpty("KINOVEL_FENETRES_X"));
        m_ecran = QGuiApplication::primaryScreen()->geometry();
        m_script = new DialoguesScript;
        // As the start-up makes them: the Loupe beside the main window, owned by none.
        // Run from a copy of the installation (tests/app/dans_installation.sh): the
        // exercise windows find the content below the program's folder.
        m_principale = new TFormPrincipale(QCoreApplication::applicationDirPath() + QLatin1Char('/'));
        FormPrincipale = m_principale;
        m_loupe = new TFormZoom();
        FormZoom = m_loupe;
        m_principale->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_principale, 20000));
        QAction *etau = nullptr;
        for (int i = 1; i <= m_principale->NbMecanismes(); ++i)
            if (m_principale->Mecanisme(i).NomFichier == QLatin1String("Etau"))
                etau = m_principale->Mecanisme(i).ElementMenu;
        QVERIFY2(etau, "the installation has no Etau.sch");
        etau->trigger();
    }

    void cleanupTestCase()
    {
        FormZoom = nullptr;
        delete m_loupe;
        FormPrincipale = nullptr;
        delete m_principale;
        delete m_script;
    }

    // The Loupe takes the pupil's clicks while the colouring window is open, and
    // its title bar is on the screen from its first showing.
    void loupe()
    {
        pendantLaFenetre(
            m_principale->MenuDecodage_p, [] { return static_cast<QWidget *>(FormColoriage); },
            [this](QWidget &) {
                QTRY_VERIFY(m_loupe->isVisible());
                QVERIFY(QTest::qWaitForWindowExposed(m_loupe, 20000));
                // At the top-right corner, frame included, once the window manager has framed it.
                Etat e;
                QTRY_VERIFY2_WITH_TIMEOUT((e = etatDe(QStringLiteral("Loupe"))).trouvee && e.cadre.height() > 273 &&
                                              e.cadre.top() == 0 && e.cadre.right() == m_ecran.right(),
                                          qPrintable(decrire(e)), 10000);
                QCOMPARE(m_loupe->Zoom->ZoomLevel, 25);
                QAbstractButton *x10 = m_loupe->RadioGroupItems->button(4);
                QCOMPARE(x10->text(), QStringLiteral("x 10"));
                const QPoint ou = x10->mapToGlobal(QPoint(8, x10->height() / 2));
                QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                                           {QStringLiteral("mousemove"), QString::number(ou.x()),
                                            QString::number(ou.y()), QStringLiteral("click"), QStringLiteral("1")}),
                         0);
                QTRY_COMPARE_WITH_TIMEOUT(m_loupe->Zoom->ZoomLevel, 10, 10000);
                QCOMPARE(m_loupe->ItemIndex(), 4);
                photographier(QStringLiteral("e2e_loupe"));
            });
        QVERIFY(!m_loupe->isVisible());
    }

    // The windows shown maximised are in the window manager's maximised state,
    // their frame on the screen; restored, they take their described size.
    void maximise_data()
    {
        QTest::addColumn<QString>("entree");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QSize>("decrite"); // inner size; a height of 0: below the menu bar
        QTest::newRow("presentation") << "presentation"
                                      << "Présentation" << QSize(696, 471);
        QTest::newRow("decodage") << "decodage"
                                  << "Décodage de plan" << QSize(870, 765);
        QTest::newRow("graphe") << "graphe"
                                << "Graphe Des Liaisons" << QSize(1024, 740);
        // The scroll box 456 × 201 below the menu and the 41-pixel tool panel.
        QTest::newRow("schema") << "schema"
                                << "Schéma Cinématique" << QSize(456, 41 + 201);
    }

    void maximise()
    {
        QFETCH(QString, entree);
        QFETCH(QString, titre);
        QFETCH(QSize, decrite);
        QAction *action = nullptr;
        std::function<QWidget *()> fenetre;
        if (entree == QLatin1String("presentation")) {
            action = m_principale->MenuPresentation;
            fenetre = [] { return static_cast<QWidget *>(FormPresentation); };
        } else if (entree == QLatin1String("decodage")) {
            action = m_principale->MenuDecodage_p;
            fenetre = [] { return static_cast<QWidget *>(FormColoriage); };
        } else if (entree == QLatin1String("graphe")) {
            action = m_principale->MenuGraphe;
            fenetre = [] { return static_cast<QWidget *>(FormGrapheDesLiaisons); };
        } else {
            action = m_principale->MenuSchema;
            fenetre = [] { return static_cast<QWidget *>(FormSchemaCinematique); };
        }
        QVERIFY(action->isEnabled());
        pendantLaFenetre(action, fenetre, [&](QWidget &w) {
            Etat e;
            QTRY_VERIFY2_WITH_TIMEOUT((e = etatDe(titre)).trouvee && e.maximisee, qPrintable(decrire(e)), 30000);
            // Title bar and close box on the screen: the whole frame is.
            QVERIFY2(m_ecran.contains(e.cadre), qPrintable(decrire(e)));
            QVERIFY2(e.cadre.top() >= 0, qPrintable(decrire(e)));
            QVERIFY2(e.cadre.height() > e.client.height(), qPrintable(decrire(e)));
            // Laid out for the size the window manager gave.
            QTRY_COMPARE(w.size(), e.client);
            if (auto *c = qobject_cast<TFormColoriage *>(&w))
                QCOMPARE(c->StatusBar1->geometry().bottom(), w.height() - 1);
            photographier(QStringLiteral("e2e_maximise_%1").arg(entree));

            QSize attendue = decrite;
            if (auto *s = qobject_cast<TFormSchemaCinematique *>(&w))
                attendue.rheight() += s->MenuPrincipal->sizeHint().height();
            // The request is made again until the window manager has heard it: on
            // a loaded machine openbox now and then lets a first one pass.
            QElapsedTimer temps;
            temps.start();
            while (((e = etatDe(titre)).maximisee || !e.trouvee) && temps.elapsed() < 20000) {
                QProcess::execute(qEnvironmentVariable("KINOVEL_FENETRES_X"), {QStringLiteral("restaurer"), titre});
                QTest::qWait(500);
            }
            QTRY_VERIFY2_WITH_TIMEOUT((e = etatDe(titre)).trouvee && !e.maximisee && e.client == attendue,
                                      qPrintable(decrire(e)), 10000);
            QVERIFY2(e.cadre.top() >= 0, qPrintable(decrire(e)));
            QTRY_COMPARE(w.size(), attendue);
            photographier(QStringLiteral("e2e_restauree_%1").arg(entree));
        });
    }
};

// As the program starts: its environment (the web view of the presentation)
// and its application.
int main(int argc, char **argv)
{
    Application::PreparerEnvironnement();
    Application application(argc, argv);
    TestBureau test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_e2e_bureau.moc"
