#include "diagram/ImagesSchema.h"
#include <QTest>

namespace {

const QRgb face = qRgb(240, 240, 240);
const QRgb gris = qRgb(128, 128, 128);
const QRgb blanc = qRgb(255, 255, 255);

QImage uni(int w, int h, QRgb c)
{
    QImage i(w, h, QImage::Format_RGB888);
    i.fill(QColor::fromRgb(c));
    return i;
}

bool estUnPoint(int v)
{
    return v % 15 == 6;
}

} // namespace

class TestImagesSchema : public QObject
{
    Q_OBJECT
private slots:
    void points_du_quadrillage_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("dernierX");
        QTest::addColumn<int>("dernierY");
        QTest::newRow("452 × 197") << 452 << 197 << 441 << 186;
        QTest::newRow("cellule coupée avant son point") << 50 << 20 << 36 << 6;
        QTest::newRow("point sur le dernier pixel") << 52 << 22 << 51 << 21;
    }
    void points_du_quadrillage()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, dernierX);
        QFETCH(int, dernierY);
        QImage image = uni(w, h, face);
        PointsDuQuadrillage(image, gris, face, 15);
        QCOMPARE(image.format(), QImage::Format_RGB888);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool point = estUnPoint(x) && estUnPoint(y) && x <= dernierX && y <= dernierY;
                if ((image.pixel(x, y) & 0xFFFFFF) != ((point ? gris : face) & 0xFFFFFF))
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
            }
    }

    void un_point_ne_couvre_que_le_fond()
    {
        QImage image = uni(30, 30, face);
        image.setPixel(6, 6, qRgb(255, 0, 0));
        PointsDuQuadrillage(image, gris, face, 15);
        QCOMPARE(image.pixel(6, 6), qRgb(255, 0, 0));
        QCOMPARE(image.pixel(21, 6), gris);
    }

    void le_coin_bas_gauche_prend_le_fond()
    {
        // A picture of 7 × 7: the dot (6, 6) is its bottom-right, and the
        // bottom-left corner is set to the ground colour at the end.
        QImage image = uni(7, 7, qRgb(1, 2, 3));
        PointsDuQuadrillage(image, gris, face, 15);
        QCOMPARE(image.pixel(0, 6), face);
        QCOMPARE(image.pixel(6, 6), qRgb(1, 2, 3));
    }

    void superposition_transparente()
    {
        QImage cible = uni(10, 10, blanc);
        QImage source = uni(4, 4, face);
        source.setPixel(1, 1, qRgb(255, 0, 0));
        source.setPixel(3, 3, qRgb(0, 0, 255));
        SuperposerTransparent(cible, source, QPoint(8, -1), face);
        // (1, 1) of the source lands at (9, 0); (3, 3) at (11, 2), cut.
        QCOMPARE(cible.pixel(9, 0), qRgb(255, 0, 0));
        QCOMPARE(cible.pixel(8, 0), blanc);
        QCOMPARE(cible.pixel(9, 1), blanc);
    }

    void exporte_data()
    {
        QTest::addColumn<bool>("avecTrame");
        QTest::newRow("avec la trame") << true;
        QTest::newRow("sans la trame") << false;
    }
    void exporte()
    {
        QFETCH(bool, avecTrame);
        // Background: the dot grid on the button face; strokes: one red pixel and
        // one erased (button face) area; a symbol with a white ground.
        QImage trame = uni(60, 40, face);
        PointsDuQuadrillage(trame, gris, face, 15);
        QImage dessin = uni(60, 40, face);
        dessin.setPixel(10, 10, qRgb(255, 0, 0));
        QImage symbole = uni(5, 5, blanc);
        symbole.setPixel(2, 2, qRgb(0, 0, 255));
        const QImage r = ImageExportee(trame, dessin, avecTrame, {{QPoint(20, 20), symbole}}, face);
        QCOMPARE(r.size(), QSize(60, 40));
        QCOMPARE(r.pixel(10, 10), qRgb(255, 0, 0));
        QCOMPARE(r.pixel(22, 22), qRgb(0, 0, 255));
        QCOMPARE(r.pixel(0, 0), blanc);
        QCOMPARE(r.pixel(20, 20), blanc); // the symbol's ground is see-through
        QCOMPARE(r.pixel(6, 6), avecTrame ? gris : blanc);
    }

    void export_couvre_dans_l_ordre()
    {
        QImage fond = uni(10, 10, face);
        QImage premier = uni(3, 3, blanc);
        premier.setPixel(1, 1, qRgb(255, 0, 0));
        QImage second = uni(3, 3, blanc);
        second.setPixel(1, 1, qRgb(0, 255, 0));
        const QImage r = ImageExportee(fond, fond, true, {{QPoint(0, 0), premier}, {QPoint(0, 0), second}}, face);
        QCOMPARE(r.pixel(1, 1), qRgb(0, 255, 0));
    }
};

QTEST_APPLESS_MAIN(TestImagesSchema)
#include "test_images_schema.moc"
