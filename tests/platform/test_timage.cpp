/*
 * Tests the TImage control: autosizing to its picture, storage in 24-bit RGB, and transparency
 * keyed on the picture's bottom-left pixel as seen in a grab of the parent. It also covers the
 * blank bitmap Canvas creates for an empty control, SRCAND drawing through that canvas, and where
 * the picture is placed under stretch, center and proportional. Finally it checks how mouse and
 * enter/leave events become signals and hooks. The mouse tests connect lambdas to the signals and
 * log each call into a string list, which is then compared with the expected order.
 */
#include "platform/TImage.h"

#include <QSignalSpy>
#include <QTest>

namespace {

QImage uni(int w, int h, QColor c)
{
    QImage image(w, h, QImage::Format_RGB888);
    image.fill(c);
    return image;
}

// A control that counts the enter and leave hooks, as the graph's class pictures do.
class ImageSuivie : public TImage
{
public:
    using TImage::TImage;
    // Records the hook calls in order, so the test can expect "entrée" then "sortie".
    QStringList journal;

protected:
    void MouseEnter() override { journal << QStringLiteral("entrée"); }
    void MouseLeave() override { journal << QStringLiteral("sortie"); }
};

} // namespace

// Needed so these Qt types can be used as QTest data columns.
Q_DECLARE_METATYPE(Qt::MouseButton)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

class TestTImage : public QObject
{
    Q_OBJECT
private slots:
    void autosize_suit_l_image()
    {
        TImage image;
        // Only with AutoSize on does the control take the picture's size; the fixed control below
        // keeps its own 50x50.
        image.SetAutoSize(true);
        image.SetPicture(uni(75, 40, Qt::white));
        QCOMPARE(image.size(), QSize(75, 40));
        // ModifierPicture hands the picture to a function by reference. The control must resize
        // after the function returns, here to 20x30.
        image.ModifierPicture([](QImage &p) { p = uni(20, 30, Qt::red); });
        QCOMPARE(image.size(), QSize(20, 30));

        TImage fixe;
        fixe.resize(50, 50);
        fixe.SetPicture(uni(75, 40, Qt::white));
        QCOMPARE(fixe.size(), QSize(50, 50));
    }

    void une_image_est_gardee_en_24_bits()
    {
        TImage image;
        // An RGB32 picture goes in, and reading it back must give RGB888.
        image.SetPicture(uni(3, 3, Qt::green).convertToFormat(QImage::Format_RGB32));
        QCOMPARE(image.Picture().format(), QImage::Format_RGB888);
    }

    void transparent_laisse_voir_le_fond_sous_la_couleur_du_coin_bas_gauche()
    {
        QWidget fond;
        fond.resize(20, 20);
        fond.setAutoFillBackground(true);
        // The blue window colour, painted through autoFillBackground, is what shows through
        // see-through pixels.
        QPalette palette;
        palette.setColor(QPalette::Window, Qt::blue);
        fond.setPalette(palette);
        TImage image(&fond);
        image.SetAutoSize(true);
        image.SetTransparent(true);
        QImage picture = uni(10, 10, Qt::white);
        picture.setPixelColor(5, 5, Qt::red);
        picture.setPixelColor(2, 2, QColor(255, 255, 254)); // one unit off white: drawn
        image.SetPicture(picture);
        // grab renders the parent together with its child, so the result shows what is actually
        // painted.
        QImage vue = fond.grab().toImage();
        QCOMPARE(vue.pixelColor(0, 0), QColor(Qt::blue));
        QCOMPARE(vue.pixelColor(5, 5), QColor(Qt::red));
        QCOMPARE(vue.pixelColor(2, 2), QColor(255, 255, 254));

        // Drawing into the picture renews what is see-through.
        image.Canvas().SetPixel(0, 9, clRed);
        // Painting red at (0,9) makes red the bottom-left key. White pixels are now drawn, and the
        // red centre at (5,5) becomes see-through, showing blue.
        vue = fond.grab().toImage();
        QCOMPARE(vue.pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(vue.pixelColor(5, 5), QColor(Qt::blue));

        // With transparency off, the red centre is drawn again even though it matches the key.
        image.SetTransparent(false);
        vue = fond.grab().toImage();
        QCOMPARE(vue.pixelColor(5, 5), QColor(Qt::red));
    }

    void le_canvas_d_un_controle_vide_donne_un_bitmap_blanc_de_sa_taille()
    {
        TImage image;
        image.resize(30, 12);
        QVERIFY(image.Picture().isNull());
        // Calling Canvas on a control with no picture creates a white picture of the control's
        // size, 30x12.
        image.Canvas();
        QCOMPARE(image.Picture().size(), QSize(30, 12));
        QCOMPARE(image.Picture().pixelColor(29, 11), QColor(Qt::white));
    }

    void le_mode_et_du_canvas_assombrit_l_image()
    {
        TImage image;
        image.SetPicture(uni(30, 25, QColor(0x80, 0x40, 0xFF)));
        // SRCAND with a white mark keeps the picture as it is. Only the single black pixel, at
        // (5+12, 4+5) = (17,9), turns black.
        image.Canvas().CopyMode = SRCAND;
        QImage marque = uni(25, 21, Qt::white);
        marque.setPixelColor(12, 5, Qt::black);
        image.Canvas().Draw(5, 4, marque);
        QCOMPARE(image.Picture().pixelColor(17, 9), QColor(Qt::black));
        QCOMPARE(image.Picture().pixelColor(16, 9), QColor(0x80, 0x40, 0xFF));
    }

    void place_de_l_image_data()
    {
        QTest::addColumn<QSize>("controle");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<bool>("stretch");
        QTest::addColumn<bool>("center");
        QTest::addColumn<bool>("proportional");
        QTest::addColumn<QRect>("attendu");
        // Placement cases in a 100x50 control. A centred 40x20 picture sits at ((100-40)/2,
        // (50-20)/2) = (30,15).
        const QSize c(100, 50);
        QTest::newRow("telle quelle") << c << QSize(40, 20) << false << false << false << QRect(0, 0, 40, 20);
        QTest::newRow("centrée") << c << QSize(40, 20) << false << true << false << QRect(30, 15, 40, 20);
        QTest::newRow("étirée") << c << QSize(40, 20) << true << false << false << QRect(0, 0, 100, 50);
        // A proportional stretch of a 40x40 picture keeps it square and fits the smaller side,
        // giving 50x50. With center it moves to x = (100-50)/2 = 25.
        QTest::newRow("étirée proportionnelle") << c << QSize(40, 40) << true << false << true << QRect(0, 0, 50, 50);
        QTest::newRow("proportionnelle centrée") << c << QSize(40, 40) << true << true << true << QRect(25, 0, 50, 50);
        // Proportional alone only shrinks: 200x50 halves to 100x25, while 20x10 stays as it is.
        QTest::newRow("trop grande réduite") << c << QSize(200, 50) << false << false << true << QRect(0, 0, 100, 25);
        QTest::newRow("petite non agrandie") << c << QSize(20, 10) << false << false << true << QRect(0, 0, 20, 10);
    }
    void place_de_l_image()
    {
        QFETCH(QSize, controle);
        QFETCH(QSize, picture);
        QFETCH(bool, stretch);
        QFETCH(bool, center);
        QFETCH(bool, proportional);
        QFETCH(QRect, attendu);
        TImage image;
        image.resize(controle);
        image.SetPicture(uni(picture.width(), picture.height(), Qt::gray));
        image.SetStretch(stretch);
        image.SetCenter(center);
        image.SetProportional(proportional);
        QCOMPARE(image.DestRect(), attendu);
    }

    void la_souris_est_donnee_en_pixels_du_controle_data()
    {
        QTest::addColumn<Qt::MouseButton>("bouton");
        QTest::addColumn<Qt::KeyboardModifiers>("touches");
        QTest::addColumn<QPoint>("relache");
        QTest::addColumn<QStringList>("evenements");
        // Buttons are logged by their int value, LeftButton as 1 and RightButton as 2. Click
        // appears only for a left press released inside the control, between down and up.
        QTest::newRow("clic gauche") << Qt::LeftButton << Qt::KeyboardModifiers() << QPoint(12, 7)
                                     << QStringList{"down 1 12 7", "click", "up 1 12 7"};
        QTest::newRow("droit avec Maj") << Qt::RightButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << QPoint(12, 7)
                                        << QStringList{"down 2 12 7", "up 2 12 7"};
        // Releasing at x=60, outside the 40-wide control, still reports up with those outside
        // coordinates, but gives no click.
        QTest::newRow("relâché dehors") << Qt::LeftButton << Qt::KeyboardModifiers() << QPoint(60, 7)
                                        << QStringList{"down 1 12 7", "up 1 60 7"};
    }
    void la_souris_est_donnee_en_pixels_du_controle()
    {
        QFETCH(Qt::MouseButton, bouton);
        QFETCH(Qt::KeyboardModifiers, touches);
        QFETCH(QPoint, relache);
        QFETCH(QStringList, evenements);
        TImage image;
        image.resize(40, 20);
        QStringList journal;
        connect(&image, &TImage::MouseDown, [&](Qt::MouseButton b, Qt::KeyboardModifiers m, int X, int Y) {
            // A QCOMPARE inside the handler fails the test if the modifiers are not passed on with
            // the signal.
            QCOMPARE(m, touches);
            journal << QStringLiteral("down %1 %2 %3").arg(int(b)).arg(X).arg(Y);
        });
        connect(&image, &TImage::MouseUp, [&](Qt::MouseButton b, Qt::KeyboardModifiers m, int X, int Y) {
            QCOMPARE(m, touches);
            journal << QStringLiteral("up %1 %2 %3").arg(int(b)).arg(X).arg(Y);
        });
        connect(&image, &TImage::Click, [&] { journal << QStringLiteral("click"); });
        QTest::mousePress(&image, bouton, touches, QPoint(12, 7));
        QTest::mouseRelease(&image, bouton, touches, relache);
        QCOMPARE(journal, evenements);
    }

    void un_deplacement_donne_les_boutons_tenus()
    {
        TImage image;
        image.resize(40, 20);
        QList<QPoint> points;
        QList<Qt::MouseButtons> tenus;
        connect(&image, &TImage::MouseMove, [&](Qt::KeyboardModifiers, int X, int Y) {
            points << QPoint(X, Y);
            // BoutonsTenus is read while the signal runs and must reflect the buttons of the event
            // being handled.
            tenus << image.BoutonsTenus();
        });
        // The events are built by hand so the held buttons can be set directly: none in the first,
        // the right button in the second.
        QMouseEvent libre(QEvent::MouseMove, QPointF(3, 4), image.mapToGlobal(QPointF(3, 4)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&image, &libre);
        QMouseEvent tire(QEvent::MouseMove, QPointF(5, 6), image.mapToGlobal(QPointF(5, 6)), Qt::NoButton,
                         Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(&image, &tire);
        QCOMPARE(points, (QList<QPoint>{{3, 4}, {5, 6}}));
        QCOMPARE(tenus, (QList<Qt::MouseButtons>{Qt::NoButton, Qt::RightButton}));
    }

    void entree_et_sortie_appellent_les_crochets()
    {
        ImageSuivie image;
        // Sending the events directly calls the overridden hooks without a real pointer.
        QEnterEvent entree(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(&image, &entree);
        QEvent sortie(QEvent::Leave);
        QApplication::sendEvent(&image, &sortie);
        QCOMPARE(image.journal, (QStringList{"entrée", "sortie"}));
    }
};

QTEST_MAIN(TestTImage)
#include "test_timage.moc"
