#include "commun/FenetreExercice.h"

#include "platform/IniFile.h"
#include "tests/support/SupportTests.h"

#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

class TestFenetreExercice : public QObject
{
    Q_OBJECT
private slots:
    void plan_pdf_offert_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<bool>("offert");
        QTest::newRow("sans section") << QStringLiteral("[TRAME]\r\nType=1\r\n") << false;
        QTest::newRow("Visible=0") << QStringLiteral("[IMPRIMER]\r\nVisible=0\r\n") << false;
        QTest::newRow("Visible=1") << QStringLiteral("[IMPRIMER]\r\nVisible=1\r\n") << true;
    }
    void plan_pdf_offert()
    {
        QFETCH(QString, condition);
        QFETCH(bool, offert);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("condition.inf"));
        support::ecrireTexte(chemin, condition);
        QCOMPARE(PlanPdfOffert(IniFile(chemin)), offert);
    }
    void chemin_du_plan()
    {
        QCOMPARE(CheminPlanPdf(QStringLiteral("/exercices/pompe/")), QStringLiteral("/exercices/pompe/plan.pdf"));
    }
    void police_de_11_pixels()
    {
        QWidget fenetre;
        DonnerLaPolice(fenetre, {QStringLiteral("Tahoma")});
        QFont attendue(QStringLiteral("Tahoma"));
        attendue.setPixelSize(11);
        QCOMPARE(fenetre.font(), attendue);
    }
    void barre_dans_la_fenetre()
    {
        QWidget fenetre;
        auto *barre = new QMenuBar(&fenetre);
        QCOMPARE(BarreDansLaFenetre(barre), barre);
        QVERIFY(!barre->isNativeMenuBar());
    }
};

QTEST_MAIN(TestFenetreExercice)
#include "test_fenetre_exercice.moc"
