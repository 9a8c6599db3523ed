// The main window on the installation as the build lays it out, the shipped vice
// chosen; its picture is saved in the build folder to be looked at.
#include "commun/demarrage/About.h"
#include "platform/Dialogues.h"
#include "platform/TImage.h"
#include "app/Principale.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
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

    void etauChoisi()
    {
        DialoguesScript script;
        TFormPrincipale f(QStringLiteral(KINOVEL_DIR "/"));
        QAction *etau = nullptr;
        for (int i = 1; i <= f.NbMecanismes(); ++i)
            if (f.Mecanisme(i).NomFichier == QStringLiteral("Etau"))
                etau = f.Mecanisme(i).ElementMenu;
        QVERIFY2(etau, "the installation has no Etau.sch");
        QVERIFY(f.MenuFacile->actions().contains(etau));
        QVERIFY(etau->isVisible());
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        etau->trigger();
        QCOMPARE(f.LabelMecanisme->text(), QStringLiteral("Étau de serrage"));
        for (QAction *e : {f.MenuPresentation, f.MenuDecodage_p, f.MenuDecodage_ce, f.MenuGraphe, f.MenuSchema})
            QVERIFY2(e->isEnabled(), qPrintable(e->text()));
        QVERIFY(f.grab().save(QStringLiteral(KINOVEL_BUILD_DIR "/capture_principale.png")));
    }
};

QTEST_MAIN(TestCapturePrincipale)
#include "test_capture_principale.moc"
