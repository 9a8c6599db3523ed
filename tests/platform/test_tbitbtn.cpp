/*
 * Checks TBitBtn kind by kind: the caption, modal result, default flag and icon each kind sets,
 * the colour of the two stock glyphs, and whether a click inside an open QDialog closes it with
 * the button's modal result. Table slots feed kinds and expected values through QFETCH. The dialog
 * test runs the real event loop, so the button reaches its parent dialog as it would on screen.
 */
#include "platform/TBitBtn.h"

#include <QDialog>
#include <QSignalSpy>
#include <QTest>

// QTest columns and QFETCH carry their values in QVariant, so both enums must be registered as
// metatypes.
Q_DECLARE_METATYPE(TBitBtnKind)
Q_DECLARE_METATYPE(TModalResult)

namespace {

// How many pixels of the glyph lean clearly to green, and to red.
QPair<int, int> verteEtRouge(const QPixmap &glyphe)
{
    // Converting to ARGB32 lets every pixel be read the same way, whatever format the glyph has,
    // and gives an alpha to test.
    const QImage image = glyphe.toImage().convertToFormat(QImage::Format_ARGB32);
    int verts = 0, rouges = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Pixels below half alpha are skipped, so the see-through background counts toward
            // neither colour.
            if (c.alpha() < 128)
                continue;
            // A pixel counts as green only when green is above 100 and more than twice red. For
            // example, (40, 200, 40) counts and (150, 200, 40) does not. Blue is never looked at.
            if (c.green() > 100 && c.green() > 2 * c.red())
                ++verts;
            if (c.red() > 100 && c.red() > 2 * c.green())
                ++rouges;
        }
    return {verts, rouges};
}

} // namespace

class TestTBitBtn : public QObject
{
    Q_OBJECT

private slots:
    void genres_data()
    {
        QTest::addColumn<TBitBtnKind>("kind");
        QTest::addColumn<QString>("legende");
        QTest::addColumn<TModalResult>("resultat");
        QTest::addColumn<bool>("parDefaut");
        QTest::newRow("ok") << bkOK << "OK" << mrOK << true;
        QTest::newRow("annuler") << bkCancel << "Annuler" << mrCancel << false;
    }
    void genres()
    {
        QFETCH(TBitBtnKind, kind);
        QFETCH(QString, legende);
        QFETCH(TModalResult, resultat);
        QFETCH(bool, parDefaut);
        TBitBtn bouton(kind);
        QCOMPARE(bouton.Kind(), kind);
        QCOMPARE(bouton.Caption(), legende);
        QCOMPARE(bouton.ModalResult(), resultat);
        QCOMPARE(bouton.isDefault(), parDefaut);
        QVERIFY(!bouton.icon().isNull());
        // Passing a caption replaces the kind's text but keeps the kind's modal result.
        TBitBtn nomme(kind, QStringLiteral("Fermer"));
        QCOMPARE(nomme.Caption(), QStringLiteral("Fermer"));
        QCOMPARE(nomme.ModalResult(), resultat);
    }

    // The joint table clears caption and result after each change of kind.
    void changerDeGenrePuisEffacer()
    {
        TBitBtn bouton;
        bouton.SetKind(bkCancel);
        bouton.SetCaption(QString());
        bouton.SetModalResult(mrNone);
        bouton.SetTag(0);
        // Setting bkOK after caption and result were cleared brings back "OK" and mrOK, so SetKind
        // writes both even over empty values.
        bouton.SetKind(bkOK);
        QCOMPARE(bouton.Caption(), QStringLiteral("OK"));
        QCOMPARE(bouton.ModalResult(), mrOK);
        // Clearing after a kind change must stick: the kind is not applied again when caption or
        // result are later emptied, and Tag is kept apart from both.
        bouton.SetCaption(QString());
        bouton.SetModalResult(mrNone);
        bouton.SetTag(1);
        QVERIFY(bouton.Caption().isEmpty());
        QCOMPARE(bouton.ModalResult(), mrNone);
        QCOMPARE(bouton.Tag(), 1);
    }

    void glyphes()
    {
        const auto ok = verteEtRouge(TBitBtn::GlypheOK());
        // The OK glyph must have more than ten green pixels and no red one; the Cancel glyph must
        // have the reverse.
        QVERIFY(ok.first > 10);
        QCOMPARE(ok.second, 0);
        const auto annuler = verteEtRouge(TBitBtn::GlypheAnnuler());
        QVERIFY(annuler.second > 10);
        QCOMPARE(annuler.first, 0);
    }

    void resultatDuDialogue_data()
    {
        QTest::addColumn<TModalResult>("resultat");
        QTest::addColumn<bool>("ferme");
        QTest::newRow("ok") << mrOK << true;
        QTest::newRow("annuler") << mrCancel << true;
        // With mrNone the click still fires Click, but the dialog stays open.
        QTest::newRow("aucun") << mrNone << false;
    }
    void resultatDuDialogue()
    {
        QFETCH(TModalResult, resultat);
        QFETCH(bool, ferme);
        QDialog dialogue;
        dialogue.resize(200, 100);
        TBitBtn bouton(bkOK, &dialogue);
        bouton.setGeometry(10, 10, 80, 30);
        bouton.SetModalResult(resultat);
        QSignalSpy clics(&bouton, &TBitBtn::Click);
        dialogue.open();
        // The click is sent only once the dialog is on screen, so it reaches a shown widget.
        QVERIFY(QTest::qWaitForWindowExposed(&dialogue));
        QTest::mouseClick(&bouton, Qt::LeftButton);
        QCOMPARE(clics.size(), 1);
        // Closed means no longer visible. result() is an int in QDialog, hence the cast of the
        // expected value.
        QCOMPARE(!dialogue.isVisible(), ferme);
        if (ferme)
            QCOMPARE(dialogue.result(), int(resultat));
    }
};

QTEST_MAIN(TestTBitBtn)
#include "test_tbitbtn.moc"
