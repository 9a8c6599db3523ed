/*
 * Tests TSpeedButton groups and glyphs. init puts three buttons in one parent, plus one in a
 * different group and one with the same group index under another parent, both starting pressed.
 * Clicks and SetDown must change only buttons that share both parent and group index. AllowAllUp
 * decides whether the last pressed button can be raised, group 0 does not stay down, and only a
 * left press released on the button emits Click. The glyph tests check that the bottom-left
 * pixel's colour becomes fully transparent, both in the prepared glyph and on screen.
 */
#include "platform/TSpeedButton.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace {

// Writes each button's Down state as 0 or 1, e.g. "010" when only the second is down.
QString etats(const QList<TSpeedButton *> &boutons)
{
    QString s;
    for (TSpeedButton *b : boutons)
        s += b->Down() ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

// A glyph filled with one colour and a bottom-left pixel of another.
QImage glyphe(QColor fond, QColor coin)
{
    QImage image(20, 20, QImage::Format_RGB888);
    image.fill(fond);
    image.setPixelColor(0, 19, coin);
    return image;
}

} // namespace

class TestTSpeedButton : public QObject
{
    Q_OBJECT

    QWidget *panneau = nullptr;
    QList<TSpeedButton *> groupe; // three buttons of one group
    TSpeedButton *autreGroupe = nullptr;
    TSpeedButton *ailleurs = nullptr; // same group index, other parent

private slots:
    void init()
    {
        panneau = new QWidget;
        panneau->resize(300, 100);
        groupe.clear();
        for (int i = 0; i < 3; ++i) {
            auto *b = new TSpeedButton(panneau);
            b->setGeometry(8 + 32 * i, 8, 24, 24);
            b->SetTag(i + 1);
            groupe << b;
        }
        autreGroupe = new TSpeedButton(panneau);
        autreGroupe->setGeometry(8, 40, 24, 24);
        autreGroupe->SetGroupIndex(2);
        autreGroupe->SetAllowAllUp(true);
        // Pressed at setup, so tests can check that group 1 clicks leave it down.
        autreGroupe->SetDown(true);
        auto *autrePanneau = new QWidget(panneau);
        autrePanneau->setGeometry(150, 0, 100, 100);
        ailleurs = new TSpeedButton(autrePanneau);
        ailleurs->setGeometry(0, 0, 24, 24);
        ailleurs->SetGroupIndex(1);
        ailleurs->SetAllowAllUp(true);
        // Same group index as the trio but another parent: it must stay down whatever happens to
        // the trio.
        ailleurs->SetDown(true);
        panneau->show();
        QVERIFY(QTest::qWaitForWindowExposed(panneau));
    }
    void cleanup()
    {
        delete panneau;
        panneau = nullptr;
    }

    void clics_data()
    {
        QTest::addColumn<int>("groupIndex");
        QTest::addColumn<bool>("allowAllUp");
        // Each character is the index in groupe of a button clicked in turn.
        QTest::addColumn<QString>("clics"); // indices of the buttons clicked in turn
        QTest::addColumn<QString>("attendu");
        QTest::newRow("un enfoncé") << 1 << true << "0"
                                    << "100";
        QTest::newRow("le second relève le premier") << 1 << true << "01"
                                                     << "010";
        QTest::newRow("recliquer relève") << 1 << true << "11"
                                          << "000";
        // Without AllowAllUp, a second click on the pressed button does not raise it.
        QTest::newRow("sans tous levés reste enfoncé") << 1 << false << "11"
                                                       << "010";
        // Clicking 1, then 2, then 0 leaves only the last button down.
        QTest::newRow("sans tous levés passe à l'autre") << 1 << false << "120"
                                                         << "100";
        // In group 0 a click does not leave the button down, so both clicks end with all up.
        QTest::newRow("groupe 0 ne reste pas enfoncé") << 0 << true << "01"
                                                       << "000";
    }
    void clics()
    {
        QFETCH(int, groupIndex);
        QFETCH(bool, allowAllUp);
        QFETCH(QString, clics);
        QFETCH(QString, attendu);
        for (TSpeedButton *b : groupe) {
            b->SetGroupIndex(groupIndex);
            b->SetAllowAllUp(allowAllUp);
        }
        for (QChar c : clics)
            QTest::mouseClick(groupe.at(c.digitValue()), Qt::LeftButton);
        QCOMPARE(etats(groupe), attendu);
        // Other groups and buttons of another parent are left alone.
        QVERIFY(autreGroupe->Down());
        QVERIFY(ailleurs->Down());
    }

    void clickApresLeChangementDuGroupe()
    {
        for (TSpeedButton *b : groupe) {
            b->SetGroupIndex(1);
            b->SetAllowAllUp(true);
        }
        groupe.at(0)->SetDown(true);
        QStringList vus;
        for (TSpeedButton *b : groupe)
            connect(b, &TSpeedButton::Click, this, [&vus, this] { vus << etats(groupe); });
        QTest::mouseClick(groupe.at(1), Qt::LeftButton);
        QTest::mouseClick(groupe.at(1), Qt::LeftButton);
        QCOMPARE(vus, (QStringList{"010", "000"}));
    }

    void autresBoutonsDeLaSouris_data()
    {
        QTest::addColumn<Qt::MouseButton>("bouton");
        QTest::newRow("droit") << Qt::RightButton;
        QTest::newRow("milieu") << Qt::MiddleButton;
    }
    void autresBoutonsDeLaSouris()
    {
        QFETCH(Qt::MouseButton, bouton);
        TSpeedButton *b = groupe.at(0);
        b->SetGroupIndex(1);
        b->SetAllowAllUp(true);
        QSignalSpy clics(b, &TSpeedButton::Click);
        QTest::mouseClick(b, bouton);
        // Right and middle clicks neither press the button nor emit Click.
        QVERIFY(!b->Down());
        QVERIFY(clics.isEmpty());
    }

    void relacheEnDehors()
    {
        TSpeedButton *b = groupe.at(0);
        b->SetGroupIndex(1);
        QSignalSpy clics(b, &TSpeedButton::Click);
        QTest::mousePress(b, Qt::LeftButton);
        // Released at (200,60), outside the 24x24 button, so there is no click and no press.
        QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(200, 60));
        QVERIFY(!b->Down());
        QVERIFY(clics.isEmpty());
    }

    void downParLeCode()
    {
        for (TSpeedButton *b : groupe) {
            b->SetGroupIndex(1);
            b->SetAllowAllUp(true);
        }
        QSignalSpy clics(groupe.at(2), &TSpeedButton::Click);
        groupe.at(0)->SetDown(true);
        // Pressing button 2 by code raises button 0 and emits no Click.
        groupe.at(2)->SetDown(true);
        QCOMPARE(etats(groupe), QStringLiteral("001"));
        groupe.at(2)->SetDown(false);
        QCOMPARE(etats(groupe), QStringLiteral("000"));
        QVERIFY(clics.isEmpty());
        QVERIFY(autreGroupe->Down());
        QVERIFY(ailleurs->Down());
        // A hidden button can be pressed too.
        groupe.at(1)->hide();
        // A hidden button still belongs to the group and raises the others.
        groupe.at(1)->SetDown(true);
        QCOMPARE(etats(groupe), QStringLiteral("010"));
    }

    void groupeSansTousLevesGardeSonBouton()
    {
        TSpeedButton *b = groupe.at(0);
        b->SetGroupIndex(1);
        b->SetDown(true);
        // With AllowAllUp off, SetDown(false) on the group's only pressed button is refused.
        b->SetDown(false);
        QVERIFY(b->Down());
    }

    void transparence_data()
    {
        QTest::addColumn<QColor>("fond");
        QTest::addColumn<QColor>("coin");
        QTest::addColumn<bool>("milieuVisible");
        QTest::newRow("pastille rouge, coin blanc") << QColor(Qt::red) << QColor(Qt::white) << true;
        QTest::newRow("classe blanche: pas de pastille") << QColor(Qt::white) << QColor(Qt::white) << false;
        QTest::newRow("coin de la couleur du fond") << QColor(0x00, 0x80, 0xFF) << QColor(0x00, 0x80, 0xFF) << false;
        // A fill one unit off the corner colour is not keyed out.
        QTest::newRow("coin différent d'une unité") << QColor(0xFE, 0xFF, 0xFF) << QColor(Qt::white) << true;
    }
    void transparence()
    {
        QFETCH(QColor, fond);
        QFETCH(QColor, coin);
        QFETCH(bool, milieuVisible);
        const QImage t = GlypheTransparent(glyphe(fond, coin));
        // The corner pixel must be fully transparent, while the middle stays opaque unless it has
        // the corner colour.
        QCOMPARE(qAlpha(t.pixel(0, 19)), 0);
        QCOMPARE(qAlpha(t.pixel(10, 10)) == 255, milieuVisible);
        if (milieuVisible)
            QCOMPARE(t.pixelColor(10, 10), fond);
    }

    void pastilleALEcran()
    {
        TSpeedButton *b = groupe.at(0);
        // A grab taken before any glyph gives the plain button face to compare against.
        const QImage vide = b->grab().toImage();
        b->SetGlyph(glyphe(QColor(0, 0, 255), Qt::white));
        // A blue glyph with a white corner shows blue at the centre. An all-white glyph is keyed
        // out entirely, so its centre matches the empty button.
        QCOMPARE(b->grab().toImage().pixelColor(12, 12), QColor(0, 0, 255));
        b->SetGlyph(glyphe(Qt::white, Qt::white));
        QCOMPARE(b->grab().toImage().pixelColor(12, 12), vide.pixelColor(12, 12));
    }
};

QTEST_MAIN(TestTSpeedButton)
#include "test_tspeedbutton.moc"
