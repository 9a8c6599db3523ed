#include "graph/GeometrieLien.h"

#include <QTest>
#include <cmath>

class TestGeometrieLien : public QObject
{
    Q_OBJECT
private slots:
    void lien_data();
    void lien();
    void centresConfondus();
    void pictureSansLargeur();
    void extremites();
};

void TestGeometrieLien::lien_data()
{
    QTest::addColumn<QRect>("p1"); // Left, Top, Width, Height
    QTest::addColumn<QRect>("p2");
    QTest::addColumn<double>("w");
    QTest::addColumn<QPoint>("debut");
    QTest::addColumn<QPoint>("fin");
    QTest::addColumn<QPoint>("milieu");

    // Level to the right: leaves the right side at Trunc(T1 + H1/2), reaches
    // the left side at Trunc(T2 + H2/2).
    QTest::newRow("niveau a droite") << QRect(8, 8, 75, 75) << QRect(200, 8, 75, 75) << 0.0 << QPoint(83, 45)
                                     << QPoint(200, 45) << QPoint(141, 45);
    // Level to the left: w is -pi, left side of 1, right side of 2.
    QTest::newRow("niveau a gauche") << QRect(200, 10, 80, 60) << QRect(10, 10, 80, 60) << -M_PI << QPoint(200, 40)
                                     << QPoint(90, 40) << QPoint(145, 40);
    // Straight below: bottom of 1, top of 2.
    QTest::newRow("en dessous") << QRect(10, 10, 75, 75) << QRect(10, 200, 75, 75) << M_PI / 2 << QPoint(47, 85)
                                << QPoint(47, 200) << QPoint(47, 142);
    // Straight above: top of 1, bottom of 2.
    QTest::newRow("au dessus") << QRect(10, 200, 75, 75) << QRect(10, 10, 75, 75) << -M_PI / 2 << QPoint(47, 200)
                               << QPoint(47, 85) << QPoint(47, 142);
    // A direction exactly through the corners (100 x 50 pictures, centres
    // 100 right and 50 down): it leaves by the right side, at the corner, and
    // reaches picture 2 by its left side, at its corner.
    QTest::newRow("par le coin") << QRect(0, 0, 100, 50) << QRect(100, 50, 100, 50) << std::atan2(50.0, 100.0)
                                 << QPoint(100, 50) << QPoint(100, 50) << QPoint(100, 50);
    // Just steeper than the corner: the bottom side.
    QTest::newRow("sous le coin") << QRect(0, 0, 100, 50) << QRect(100, 51, 100, 50) << std::atan2(51.0, 100.0)
                                  << QPoint(99, 50) << QPoint(100, 51) << QPoint(99, 50);
    // Up and to the left through a side: the left side of 1 at
    // Trunc(T1 + H1/2 - (W1/2) tan w).
    QTest::newRow("gauche en montant") << QRect(300, 100, 60, 40) << QRect(0, 0, 60, 40)
                                       << -(M_PI - std::atan2(100.0, 300.0)) << QPoint(300, 110) << QPoint(60, 30)
                                       << QPoint(180, 70);
    // Down and to the right through the bottom: x1 = Trunc(L1 + W1/2 + (H1/2) cot w).
    QTest::newRow("bas a droite") << QRect(0, 0, 40, 40) << QRect(30, 100, 40, 40) << std::atan2(100.0, 30.0)
                                  << QPoint(26, 40) << QPoint(44, 100) << QPoint(35, 70);
}

void TestGeometrieLien::lien()
{
    QFETCH(QRect, p1);
    QFETCH(QRect, p2);
    QFETCH(double, w);
    QFETCH(QPoint, debut);
    QFETCH(QPoint, fin);
    QFETCH(QPoint, milieu);

    const SegmentLien s = CalculerLien({p1.x(), p1.y(), p1.width(), p1.height()},
                                       {p2.x(), p2.y(), p2.width(), p2.height()});
    QVERIFY(s.Dessinable);
    QVERIFY2(std::abs(s.w - w) < 1e-12, qPrintable(QString::number(s.w, 'g', 17)));
    QCOMPARE(QPoint(s.x1, s.y1), debut);
    QCOMPARE(QPoint(s.x2, s.y2), fin);
    QCOMPARE(QPoint(s.Mx, s.My), milieu);
}

void TestGeometrieLien::centresConfondus()
{
    // Same centre: no direction, nothing to draw, the middle is that centre.
    const SegmentLien s = CalculerLien({10, 10, 75, 75}, {20, 20, 55, 55});
    QVERIFY(!s.Dessinable);
    QCOMPARE(QPoint(s.Mx, s.My), QPoint(47, 47));
}

void TestGeometrieLien::pictureSansLargeur()
{
    // A picture without width or height has no corner angle: the link still
    // gets finite end points.
    const SegmentLien s = CalculerLien({10, 10, 0, 0}, {100, 100, 0, 0});
    QVERIFY(s.Dessinable);
    QCOMPARE(QPoint(s.x1, s.y1), QPoint(10, 10));
    QCOMPARE(QPoint(s.x2, s.y2), QPoint(100, 100));
    QCOMPARE(QPoint(s.Mx, s.My), QPoint(55, 55));
}

void TestGeometrieLien::extremites()
{
    // Pictures at the ends of the integer range (a damaged file): the sums do
    // not overflow, the points stay the true ones.
    const SegmentLien s = CalculerLien({2147483000, 0, 600, 60}, {-2147483000, 0, 600, 60});
    QVERIFY(s.Dessinable);
    QCOMPARE(s.x1, 2147483000);
    QCOMPARE(s.x2, -2147482400);
    QCOMPARE(s.y1, 30);
    QCOMPARE(s.Mx, 300);
}

QTEST_APPLESS_MAIN(TestGeometrieLien)
#include "test_geometrie_lien.moc"
