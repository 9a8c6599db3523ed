#include "diagram/Quadrillage.h"
#include <QTest>

class TestQuadrillage : public QObject
{
    Q_OBJECT
private slots:
    void coin_de_symbole_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("xAttendu");
        QTest::addColumn<int>("yAttendu");
        QTest::newRow("(7, 8)") << 7 << 8 << 0 << 15;
        QTest::newRow("0 à 7 donnent 0") << 0 << 7 << 0 << 0;
        QTest::newRow("22 et 23") << 22 << 23 << 15 << 30;
        QTest::newRow("37 et 38") << 37 << 38 << 30 << 45;
        QTest::newRow("60 et 120 restent") << 60 << 120 << 60 << 120;
        QTest::newRow("70 et 140") << 70 << 140 << 75 << 135;
        QTest::newRow("210 et 381") << 210 << 381 << 210 << 375;
        QTest::newRow("-7 et -8") << -7 << -8 << 0 << 15;
        QTest::newRow("-20 et -25") << -20 << -25 << -15 << 0;
    }
    void coin_de_symbole()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        PositionLiaisonSurQuadrillage(x, y, 15);
        QTEST(x, "xAttendu");
        QTEST(y, "yAttendu");
    }

    void point_sur_le_quadrillage_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("xAttendu");
        QTest::addColumn<int>("yAttendu");
        QTest::newRow("(14, 15)") << 14 << 15 << 6 << 21;
        QTest::newRow("(0, 29)") << 0 << 29 << 6 << 21;
        QTest::newRow("début de ligne (10, 40)") << 10 << 40 << 6 << 36;
        QTest::newRow("fin de ligne (50, 20)") << 50 << 20 << 51 << 21;
        QTest::newRow("(-1, -14)") << -1 << -14 << 6 << 6;
        QTest::newRow("(-15, -29)") << -15 << -29 << -9 << -9;
    }
    void point_sur_le_quadrillage()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        PositionSurQuadrillage(x, y, 15);
        QTEST(x, "xAttendu");
        QTEST(y, "yAttendu");
    }

    void symbole_lache_data()
    {
        QTest::addColumn<QPoint>("coin");
        QTest::addColumn<QSize>("symbole");
        QTest::addColumn<QSize>("boite");
        QTest::addColumn<bool>("grille");
        QTest::addColumn<QPoint>("attendu");
        const QSize s75(75, 75);
        const QSize boite(456, 201);
        QTest::newRow("dedans") << QPoint(100, 50) << s75 << boite << false << QPoint(100, 50);
        QTest::newRow("dedans sur grille") << QPoint(100, 50) << s75 << boite << true << QPoint(105, 45);
        QTest::newRow("à gauche et en haut") << QPoint(-30, -5) << s75 << boite << false << QPoint(0, 0);
        QTest::newRow("au-delà du bord droit") << QPoint(450, 0) << s75 << boite << false << QPoint(381, 0);
        QTest::newRow("au-delà du bord droit, grille") << QPoint(450, 0) << s75 << boite << true << QPoint(375, 0);
        QTest::newRow("au-delà du bas, grille") << QPoint(0, 190) << s75 << boite << true << QPoint(0, 120);
        QTest::newRow("grille repousse au-delà")
            << QPoint(100, 100) << s75 << QSize(130, 130) << true << QPoint(60, 60);
        QTest::newRow("juste au bord, grille")
            << QPoint(500, 500) << QSize(70, 70) << QSize(150, 150) << true << QPoint(75, 75);
    }
    void symbole_lache()
    {
        QFETCH(QPoint, coin);
        QFETCH(QSize, symbole);
        QFETCH(QSize, boite);
        QFETCH(bool, grille);
        QTEST(PositionLiaisonLachee(coin, symbole, boite, grille, 15), "attendu");
    }

    void centrage_data()
    {
        QTest::addColumn<int>("boite");
        QTest::addColumn<int>("image");
        QTest::addColumn<int>("attendu");
        QTest::newRow("plus petite") << 456 << 105 << 175;
        QTest::newRow("égale") << 200 << 200 << 0;
        QTest::newRow("plus grande") << 200 << 300 << 0;
    }
    void centrage()
    {
        QFETCH(int, boite);
        QFETCH(int, image);
        QTEST(PositionCentree(boite, image), "attendu");
    }
};

QTEST_APPLESS_MAIN(TestQuadrillage)
#include "test_quadrillage.moc"
