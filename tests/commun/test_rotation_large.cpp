// The rotation of a very wide, flat picture, whose far pixels lie so far
// outside once turned that their offset in the source does not fit in an int.
// Built with the sanitiser of integer overflow, which stops the program at the
// first one.
#include "commun/Rotation.h"

#include <QTest>
#include <cmath>

class TestRotationLarge : public QObject
{
    Q_OBJECT
private slots:
    void image_large_et_plate_data()
    {
        QTest::addColumn<QSize>("taille");
        QTest::addColumn<double>("angle");
        QTest::newRow("500000x2 à 90°") << QSize(500000, 2) << 90.0;
        QTest::newRow("2x500000 à -90°") << QSize(2, 500000) << -90.0;
        QTest::newRow("400000x3 à 33°") << QSize(400000, 3) << 33.0;
    }
    void image_large_et_plate()
    {
        QFETCH(QSize, taille);
        QFETCH(double, angle);
        const int w = taille.width(), h = taille.height();
        QImage source(w, h, QImage::Format_RGB888);
        for (int y = 0; y < h; ++y) {
            uchar *p = source.scanLine(y);
            for (int x = 0; x < w; ++x, p += 3) {
                p[0] = uchar(x);
                p[1] = uchar(x >> 8);
                p[2] = uchar(y * 16 + (x >> 16));
            }
        }
        QImage cible;
        RotationBmpToImage(source, cible, 0x00332211, angle);
        QCOMPARE(cible.size(), taille);
        // Against the arithmetic of the rotation done plainly.
        const int hw = w / 2, hh = h / 2;
        const double a = angle * M_PI / 180.0;
        int dedans = 0;
        for (int y = 0; y < h; ++y) {
            const uchar *d = cible.constScanLine(y);
            for (int x = 0; x < w; ++x, d += 3) {
                const qint64 X2 = 2 * qint64(x - hw) + 1, Y2 = 2 * qint64(y - hh) + 1;
                const qint64 u = qint64(std::nearbyint(std::cos(a) * X2 - std::sin(a) * Y2));
                const qint64 v = qint64(std::nearbyint(std::sin(a) * X2 + std::cos(a) * Y2));
                const qint64 sx = hw + u / 2, sy = hh + v / 2;
                const uchar *attendu = reinterpret_cast<const uchar *>("\x11\x22\x33");
                if (sx >= 0 && sx < w && sy >= 0 && sy < h) {
                    attendu = source.constScanLine(int(sy)) + 3 * sx;
                    ++dedans;
                }
                if (d[0] != attendu[0] || d[1] != attendu[1] || d[2] != attendu[2])
                    QFAIL(qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
            }
        }
        QVERIFY(dedans > 0);
    }
};

QTEST_APPLESS_MAIN(TestRotationLarge)
#include "test_rotation_large.moc"
