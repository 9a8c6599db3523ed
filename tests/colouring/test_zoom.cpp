// The magnifier: its geometry near the screen's edges, when it redraws, its cache,
// and the Loupe window around it.
#include "colouring/ControleZoom.h"
#include "colouring/GeometrieLoupe.h"
#include "colouring/Zoom.h"
#include "platform/Couleur.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCursor>
#include <QGroupBox>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

class TestZoom : public QObject
{
    Q_OBJECT

private slots:
    void geometrie_data()
    {
        // Each row gives the pointer, the zoom level, the expected captured screen rectangle and
        // the crosshair centre in control coordinates.
        QTest::addColumn<QPoint>("pointeur");
        QTest::addColumn<int>("zoomLevel");
        QTest::addColumn<QRect>("capture");
        QTest::addColumn<QPoint>("mire");
        // A 207 × 207 control, as in the Loupe, on a 1280 × 1024 screen.
        QTest::newRow("x4 au milieu") << QPoint(640, 500) << 25 << QRect(615, 475, 50, 50) << QPoint(103, 103);
        // Level 25 means × 4, with half the capture 103 × 25 / 100 = 25, so 50 pixels are taken
        // around the pointer and kept on screen. Here the capture would start at -15 and is pushed
        // to 0. The crosshair then leaves the centre 103 by (15 + 1) × 4 = 64, landing at 39.
        QTest::newRow("x4 a x 10") << QPoint(10, 500) << 25 << QRect(0, 475, 50, 50) << QPoint(39, 103);
        QTest::newRow("x4 a x 0") << QPoint(0, 500) << 25 << QRect(0, 475, 50, 50) << QPoint(-1, 103);
        // At x 25 the capture already starts at 0, so nothing is pushed and the crosshair stays
        // centred.
        QTest::newRow("x4 a x 25") << QPoint(25, 500) << 25 << QRect(0, 475, 50, 50) << QPoint(103, 103);
        // On the right, the capture 1254..1303 is pushed back 24 to 1230. The crosshair moves
        // right by (24 + 1) × 4 = 100, to 203.
        QTest::newRow("x4 a SW - 1") << QPoint(1279, 500) << 25 << QRect(1230, 475, 50, 50) << QPoint(203, 103);
        QTest::newRow("x4 a SW - 25") << QPoint(1255, 500) << 25 << QRect(1230, 475, 50, 50) << QPoint(103, 103);
        QTest::newRow("x4 en haut") << QPoint(640, 0) << 25 << QRect(615, 0, 50, 50) << QPoint(103, -1);
        QTest::newRow("x4 en bas") << QPoint(640, 1023) << 25 << QRect(615, 974, 50, 50) << QPoint(103, 203);
        QTest::newRow("x4 au coin") << QPoint(0, 0) << 25 << QRect(0, 0, 50, 50) << QPoint(-1, -1);
        // At × 2 the half is 51, so the capture is 102 wide. The shift of 51 moves the crosshair
        // by (51 + 1) × 2 = 104.
        QTest::newRow("x2 a x 0") << QPoint(0, 500) << 50 << QRect(0, 449, 102, 102) << QPoint(103 - 104, 103);
        // At level 33 the half is 103 × 33 / 100 = 33 after truncation, so the capture is 66
        // pixels wide rather than 207 / 3.
        QTest::newRow("x3") << QPoint(640, 500) << 33 << QRect(607, 467, 66, 66) << QPoint(103, 103);
        QTest::newRow("x5") << QPoint(640, 500) << 20 << QRect(620, 480, 40, 40) << QPoint(103, 103);
        QTest::newRow("x10 a x 0") << QPoint(0, 500) << 10 << QRect(0, 490, 20, 20) << QPoint(103 - 110, 103);
        // Level 100 is 1:1, with a half of 103 giving 206 pixels around the pointer.
        QTest::newRow("1:1") << QPoint(640, 500) << 100 << QRect(537, 397, 206, 206) << QPoint(103, 103);
        // A second display to the right: beyond the primary's right edge.
        QTest::newRow("ecran de droite") << QPoint(1500, 500) << 25 << QRect(1230, 475, 50, 50)
                                         << QPoint(103 + (1500 + 25 - 1280 + 1) * 4, 103);
        // Level 0 still gives a 2 × 2 capture centred on the pointer, with the crosshair at the
        // centre.
        QTest::newRow("zoom nul") << QPoint(640, 500) << 0 << QRect(639, 499, 2, 2) << QPoint(103, 103);
    }

    void geometrie()
    {
        QFETCH(QPoint, pointeur);
        QFETCH(int, zoomLevel);
        QFETCH(QRect, capture);
        QFETCH(QPoint, mire);
        // The screen size is passed in, so these rows do not depend on the real display.
        const GeometrieLoupe g = CalculerGeometrieLoupe(pointeur, QSize(207, 207), QSize(1280, 1024), zoomLevel);
        QCOMPARE(g.Capture, capture);
        QCOMPARE(g.Mire, mire);
    }

    void brasDeLaMire_data()
    {
        QTest::addColumn<int>("taille");
        QTest::addColumn<QLine>("vertical");
        QTest::addColumn<QLine>("horizontal");
        // With size 20 around (50, 50), each arm runs from 10 before the centre to 9 after it.
        // Size 21 gives the same, since only half the size, rounded down, counts.
        QTest::newRow("20") << 20 << QLine(50, 40, 50, 59) << QLine(40, 50, 59, 50);
        QTest::newRow("21") << 21 << QLine(50, 40, 50, 59) << QLine(40, 50, 59, 50);
        // Size 2 gives arms covering only 49 and 50.
        QTest::newRow("2") << 2 << QLine(50, 49, 50, 50) << QLine(49, 50, 50, 50);
        // Sizes 1 and 0 have a half of 0 and give null lines.
        QTest::newRow("1") << 1 << QLine() << QLine();
        QTest::newRow("0") << 0 << QLine() << QLine();
    }

    void brasDeLaMire()
    {
        QFETCH(int, taille);
        QFETCH(QLine, vertical);
        QFETCH(QLine, horizontal);
        const BrasMire b = CalculerBrasMire(QPoint(50, 50), taille);
        QCOMPARE(b.Vertical, vertical);
        QCOMPARE(b.Horizontal, horizontal);
    }

    void valeursInitiales()
    {
        // A fresh control's timer is already running, yet no cache picture exists.
        TZoom z;
        QCOMPARE(z.size(), QSize(100, 100));
        QVERIFY(z.Active());
        QCOMPARE(z.ZoomLevel, 100);
        QCOMPARE(z.Delay(), 100u);
        QCOMPARE(z.RefreshTimer->interval(), 100);
        QVERIFY(z.RefreshTimer->isActive());
        QVERIFY(!z.Crosshair);
        QCOMPARE(z.CrosshairColor, clBlack);
        QCOMPARE(z.CrosshairSize, 20);
        QVERIFY(z.CacheOnDeactivate());
        QVERIFY(!z.CacheBitmap());
        // ApplyDelay changes the running timer's interval at once.
        z.ApplyDelay(250);
        QCOMPARE(z.RefreshTimer->interval(), 250);
    }

    void mireDessinee()
    {
        // "x 4" with the pointer at screen x 10: the vertical arm at control x 39.
        QScreen *ecran = QGuiApplication::primaryScreen();
        // The pointer is placed at y 300, which needs a screen taller than that.
        QVERIFY(ecran->geometry().height() > 300);
        TZoom z;
        z.resize(207, 207);
        z.ApplyActive(false); // no tick in between
        z.ZoomLevel = 25;
        z.Crosshair = true;
        z.CrosshairColor = clRed;
        QCursor::setPos(10, 300);
        // The crosshair positions checked below follow from the pointer's x of 10, so the move
        // must have taken effect.
        QCOMPARE(QCursor::pos(), QPoint(10, 300));
        z.ApplyActive(true);
        // A last point no pointer can reach makes the next tick treat the pointer as moved and
        // redraw.
        z.DernierPoint = QPoint(std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
        z.TimerTick(&z);
        const QImage &c = z.Contenu();
        QCOMPARE(c.size(), QSize(207, 207));
        const QColor rouge(Qt::red);
        // Arm from (39, 93) to (39, 113), the end left out.
        QCOMPARE(c.pixelColor(39, 93), rouge);
        // The arm covers rows 93 to 112 around the centre row 103. Its x of 39 comes from the
        // pointer at x 10, as in the geometry row "x4 a x 10".
        QCOMPARE(c.pixelColor(39, 112), rouge);
        QVERIFY(c.pixelColor(39, 113) != rouge);
        QVERIFY(c.pixelColor(39, 92) != rouge);
        QVERIFY(c.pixelColor(40, 100) != rouge);
        // The horizontal arm runs from x 29 to 48 on row 103, again 10 before and 9 after the
        // centre.
        QCOMPARE(c.pixelColor(29, 103), rouge);
        QCOMPARE(c.pixelColor(48, 103), rouge);
        QVERIFY(c.pixelColor(49, 103) != rouge);
    }

    void redessinSeulementSiLePointeurBouge()
    {
        TZoom z;
        z.resize(50, 50);
        QCursor::setPos(200, 200);
        z.show(); // a hidden control hears of its new size only when shown
        QVERIFY(QTest::qWaitForWindowExposed(&z));
        // The spy counts every redraw signal. Each signal carries the control as its first
        // argument.
        QSignalSpy changements(&z, &TZoom::OnContentsChanged);
        z.DernierPoint = QPoint(std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
        z.TimerTick(&z);
        const int apresPremier = changements.count();
        QVERIFY(apresPremier >= 1);
        // At rest: tick after tick, nothing.
        for (int i = 0; i < 5; ++i)
            z.TimerTick(&z);
        // A plain repaint must not emit the signal either.
        z.repaint();
        QCOMPARE(changements.count(), apresPremier);
        // Moving the pointer redraws once.
        QCursor::setPos(201, 200);
        z.TimerTick(&z);
        QCOMPARE(changements.count(), apresPremier + 1);
        QCOMPARE(changements.last().at(0).value<QObject *>(), &z);
        // A new size forces a redraw though the pointer rests.
        z.resize(60, 60);
        // On a shown control the resize redraws before returning, at the new size.
        QCOMPARE(changements.count(), apresPremier + 2);
        QCOMPARE(z.Contenu().size(), QSize(60, 60));
        // The next tick at rest adds nothing.
        z.TimerTick(&z);
        QCOMPARE(changements.count(), apresPremier + 2);
    }

    void surMinuterie()
    {
        TZoom z;
        QSignalSpy changements(&z, &TZoom::OnContentsChanged);
        QCursor::setPos(300, 100);
        // No tick is called by hand, so the control's own timer must redraw, here and after the
        // move. QTRY_VERIFY polls until that happens or its time runs out.
        QTRY_VERIFY(changements.count() >= 1);
        QCursor::setPos(301, 100);
        const int avant = changements.count();
        QTRY_VERIFY(changements.count() > avant);
    }

    void cache()
    {
        TZoom z;
        z.resize(40, 40);
        z.Crosshair = true;
        z.CrosshairColor = clRed;
        QCursor::setPos(400, 400);
        z.TimerTick(&z);
        // This copy of the last drawn picture, crosshair included, is compared with the cache.
        const QImage dernier = z.Contenu();
        // Deactivated with the cache: the last picture stays, the timer stops.
        z.ApplyActive(false);
        QVERIFY(!z.RefreshTimer->isActive());
        QVERIFY(z.CacheBitmap());
        QCOMPARE(*z.CacheBitmap(), dernier);
        // While inactive, the control paints the cached picture.
        QCOMPARE(z.grab().toImage().convertToFormat(QImage::Format_RGB888), dernier);
        // Cache switched off while inactive: the plain colour.
        z.ApplyCacheOnDeactivate(false);
        // Turning caching off while inactive drops the picture, and the control shows its
        // palette's background.
        QVERIFY(!z.CacheBitmap());
        const QImage uni = z.grab().toImage();
        QCOMPARE(uni.pixelColor(20, 20), z.palette().color(z.backgroundRole()));
        // Reactivated: the timer runs again; nothing is drawn until a tick.
        z.ApplyActive(true);
        QVERIFY(z.RefreshTimer->isActive());
    }

    void sansCache()
    {
        TZoom z;
        z.resize(40, 40);
        // Caching is off before deactivation, so deactivating keeps no picture.
        z.ApplyCacheOnDeactivate(false);
        QCursor::setPos(410, 400);
        z.TimerTick(&z);
        z.ApplyActive(false);
        QVERIFY(!z.CacheBitmap());
        QCOMPARE(z.grab().toImage().pixelColor(20, 20), z.palette().color(z.backgroundRole()));
    }

    void loupe()
    {
        TFormZoom f;
        QCOMPARE(f.windowTitle(), QStringLiteral("Loupe"));
        QCOMPARE(f.size(), QSize(225, 273));
        QVERIFY(f.windowFlags() & Qt::Tool);
        QVERIFY(!(f.windowFlags() & Qt::WindowStaysOnTopHint));
        QVERIFY(!f.isVisible());
        // The magnifier sits at (9, 9), leaving room for a frame. Its level 25 matches choice 2,
        // "x 4".
        QCOMPARE(f.Zoom->geometry(), QRect(9, 9, 207, 207));
        QCOMPARE(f.Zoom->ZoomLevel, 25);
        QVERIFY(f.Zoom->Crosshair);
        QCOMPARE(f.Zoom->CrosshairColor, clRed);
        QCOMPARE(f.Zoom->Delay(), 100u);
        QVERIFY(f.Zoom->Active());
        QCOMPARE(f.RadioGroup->title(), QStringLiteral("Zoom"));
        QCOMPARE(f.RadioGroup->geometry(), QRect(8, 224, 209, 41));
        QStringList items;
        for (QAbstractButton *b : f.RadioGroupItems->buttons())
            items << b->text();
        QCOMPARE(items, (QStringList{"x 2", "x 3", "x 4", "x 5", "x 10"}));
        QCOMPARE(f.ItemIndex(), 2);
        // The black frame: one pixel around the magnifier.
        const QImage cadre = f.grab(QRect(8, 8, 209, 209)).toImage();
        QCOMPARE(cadre.pixelColor(0, 0), QColor(Qt::black));
        QCOMPARE(cadre.pixelColor(208, 208), QColor(Qt::black));
    }

    void choixDuZoom_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("zoomLevel");
        // Item i maps to 100 divided by its factor, truncated, so 100 / 3 gives 33.
        QTest::newRow("x 2") << 0 << 50;
        QTest::newRow("x 3") << 1 << 33;
        QTest::newRow("x 4") << 2 << 25;
        QTest::newRow("x 5") << 3 << 20;
        QTest::newRow("x 10") << 4 << 10;
    }

    void choixDuZoom()
    {
        QFETCH(int, item);
        QFETCH(int, zoomLevel);
        TFormZoom f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QAbstractButton *bouton = f.RadioGroupItems->button(item);
        // The click lands 4 pixels from the button's left edge, half-way down, inside the button.
        QTest::mouseClick(bouton, Qt::LeftButton, {}, QPoint(4, bouton->height() / 2));
        QCOMPARE(f.ItemIndex(), item);
        QCOMPARE(f.Zoom->ZoomLevel, zoomLevel);
        // The form's choice and ZoomLevelDeChoix must agree.
        QCOMPARE(ZoomLevelDeChoix(item), zoomLevel);
    }

    void autresChoix_data()
    {
        QTest::addColumn<int>("item");
        // Indices outside 0..4 give -1.
        QTest::newRow("-1") << -1;
        QTest::newRow("5") << 5;
    }

    void autresChoix()
    {
        QFETCH(int, item);
        QCOMPARE(ZoomLevelDeChoix(item), -1);
    }

    void placementEnHautADroite()
    {
        TFormZoom f;
        const QRect ecran = QGuiApplication::primaryScreen()->geometry();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // The window's outer frame touches the primary screen's right edge and its top.
        QCOMPARE(f.frameGeometry().right(), ecran.width() - 1);
        QCOMPARE(f.frameGeometry().top(), 0);
        // Moved by the pupil, then hidden and shown again: back in the corner.
        f.move(100, 100);
        f.hide();
        // Showing the window again puts it back in the corner, even though it was moved to (100,
        // 100).
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(f.frameGeometry().right(), ecran.width() - 1);
        QCOMPARE(f.frameGeometry().top(), 0);
    }
};

QTEST_MAIN(TestZoom)
#include "test_zoom.moc"
