/*
 * Tests TScrollBox with one child in its client area, inside a window that counts wheel steps. It
 * covers the child's place relative to the client, scroll ranges that follow visible children,
 * moving children when scrolling, and shrinking back when children return. It also checks a child
 * kept aligned on the client, layout before the box is first shown, the Resize signal, mouse
 * signals from empty client area, and wheel events passing on to the window. init builds a fresh
 * window, box and child before each test, and cleanup deletes the window and, with it, every
 * widget it owns.
 */
#include "platform/TScrollBox.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

namespace {

// A child that takes its mouse presses, like the picture controls.
class Enfant : public QWidget
{
public:
    using QWidget::QWidget;
    // Counts the presses that reach this child, so a test can tell they were not passed to the
    // box.
    int appuis = 0;

protected:
    void mousePressEvent(QMouseEvent *e) override
    {
        ++appuis;
        e->accept();
    }
};

// The window around the box: it wants the wheel.
class Fenetre : public QWidget
{
public:
    int molette = 0;

protected:
    void wheelEvent(QWheelEvent *e) override
    {
        // Sums the vertical wheel deltas that reach the window; one notch down gives -120.
        molette += e->angleDelta().y();
        e->accept();
    }
};

} // namespace

class TestTScrollBox : public QObject
{
    Q_OBJECT

    Fenetre *fenetre = nullptr;
    TScrollBox *boite = nullptr;
    Enfant *enfant = nullptr;

private slots:
    void init()
    {
        fenetre = new Fenetre;
        fenetre->resize(400, 300);
        boite = new TScrollBox(fenetre);
        boite->setGeometry(0, 0, 200, 150);
        // The child is placed in the client widget, not in the box, so its coordinates are
        // relative to the client area.
        enfant = new Enfant(boite->Client());
        enfant->setGeometry(10, 20, 50, 40);
        fenetre->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenetre));
        // Waits for layout to settle: with the child inside the view, there must be no horizontal
        // range.
        QTRY_COMPARE(boite->horizontalScrollBar()->maximum(), 0);
    }
    void cleanup()
    {
        delete fenetre;
        fenetre = nullptr;
    }

    void enfantALaPlaceDonneeDansLaZoneClient()
    {
        QCOMPARE(enfant->pos(), QPoint(10, 20));
        QCOMPARE(enfant->mapTo(boite, QPoint(0, 0)), boite->Client()->geometry().topLeft() + QPoint(10, 20));
        QCOMPARE(boite->ClientWidth(), boite->Client()->width());
        QCOMPARE(boite->ClientHeight(), boite->Client()->height());
        // A frame surrounds the client area: the outer size is larger.
        QVERIFY(boite->ClientWidth() < boite->width());
        QVERIFY(boite->ClientHeight() < boite->height());
    }

    void etendueSuitLesEnfants_data()
    {
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<bool>("vertical");
        // These positions put the 50x40 child inside the view, past the right edge, past the
        // bottom edge, or past both.
        QTest::newRow("dedans") << QPoint(100, 50) << false << false;
        QTest::newRow("à droite") << QPoint(300, 20) << true << false;
        QTest::newRow("en bas") << QPoint(10, 250) << false << true;
        QTest::newRow("les deux") << QPoint(300, 250) << true << true;
    }
    void etendueSuitLesEnfants()
    {
        QFETCH(QPoint, position);
        QFETCH(bool, horizontal);
        QFETCH(bool, vertical);
        enfant->move(position);
        QCOMPARE(boite->horizontalScrollBar()->maximum() > 0, horizontal);
        QCOMPARE(boite->verticalScrollBar()->maximum() > 0, vertical);
        if (horizontal)
            QCOMPARE(boite->horizontalScrollBar()->maximum(), position.x() + 50 - boite->ClientWidth());
        if (vertical)
            QCOMPARE(boite->verticalScrollBar()->maximum(), position.y() + 40 - boite->ClientHeight());
    }

    void defilerDeplaceLesEnfants()
    {
        enfant->move(300, 20);
        const int maximum = boite->horizontalScrollBar()->maximum();
        // Scrolling by 100 shifts the child left by 100, to (200,20), and leaves the range
        // unchanged.
        boite->FaireDefiler(100, 0);
        QCOMPARE(boite->PositionHorizontale(), 100);
        // Positions stay relative to the visible corner of the client area.
        QCOMPARE(enfant->pos(), QPoint(200, 20));
        QCOMPARE(boite->horizontalScrollBar()->maximum(), maximum);
        boite->FaireDefiler(0, 0);
        QCOMPARE(enfant->pos(), QPoint(300, 20));
    }

    void retourDansLaVue()
    {
        enfant->move(300, 20);
        boite->FaireDefiler(boite->horizontalScrollBar()->maximum(), 0);
        // Brought back inside the view: the range shrinks and the view returns to its start.
        enfant->move(enfant->x() - 300 + 40, 20);
        QCOMPARE(boite->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(boite->PositionHorizontale(), 0);
        QVERIFY(enfant->x() >= 0);
        QVERIFY(enfant->x() + enfant->width() <= boite->ClientWidth());
    }

    void enfantCacheNeComptePas()
    {
        auto *loin = new QWidget(boite->Client());
        loin->setGeometry(500, 10, 20, 20);
        loin->show();
        // QTRY waits because showing the widget may update the range only after the event loop
        // runs; hiding is then checked at once.
        QTRY_VERIFY(boite->horizontalScrollBar()->maximum() > 0);
        loin->hide();
        QCOMPARE(boite->horizontalScrollBar()->maximum(), 0);
    }

    void enfantAligneSurLeClient()
    {
        auto *fond = new QWidget(boite->Client());
        fond->show();
        // The aligned widget must keep the client's full rect through scrolling and through
        // resizing of the box.
        boite->AlignerSurClient(fond);
        QCOMPARE(fond->geometry(), boite->Client()->rect());
        enfant->move(300, 20);
        boite->FaireDefiler(60, 0);
        QCOMPARE(fond->geometry(), boite->Client()->rect());
        boite->resize(250, 180);
        QCOMPARE(fond->geometry(), boite->Client()->rect());
    }

    // The windows lay their children out before they are first shown.
    void avantDEtreMontree()
    {
        QWidget cache;
        auto *b = new TScrollBox(&cache);
        b->setGeometry(0, 0, 456, 201);
        // Before the box is shown, the client size matches the contents rect inside the frame.
        QCOMPARE(b->ClientWidth(), b->contentsRect().width());
        QCOMPARE(b->ClientHeight(), b->contentsRect().height());
        auto *loin = new QWidget(b->Client());
        loin->setGeometry(600, 10, 75, 75);
        // AjusterDefilement is called by hand because no layout event has run yet. The 75-wide
        // child at x=600 gives a range of 675 - ClientWidth.
        b->AjusterDefilement();
        QCOMPARE(b->horizontalScrollBar()->maximum(), 675 - b->ClientWidth());
        // The horizontal bar takes its height from the client area.
        QVERIFY(b->ClientHeight() < b->contentsRect().height());
        const int hauteur = b->ClientHeight();
        cache.resize(500, 300);
        cache.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cache));
        // Showing the window must not change the client height worked out earlier, nor move the
        // child.
        QCOMPARE(b->ClientHeight(), hauteur);
        QCOMPARE(loin->pos(), QPoint(600, 10));
    }

    void resizeQuiLitLaZoneClient()
    {
        QList<int> largeurs;
        connect(boite, &TScrollBox::Resize, this, [&largeurs, this] { largeurs << boite->ClientWidth(); });
        boite->resize(300, 150);
        // The second resize to the same size must not emit again, and the handler must see the new
        // client width when it runs.
        boite->resize(300, 150);
        QCOMPARE(largeurs, QList<int>{boite->ClientWidth()});
    }

    void signalResize()
    {
        QSignalSpy tailles(boite, &TScrollBox::Resize);
        boite->resize(260, 150);
        QCOMPARE(tailles.size(), 1);
    }

    void sourisSurLaZoneVide()
    {
        QSignalSpy appuis(boite, &TScrollBox::MouseDown);
        QSignalSpy relachements(boite, &TScrollBox::MouseUp);
        // A click on empty client area at (150,100) is reported by the box with the button and
        // client coordinates; arguments 2 and 3 are X and Y.
        QTest::mouseClick(boite->Client(), Qt::RightButton, {}, QPoint(150, 100));
        QCOMPARE(appuis.size(), 1);
        QCOMPARE(appuis.at(0).at(0).value<Qt::MouseButton>(), Qt::RightButton);
        QCOMPARE(appuis.at(0).at(2).toInt(), 150);
        QCOMPARE(appuis.at(0).at(3).toInt(), 100);
        QCOMPARE(relachements.size(), 1);
        // A press on a child is the child's.
        QTest::mouseClick(enfant, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(enfant->appuis, 1);
        QCOMPARE(appuis.size(), 1);
    }

    void mouvementSansBouton()
    {
        QSignalSpy mouvements(boite, &TScrollBox::MouseMove);
        QTest::mouseMove(boite->Client(), QPoint(120, 90));
        QTRY_VERIFY(!mouvements.isEmpty());
        // MouseMove carries modifiers, X, Y, so X is at index 1.
        QCOMPARE(mouvements.last().at(1).toInt(), 120);
        QCOMPARE(mouvements.last().at(2).toInt(), 90);
    }

    void laMoletteVaALaFenetre()
    {
        enfant->move(10, 400);
        QVERIFY(boite->verticalScrollBar()->maximum() > 0);
        const QPoint ici(100, 80);
        // One downward notch of -120 at (100,80) in client coordinates.
        QWheelEvent molette(ici, boite->Client()->mapToGlobal(ici), QPoint(), QPoint(0, -120), Qt::NoButton,
                            Qt::NoModifier, Qt::NoScrollPhase, false);
        // As from the window system: an event ignored goes on to the parents.
        QSpontaneKeyEvent::setSpontaneous(&molette);
        // notify is used instead of sendEvent so the event goes through normal application
        // delivery, which passes an ignored spontaneous event on to the parents.
        qApp->notify(boite->Client(), &molette);
        QCOMPARE(fenetre->molette, -120);
        // The box must leave the wheel to the window, so the view stays at the top.
        QCOMPARE(boite->PositionVerticale(), 0);
    }
};

QTEST_MAIN(TestTScrollBox)
#include "test_tscrollbox.moc"
