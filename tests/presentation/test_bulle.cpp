// The drawing's hint on a real X display, with the real pointer: it stays for
// its time while the pointer moves on the drawing, over the hint itself too,
// and goes when the pointer leaves the drawing for the empty area of the box.

#include "FixturePresentation.h"

#include "platform/TImage.h"
#include "platform/TScrollBox.h"
#include "platform/TSpinEdit.h"
#include "presentation/Presentation.h"

#include <QCursor>
#include <QGuiApplication>
#include <QTabWidget>
#include <QToolTip>

using namespace fixture;

namespace {

QWidget *bulle()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible())
            return w;
    return nullptr;
}

// Moves the pointer of the display there, and lets the window system's events
// come in.
void pointer(const QPoint &ecran)
{
    QCursor::setPos(ecran);
    QTest::qWait(150);
}

} // namespace

class TestBulle : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("the pointer of a real X display is needed");
    }

    void bulleResteSurLeDessin()
    {
        Programme programme;
        Contenu c;
        const QSize taille(600, 400);
        c.imagePlan = plan(taille);
        c.imageTrame = trame({clRed, clLime, clBlue}, taille);
        TFormPresentation f;
        FormPresentation = &f;
        f.setWindowState(Qt::WindowNoState);
        f.setGeometry(50, 50, 900, 700);
        f.Ouvrir(programme.Mecanisme("Meca", c));
        f.PageControl1->setCurrentWidget(f.TabSheetPlan);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.SpinEdit->SetValue(4);
        QTRY_VERIFY(f.ImagePlan->x() > 0);
        const auto ecran = [&](QPoint p) { return f.ImagePlan->mapToGlobal(p); };

        pointer(ecran(dansPiece(1)));
        QTest::mouseClick(f.ImagePlan, Qt::LeftButton, {}, dansPiece(1));
        QTRY_VERIFY(bulle());
        QElapsedTimer montree;
        montree.start();
        // Over the hint, then along the drawing: it stays.
        const QRect b = bulle()->geometry();
        QVERIFY(f.ImagePlan->rect().contains(f.ImagePlan->mapFromGlobal(b.center())));
        pointer(b.center());
        pointer(b.topLeft() + QPoint(4, 4));
        pointer(b.center() + QPoint(10, 5));
        QTest::qWait(600);
        QVERIFY2(bulle(), "la bulle est partie quand le pointeur est passé dessus");
        for (int x = 200; x <= 560; x += 60)
            pointer(ecran(QPoint(x, 300)));
        QVERIFY2(bulle(), "la bulle est partie quand le pointeur a bougé sur le dessin");
        QVERIFY(montree.elapsed() < 4000);
        // Its time over, it goes.
        QTRY_VERIFY_WITH_TIMEOUT(!bulle(), 6000);
        QVERIFY(montree.elapsed() >= 3500);

        // Shown again, it goes as soon as the pointer leaves the drawing.
        pointer(ecran(dansPiece(2)));
        QTest::mouseClick(f.ImagePlan, Qt::LeftButton, {}, dansPiece(2));
        QTRY_VERIFY(bulle());
        pointer(f.ScrollBox->mapToGlobal(QPoint(4, f.ScrollBox->height() - 20)));
        QTRY_VERIFY_WITH_TIMEOUT(!bulle(), 2000);
        FormPresentation = nullptr;
    }
};

KINOVEL_TEST_NAVIGATEUR_MAIN(TestBulle)
#include "test_bulle.moc"
