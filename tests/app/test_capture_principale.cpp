// The main window on the installation as the build lays it out, each shipped
// mechanism chosen from its difficulty menu; the pictures are saved in the build
// folder to be looked at. On a real X server the open menus are photographed
// too, from the screen, as the pupil sees them.
#include "app/Principale.h"
#include "commun/demarrage/About.h"
#include "platform/Dialogues.h"
#include "platform/TImage.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QtTest>

class TestCapturePrincipale : public QObject
{
    Q_OBJECT

private slots:
    void bandeauEtLogoIntegres()
    {
        DialoguesScript script;
        TFormPrincipale f(QStringLiteral(KINOVEL_DIR "/"));
        QCOMPARE(f.Image->Picture().size(), QSize(772, 215));
        TAboutBox box;
        QVERIFY(!box.ProgramIcon->Picture().isNull());
        QVERIFY(script.Journal().isEmpty());
    }

    void mecanismeChoisi_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("menu");
        QTest::newRow("Etau") << "Etau"
                              << "Étau de serrage"
                              << "Facile";
        QTest::newRow("SerreJoint") << "SerreJoint"
                                    << "Serre-joint"
                                    << "Moyenne";
        QTest::newRow("PompePiston") << "PompePiston"
                                     << "Pompe à piston"
                                     << "Difficile";
    }
    void mecanismeChoisi()
    {
        QFETCH(QString, fichier);
        QFETCH(QString, nom);
        QFETCH(QString, menu);
        DialoguesScript script;
        TFormPrincipale f(QStringLiteral(KINOVEL_DIR "/"));
        QAction *element = nullptr;
        for (int i = 1; i <= f.NbMecanismes(); ++i)
            if (f.Mecanisme(i).NomFichier == fichier)
                element = f.Mecanisme(i).ElementMenu;
        QVERIFY2(element, qPrintable(QStringLiteral("the installation has no %1.sch").arg(fichier)));
        QMenu *difficulte = nullptr;
        for (QMenu *m : {f.MenuFacile, f.MenuMoyenne, f.MenuDifficile})
            if (m->title() == menu)
                difficulte = m;
        QVERIFY(difficulte);
        QVERIFY(difficulte->actions().contains(element));
        QVERIFY(element->isVisible());
        QCOMPARE(element->text(), nom);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        element->trigger();
        QCOMPARE(f.LabelMecanisme->text(), nom);
        for (QAction *e : {f.MenuPresentation, f.MenuDecodage_p, f.MenuDecodage_ce, f.MenuGraphe, f.MenuSchema})
            QVERIFY2(e->isEnabled(), qPrintable(e->text()));
        const QString suffixe = fichier == QLatin1String("Etau") ? QString() : QLatin1Char('_') + fichier.toLower();
        QVERIFY(f.grab().save(QStringLiteral(KINOVEL_BUILD_DIR "/capture_principale%1.png").arg(suffixe)));

        // The difficulty menu open under "Mécanismes", from the screen: only a
        // real X server shows pop-up menus on it.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return;
        f.move(0, 0);
        const QPoint ou = f.mapToGlobal(f.menuBar()->actionGeometry(f.MenuMecanismes->menuAction()).bottomLeft());
        f.MenuMecanismes->popup(ou);
        QVERIFY(QTest::qWaitForWindowExposed(f.MenuMecanismes));
        f.MenuMecanismes->setActiveAction(difficulte->menuAction());
        QTRY_VERIFY(difficulte->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(difficulte));
        difficulte->setActiveAction(element);
        QTest::qWait(200); // let the server draw the pop-ups before the screen is read
        const QRect zone = f.frameGeometry().united(difficulte->geometry());
        const QPixmap ecran = QGuiApplication::primaryScreen()->grabWindow(0, zone.x(), zone.y(), zone.width(),
                                                                           zone.height());
        QVERIFY(ecran.save(QStringLiteral(KINOVEL_BUILD_DIR "/capture_menu_%1.png").arg(menu.toLower())));
        difficulte->hide();
        f.MenuMecanismes->hide();
    }
};

QTEST_MAIN(TestCapturePrincipale)
#include "test_capture_principale.moc"
