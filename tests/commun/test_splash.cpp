// The splash window: its animation and its five-tick countdown.
#include "commun/demarrage/AnimationSplash.h"
#include "commun/demarrage/Splash.h"

#include <QFile>
#include <QMovie>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A 1 × 1 GIF of two frames, white then black, 10 ms each, played once by the file's
// own account (no loop extension).
QByteArray gifAnime()
{
    QByteArray g("GIF89a", 6);
    g += QByteArray::fromHex("01000100"
                             "80"
                             "00"
                             "00"); // 1 × 1, global table of 2 colours
    g += QByteArray::fromHex("ffffff"
                             "000000");
    const QByteArray image0 = QByteArray::fromHex("21f904"
                                                  "04"
                                                  "0100"
                                                  "00"
                                                  "00" // 10 ms
                                                  "2c"
                                                  "00000000"
                                                  "01000100"
                                                  "00"
                                                  "02"
                                                  "02"
                                                  "4401"
                                                  "00"); // pixel 0
    const QByteArray image1 = QByteArray::fromHex("21f904"
                                                  "04"
                                                  "0100"
                                                  "00"
                                                  "00"
                                                  "2c"
                                                  "00000000"
                                                  "01000100"
                                                  "00"
                                                  "02"
                                                  "02"
                                                  "4c01"
                                                  "00"); // pixel 1
    g += image0 + image1 + ";";
    return g;
}

void ecrire(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

} // namespace

class TestSplash : public QObject
{
    Q_OBJECT

private slots:
    void fenetre()
    {
        QTemporaryDir dossier;
        TFormSplash splash(nullptr, dossier.path() + "/");
        QCOMPARE(splash.size(), QSize(772, 215));
        QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(splash.windowTitle(), QStringLiteral("Fenêtre d'ouverture"));
        QCOMPARE(splash.ShockwaveFlash->geometry(), QRect(0, 0, 772, 215));
        QCOMPARE(splash.ShockwaveFlash->Movie(), dossier.path() + "/breath.swf");
        // The countdown starts at creation, not at showing.
        QCOMPARE(splash.Timer->Tag, 5);
        QVERIFY(splash.Timer->isActive());
        QCOMPARE(splash.Timer->interval(), 1000);
    }

    void fermetureAuCinquiemeTop()
    {
        QTemporaryDir dossier;
        TFormSplash splash(nullptr, dossier.path() + "/");
        QSignalSpy fin(&splash, &QDialog::finished);
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        QTest::keyClick(&splash, Qt::Key_Escape);
        QVERIFY(splash.isVisible());
        for (int top = 1; top <= 4; ++top) {
            splash.TimerTimer(splash.Timer);
            QCOMPARE(splash.Timer->Tag, 5 - top);
            QVERIFY(splash.isVisible());
        }
        QCOMPARE(fin.count(), 0);
        splash.TimerTimer(splash.Timer);
        QCOMPARE(splash.Timer->Tag, 0);
        QVERIFY(!splash.isVisible());
        QCOMPARE(fin.count(), 1);
        QCOMPARE(splash.result(), int(QDialog::Accepted));
        QVERIFY(!splash.Timer->isActive());
    }

    void animation_data()
    {
        QTest::addColumn<QByteArray>("contenu"); // null: no file
        QTest::addColumn<bool>("joue");
        QTest::newRow("absente") << QByteArray() << false;
        QTest::newRow("vide") << QByteArray("") << false;
        QTest::newRow("film flash") << QByteArray("FWS\x0a\x10\x00\x00\x00", 8) << false;
        QTest::newRow("gif anime") << gifAnime() << true;
        // Qt's SVG decoder (installed with ./dev.sh) would show it, and the
        // pictures it names wherever they lie.
        QTest::newRow("dessin svg") << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\">"
                                                  "<rect width=\"8\" height=\"8\" fill=\"red\"/></svg>\n")
                                    << false;
    }

    void animation()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(bool, joue);
        QTemporaryDir dossier;
        if (!contenu.isNull())
            ecrire(dossier.path() + "/breath.swf", contenu);
        TFormSplash splash(nullptr, dossier.path() + "/");
        QCOMPARE(splash.ShockwaveFlash->EnLecture(), joue);
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        if (!joue) {
            QVERIFY(splash.ShockwaveFlash->RectangleImage().isEmpty());
            return;
        }
        // A 1 × 1 picture fills the height, centred.
        QCOMPARE(splash.ShockwaveFlash->RectangleImage(), QRect(278, 0, 215, 215));
        // It plays on past the end of the file's single run.
        QSignalSpy images(splash.ShockwaveFlash->findChild<QMovie *>(), &QMovie::frameChanged);
        QTRY_VERIFY(images.count() > 6);
        QVERIFY(splash.ShockwaveFlash->EnLecture());
    }

    void proportions_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSize>("zone");
        QTest::addColumn<QRect>("attendu");
        QTest::newRow("meme forme") << QSize(772, 215) << QSize(772, 215) << QRect(0, 0, 772, 215);
        QTest::newRow("carree") << QSize(100, 100) << QSize(772, 215) << QRect(278, 0, 215, 215);
        QTest::newRow("large") << QSize(800, 100) << QSize(400, 200) << QRect(0, 75, 400, 50);
        QTest::newRow("petite agrandie") << QSize(10, 5) << QSize(40, 40) << QRect(0, 10, 40, 20);
        QTest::newRow("vide") << QSize(0, 0) << QSize(772, 215) << QRect();
    }

    void proportions()
    {
        QFETCH(QSize, image);
        QFETCH(QSize, zone);
        QFETCH(QRect, attendu);
        QCOMPARE(RectangleProportionnel(image, zone), attendu);
    }
};

QTEST_MAIN(TestSplash)
#include "test_splash.moc"
