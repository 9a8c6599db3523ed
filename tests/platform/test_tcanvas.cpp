/*
 * Tests TCanvas drawing into a QImage it is given. It covers Draw in the SRCAND and SRCCOPY copy
 * modes, clipping of sources that overflow the target, transparent drawing keyed on the
 * bottom-left pixel, fills and pixels in system or packed colours, and line drawing with its
 * change callback. Each test builds plain-colour images with uni, lets the canvas write into them,
 * and reads pixels back with pixelColor.
 */
#include "platform/Bitmap.h"
#include "platform/TCanvas.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTest>

namespace {

QImage uni(int w, int h, QColor c)
{
    // RGB888 has no alpha, so pixelColor comparisons see only the three colour channels.
    QImage image(w, h, QImage::Format_RGB888);
    image.fill(c);
    return image;
}

} // namespace

class TestTCanvas : public QObject
{
    Q_OBJECT
private slots:
    void draw_selon_le_mode_data()
    {
        QTest::addColumn<quint32>("mode");
        QTest::addColumn<QColor>("cible");
        QTest::addColumn<QColor>("source");
        QTest::addColumn<QColor>("attendu");
        const QColor gris(0x5A, 0xC3, 0x18);
        QTest::newRow("ET blanc garde la cible") << SRCAND << gris << QColor(Qt::white) << gris;
        QTest::newRow("ET noir noircit") << SRCAND << gris << QColor(Qt::black) << QColor(Qt::black);
        // SRCAND ands each channel: 0xF0 & 0x3C = 0x30, 0x0F & 0x3C = 0x0C, 0xFF & 0x81 = 0x81.
        QTest::newRow("ET octet par octet")
            << SRCAND << QColor(0xF0, 0x0F, 0xFF) << QColor(0x3C, 0x3C, 0x81) << QColor(0x30, 0x0C, 0x81);
        QTest::newRow("copie") << SRCCOPY << gris << QColor(0x11, 0x22, 0x33) << QColor(0x11, 0x22, 0x33);
    }
    void draw_selon_le_mode()
    {
        QFETCH(quint32, mode);
        QFETCH(QColor, cible);
        QFETCH(QColor, source);
        QFETCH(QColor, attendu);
        QImage image = uni(4, 4, cible);
        TCanvas canvas(&image);
        canvas.CopyMode = mode;
        // The 2x2 source at (1,1) covers pixels 1 to 2 on both axes, so the corners (0,0) and
        // (3,3) must keep the target colour.
        canvas.Draw(1, 1, uni(2, 2, source));
        QCOMPARE(image.pixelColor(1, 1), attendu);
        QCOMPARE(image.pixelColor(2, 2), attendu);
        QCOMPARE(image.pixelColor(0, 0), cible);
        QCOMPARE(image.pixelColor(3, 3), cible);
    }

    void draw_coupe_ce_qui_deborde_data()
    {
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QPoint>("noirHautGauche"); // first black pixel of the target
        QTest::newRow("débord à gauche et en haut") << QPoint(-2, -2) << QPoint(0, 0);
        QTest::newRow("débord à droite et en bas") << QPoint(3, 3) << QPoint(3, 3);
        // A negative x in the expected point marks the case where nothing lands in the 5x5 target.
        QTest::newRow("tout dehors") << QPoint(10, -10) << QPoint(-1, -1);
    }
    void draw_coupe_ce_qui_deborde()
    {
        QFETCH(QPoint, position);
        QFETCH(QPoint, noirHautGauche);
        QImage image = uni(5, 5, Qt::white);
        TCanvas canvas(&image);
        canvas.Draw(position.x(), position.y(), uni(4, 4, Qt::black));
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x) {
                // A pixel must be black exactly when it lies in the 4x4 rectangle at the draw
                // position. At (-2,-2) only (0,0) to (1,1) qualify; at (3,3) only (3,3) to (4,4)
                // do.
                const bool noir = noirHautGauche.x() >= 0 && QRect(position, QSize(4, 4)).contains(x, y);
                QCOMPARE(image.pixelColor(x, y), noir ? QColor(Qt::black) : QColor(Qt::white));
            }
    }

    void draw_transparent_laisse_la_couleur_du_coin_bas_gauche()
    {
        QImage motif = uni(3, 3, Qt::white);
        motif.setPixelColor(1, 1, Qt::red);
        motif.setPixelColor(0, 0, QColor(254, 255, 255)); // one unit off: drawn
        QImage image = uni(3, 3, Qt::blue);
        // The transparent colour comes from the source's bottom-left pixel (0,2), white here.
        // White pixels leave the blue showing, while the red pixel and the near-white one are
        // drawn.
        TCanvas(&image).DrawTransparent(0, 0, motif);
        QCOMPARE(image.pixelColor(1, 1), QColor(Qt::red));
        QCOMPARE(image.pixelColor(0, 0), QColor(254, 255, 255));
        QCOMPARE(image.pixelColor(2, 2), QColor(Qt::blue));
        QCOMPARE(image.pixelColor(0, 2), QColor(Qt::blue));
    }

    void pixels_et_remplissage_en_couleurs_systeme()
    {
        QImage image = uni(3, 2, Qt::black);
        TCanvas canvas(&image);
        // clBtnFace resolves through the application palette's Button role. The fill rectangle is
        // larger than the 3x2 image, so it must be clipped.
        canvas.Brush.Color = clBtnFace;
        canvas.FillRect(QRect(0, 0, 30, 30));
        const QColor face = QGuiApplication::palette().color(QPalette::Button);
        QCOMPARE(image.pixelColor(2, 1), face);
        // TColor packs red in the low byte, so 0x00332211 is red 0x11, green 0x22, blue 0x33.
        canvas.SetPixel(1, 0, 0x00332211);
        QCOMPARE(image.pixelColor(1, 0), QColor(0x11, 0x22, 0x33));
        QCOMPARE(canvas.Pixel(1, 0), TColor(0x00332211));
        // Reading outside the image gives -1 instead of failing.
        QCOMPARE(canvas.Pixel(3, 0), TColor(-1));
        canvas.SetPixel(-1, 0, clWhite); // outside: nothing
    }

    void une_ligne_passe_par_ses_points_et_deplace_la_position()
    {
        QImage image = uni(10, 10, Qt::white);
        int changements = 0;
        // The callback counts how often the canvas reports a change, and the line must trigger it
        // at least once.
        TCanvas canvas(&image, [&changements] { ++changements; });
        canvas.Pen.Color = clRed;
        canvas.MoveTo(1, 5);
        canvas.LineTo(8, 5);
        // LineTo leaves the pen position at its end point.
        QCOMPARE(canvas.PenPos, QPoint(8, 5));
        QCOMPARE(image.pixelColor(4, 5), QColor(Qt::red));
        QCOMPARE(image.pixelColor(4, 2), QColor(Qt::white));
        QVERIFY(changements > 0);
    }

    void la_couleur_transparente_est_celle_du_coin_bas_gauche()
    {
        QImage image = uni(2, 3, Qt::white);
        image.setPixelColor(0, 2, QColor(0x87, 0xD0, 0xFF));
        // Same byte order as SetPixel: the corner colour (0x87, 0xD0, 0xFF) packs to 0x00FFD087.
        QCOMPARE(CouleurTransparente(image), TColor(0x00FFD087));
        // A null image has no corner pixel, so -1 is returned.
        QCOMPARE(CouleurTransparente(QImage()), TColor(-1));
    }
};

QTEST_MAIN(TestTCanvas)
#include "test_tcanvas.moc"
