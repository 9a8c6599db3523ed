// The spin edit: any integer may be typed and counts at once; the arrows and the
// loss of focus keep to the bounds.

#include "platform/TSpinEdit.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

void quitter(TSpinEdit &s)
{
    QFocusEvent sortie(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(&s, &sortie);
}

void taper(TSpinEdit &s, const QString &texte)
{
    s.selectAll();
    QTest::keyClick(&s, Qt::Key_Backspace);
    QTest::keyClicks(&s, texte);
}

} // namespace

class TestTSpinEdit : public QObject
{
    Q_OBJECT
private slots:
    void saisie_data()
    {
        QTest::addColumn<QString>("tape");
        QTest::addColumn<int>("valeur");    // while typed
        QTest::addColumn<QString>("apres"); // text once the focus left
        QTest::newRow("dans les bornes") << "7" << 7 << "7";
        QTest::newRow("au-delà du maximum") << "15" << 15 << "10";
        QTest::newRow("bien au-delà") << "999" << 999 << "10";
        QTest::newRow("vide") << "" << 0 << "0";
        QTest::newRow("négatif") << "-4" << -4 << "0";
        QTest::newRow("signe seul") << "-" << 0 << "0";
    }
    void saisie()
    {
        QFETCH(QString, tape);
        QFETCH(int, valeur);
        QFETCH(QString, apres);
        TSpinEdit s;
        s.SetMinValue(0);
        s.SetMaxValue(10);
        s.SetValue(3);
        taper(s, tape);
        QCOMPARE(s.text(), tape);
        QCOMPARE(s.Value(), valeur);
        quitter(s);
        QCOMPARE(s.text(), apres);
        QCOMPARE(s.Value(), apres.toInt());
    }

    void changeAChaqueTouche()
    {
        TSpinEdit s;
        s.SetMaxValue(10);
        s.SetValue(3);
        QSignalSpy change(&s, &TSpinEdit::Change);
        QList<int> valeurs;
        connect(&s, &TSpinEdit::Change, this, [&] { valeurs << s.Value(); });
        s.selectAll();
        QTest::keyClick(&s, Qt::Key_Backspace);
        QTest::keyClicks(&s, "12");
        QCOMPARE(valeurs, (QList<int>{0, 1, 12}));
    }

    void fleches()
    {
        TSpinEdit s;
        s.SetMinValue(0);
        s.SetMaxValue(10);
        s.SetValue(9);
        s.stepBy(1);
        QCOMPARE(s.Value(), 10);
        s.stepBy(1);
        QCOMPARE(s.Value(), 10);
        s.stepBy(-25);
        QCOMPARE(s.Value(), 0);
        // From a typed value beyond the bound, a step comes back within it.
        taper(s, "40");
        s.stepBy(-1);
        QCOMPARE(s.Value(), 10);
    }

    void valeurHorsBornesRamenee()
    {
        TSpinEdit s;
        s.SetMinValue(0);
        s.SetMaxValue(10);
        s.SetValue(42);
        QCOMPARE(s.Value(), 10);
        QCOMPARE(s.text(), QStringLiteral("10"));
    }
};

QTEST_MAIN(TestTSpinEdit)
#include "test_tspinedit.moc"
