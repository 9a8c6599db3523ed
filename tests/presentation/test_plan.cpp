// The drawing of the presentation: a click on a part shows its line of the
// nomenclature as a hint next to the pointer, for the time of the spin edit;
// paper and lines show nothing; the empty area of the box turns the hint off;
// the drawing is centred. The hint timing is the whole program's.

#include "FixturePresentation.h"

#include "platform/Dialogues.h"
#include "platform/TImage.h"
#include "platform/TScrollBox.h"
#include "platform/TSpinEdit.h"
#include "presentation/NumeroPiece.h"
#include "presentation/Presentation.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTabWidget>
#include <QToolTip>

using namespace fixture;

namespace {

const QString TextePiece1 = QStringLiteral("Repère : 1\rNombre : 1\rDésignation : Corps\rMatière : EN-GJL-250\r"
                                           "Observation : Moulé");

// A window shown on its drawing, with the presentation of `c` open.
struct Fenetre
{
    Programme programme;
    TFormPresentation f;
    explicit Fenetre(const Contenu &c = Contenu())
    {
        FormPresentation = &f;
        f.Ouvrir(programme.Mecanisme("Meca", c));
        f.PageControl1->setCurrentWidget(f.TabSheetPlan);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
    }
    ~Fenetre() { FormPresentation = nullptr; }

    void clic(QPoint p, Qt::MouseButton bouton = Qt::LeftButton) { QTest::mouseClick(f.ImagePlan, bouton, {}, p); }
    void survolerBoite(QPoint p)
    {
        QMouseEvent e(QEvent::MouseMove, p, f.ScrollBox->Client()->mapToGlobal(p), Qt::NoButton, Qt::NoButton, {});
        QCoreApplication::sendEvent(f.ScrollBox->Client(), &e);
    }
};

QString affiche(const QString &texte)
{
    return Dialogues::TexteAffiche(texte);
}

} // namespace

class TestPlan : public QObject
{
    Q_OBJECT
private slots:
    void init() { QToolTip::hideText(); }

    void clicSurUnePiece_data()
    {
        QTest::addColumn<int>("piece");
        QTest::addColumn<int>("bouton");
        QTest::addColumn<QString>("texte");
        QTest::newRow("pièce 1, clRed sur $0000FF") << 1 << int(Qt::LeftButton) << TextePiece1;
        QTest::newRow("bouton droit") << 1 << int(Qt::RightButton) << TextePiece1;
        QTest::newRow("pièce 2, observation vide")
            << 2 << int(Qt::LeftButton)
            << QStringLiteral("Repère : 2\rNombre : 2\rDésignation : Vis\rMatière : C35\rObservation : ");
        QTest::newRow("pièce 3") << 3 << int(Qt::MiddleButton)
                                 << QStringLiteral("Repère : 3\rNombre : 1\rDésignation : Mors\rMatière : S235\r"
                                                   "Observation : Trempé");
    }
    void clicSurUnePiece()
    {
        QFETCH(int, piece);
        QFETCH(int, bouton);
        QFETCH(QString, texte);
        Fenetre w;
        w.clic(dansPiece(piece), Qt::MouseButton(bouton));
        QVERIFY(w.f.HintPlanVisible());
        QCOMPARE(w.f.HintPlan(), texte);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), affiche(texte));
    }

    void bulleAcoteDuPointeur()
    {
        Fenetre w;
        const QPoint p = dansPiece(3);
        w.clic(p);
        QVERIFY(QToolTip::isVisible());
        // The tip label is Qt's own window; it stands near the pointer.
        QWidget *bulle = nullptr;
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t->inherits("QTipLabel") && t->isVisible())
                bulle = t;
        QVERIFY(bulle);
        const QPoint pointeur = w.f.ImagePlan->mapToGlobal(p);
        QVERIFY2((bulle->geometry().topLeft() - pointeur).manhattanLength() < 60,
                 qPrintable(QStringLiteral("bulle en %1,%2, pointeur en %3,%4")
                                .arg(bulle->x())
                                .arg(bulle->y())
                                .arg(pointeur.x())
                                .arg(pointeur.y())));
    }

    void clicSurPapierOuTraitCacheLaBulle_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::newRow("papier") << surPapier();
        QTest::newRow("trait noir") << QPoint(LigneX, 50);
        QTest::newRow("bord du dessin") << QPoint(199, 99);
    }
    void clicSurPapierOuTraitCacheLaBulle()
    {
        QFETCH(QPoint, point);
        Fenetre w;
        w.clic(dansPiece(1));
        QVERIFY(QToolTip::isVisible());
        w.clic(point);
        QVERIFY(!w.f.HintPlanVisible());
        QVERIFY(!QToolTip::isVisible());
        // The hint stays off: the drawing asks for it in vain.
        QHelpEvent demande(QEvent::ToolTip, point, w.f.ImagePlan->mapToGlobal(point));
        QCoreApplication::sendEvent(w.f.ImagePlan, &demande);
        QVERIFY(!QToolTip::isVisible());
    }

    void deuxPiecesDUneCouleur()
    {
        Contenu c;
        c.condition = "[NOMBRE DE PIECES]\r\nCombien=3\r\n[COULEUR]\r\nPiece1=clLime\r\nPiece2=clRed\r\n"
                      "Piece3=clRed\r\n";
        c.imageTrame = trame({clLime, clRed, clRed});
        Fenetre w(c);
        w.clic(dansPiece(3));
        QVERIFY(w.f.HintPlan().startsWith(QStringLiteral("Repère : 2\r")));
        w.clic(dansPiece(2));
        QVERIFY(w.f.HintPlan().startsWith(QStringLiteral("Repère : 2\r")));
    }

    void numeroPieceDeLaFenetreOuverte()
    {
        Fenetre w;
        QCOMPARE(NumeroPiece(clRed), 1);
        QCOMPARE(NumeroPiece(clBlue), 3);
        QCOMPARE(NumeroPiece(clWhite), -1);
    }

    void pieceSansCleDeCouleurResteBlanche()
    {
        Contenu c;
        c.condition = "[NOMBRE DE PIECES]\r\nCombien=3\r\n[COULEUR]\r\nPiece1=clRed\r\nPiece3=clBlue\r\n";
        c.imageTrame = trame({clRed, clWhite, clBlue});
        Fenetre w(c);
        w.clic(dansPiece(2));
        QVERIFY(!w.f.HintPlanVisible());
        w.clic(dansPiece(3));
        QVERIFY(w.f.HintPlan().startsWith(QStringLiteral("Repère : 3\r")));
    }

    void pieceSansSectionPiece()
    {
        Contenu c;
        c.nomenclature = "[PIECE1]\r\nRepere=1\r\n";
        Fenetre w(c);
        w.clic(dansPiece(2));
        QCOMPARE(w.f.HintPlan(), QStringLiteral("Repère : \rNombre : \rDésignation : \rMatière : \rObservation : "));
        QVERIFY(QToolTip::isVisible());
    }

    void cleSystemeNeCorrespondJamais()
    {
        Contenu c;
        c.condition = "[NOMBRE DE PIECES]\r\nCombien=1\r\n[COULEUR]\r\nPiece1=clBtnFace\r\n";
        c.imageTrame = trame({ColorToRGB(clBtnFace)});
        Fenetre w(c);
        w.clic(dansPiece(1));
        QVERIFY(!w.f.HintPlanVisible());
    }

    void trameDePlusPetiteTaille()
    {
        // The key is smaller than the drawing: beyond it there is no part, and
        // nothing is read outside the picture.
        Contenu c;
        c.imageTrame = trame({clRed, clLime, clBlue}, {60, 40});
        Fenetre w(c);
        w.clic(dansPiece(3));
        QVERIFY(!w.f.HintPlanVisible());
        w.clic(dansPiece(1));
        QVERIFY(w.f.HintPlanVisible());
    }

    void boiteVideEteintLaBulle()
    {
        Contenu c;
        c.imagePlan = plan({200, 100});
        Fenetre w(c);
        w.clic(dansPiece(1));
        QVERIFY(QToolTip::isVisible());
        // The drawing is centred: the box's corner is empty.
        w.survolerBoite(QPoint(2, 2));
        QVERIFY(!w.f.HintPlanVisible());
        QTRY_VERIFY(!QToolTip::isVisible());
        // Back on the drawing: no hint until the next click on a part.
        QHelpEvent demande(QEvent::ToolTip, dansPiece(1), w.f.ImagePlan->mapToGlobal(dansPiece(1)));
        QCoreApplication::sendEvent(w.f.ImagePlan, &demande);
        QVERIFY(!QToolTip::isVisible());
        w.clic(surPapier());
        QVERIFY(!w.f.HintPlanVisible());
        w.clic(dansPiece(1));
        QVERIFY(w.f.HintPlanVisible());
        QVERIFY(QToolTip::isVisible());
    }

    void ouvertureEteintLaBulle()
    {
        Fenetre w;
        w.clic(dansPiece(1));
        w.f.Ouvrir(w.programme.Mecanisme("Autre"));
        QVERIFY(!w.f.HintPlanVisible());
    }

    void tempsDAffichage()
    {
        Fenetre w;
        QCOMPARE(Application::HintPause(), 0);
        QCOMPARE(w.f.SpinEdit->Value(), 3);
        QCOMPARE(Application::HintHidePause(), 3000);
        QCOMPARE(w.f.SpinEdit->MinValue(), 0);
        QCOMPARE(w.f.SpinEdit->MaxValue(), 10);
        w.f.SpinEdit->stepBy(1);
        QCOMPARE(Application::HintHidePause(), 4000);
        w.f.SpinEdit->stepBy(20);
        QCOMPARE(w.f.SpinEdit->Value(), 10);
        QCOMPARE(Application::HintHidePause(), 10000);
        w.f.SpinEdit->stepBy(-30);
        QCOMPARE(Application::HintHidePause(), 0);
        QCOMPARE(w.f.SpinEdit->text(), QStringLiteral("0"));
    }

    void spinEditAZero()
    {
        Fenetre w;
        w.f.SpinEdit->SetValue(0);
        QCOMPARE(Application::HintHidePause(), 0);
        w.clic(dansPiece(1));
        // The hint is on, but vanishes as soon as it shows.
        QVERIFY(w.f.HintPlanVisible());
        QVERIFY(!QToolTip::isVisible());
    }

    void spinEditTapeAuDelaDeDix()
    {
        Fenetre w;
        w.f.SpinEdit->setFocus();
        w.f.SpinEdit->selectAll();
        QTest::keyClick(w.f.SpinEdit, Qt::Key_Backspace);
        QCOMPARE(w.f.SpinEdit->text(), QString());
        QCOMPARE(Application::HintHidePause(), 0); // the empty text reads as 0
        QTest::keyClicks(w.f.SpinEdit, "1");
        QCOMPARE(Application::HintHidePause(), 1000);
        QTest::keyClicks(w.f.SpinEdit, "5");
        QCOMPARE(w.f.SpinEdit->text(), QStringLiteral("15"));
        QCOMPARE(Application::HintHidePause(), 15000); // at each keystroke, beyond the maximum
        w.clic(dansPiece(1));
        QVERIFY(QToolTip::isVisible());
        // Leaving the edit brings it back to its maximum.
        QFocusEvent sortie(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(w.f.SpinEdit, &sortie);
        QCOMPARE(w.f.SpinEdit->text(), QStringLiteral("10"));
        QCOMPARE(w.f.SpinEdit->Value(), 10);
        QCOMPARE(Application::HintHidePause(), 10000);
    }

    void clicSurLeDessinGardeLeFocus_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("bulle");
        QTest::newRow("sur une pièce") << dansPiece(1) << true;
        QTest::newRow("sur le papier") << surPapier() << false;
    }
    void clicSurLeDessinGardeLeFocus()
    {
        // The pupil types 15 and clicks the drawing: the time stays 15 seconds
        // while the edit keeps the focus.
        QFETCH(QPoint, point);
        QFETCH(bool, bulle);
        Fenetre w;
        w.f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.f));
        w.f.SpinEdit->setFocus();
        QTRY_VERIFY(w.f.SpinEdit->hasFocus());
        w.f.SpinEdit->selectAll();
        QTest::keyClicks(w.f.SpinEdit, "15");
        QCOMPARE(Application::HintHidePause(), 15000);
        w.clic(point);
        w.clic(point, Qt::RightButton);
        QCOMPARE(QToolTip::isVisible(), bulle);
        QVERIFY(w.f.SpinEdit->hasFocus());
        QCOMPARE(w.f.SpinEdit->text(), QStringLiteral("15"));
        QCOMPARE(Application::HintHidePause(), 15000);
        // Leaving the edit by the keyboard still brings it back.
        QTest::keyClick(&w.f, Qt::Key_Tab);
        QTRY_COMPARE(w.f.SpinEdit->text(), QStringLiteral("10"));
        QCOMPARE(Application::HintHidePause(), 10000);
    }

    void spinEditVideEnPartant()
    {
        Fenetre w;
        w.f.SpinEdit->selectAll();
        QTest::keyClick(w.f.SpinEdit, Qt::Key_Backspace);
        QFocusEvent sortie(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(w.f.SpinEdit, &sortie);
        QCOMPARE(w.f.SpinEdit->text(), QStringLiteral("0"));
        QCOMPARE(Application::HintHidePause(), 0);
    }

    void tempsGardeApresLaFermeture()
    {
        {
            Fenetre w;
            w.f.SpinEdit->SetValue(7);
            w.f.close();
        }
        QCOMPARE(Application::HintPause(), 0);
        QCOMPARE(Application::HintHidePause(), 7000);
        // Any later hint of the program follows it.
        QLabel autre(QStringLiteral("autre"));
        autre.setToolTip(QStringLiteral("Une autre bulle"));
        autre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&autre));
        QHelpEvent demande(QEvent::ToolTip, QPoint(2, 2), autre.mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(&autre, &demande);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("Une autre bulle"));
        // A new window sets its own time again.
        TFormPresentation nouvelle;
        QCOMPARE(Application::HintHidePause(), 3000);
    }

    void centrage_data()
    {
        QTest::addColumn<QSize>("dessin");
        QTest::addColumn<bool>("centre");
        QTest::newRow("petit dessin") << QSize(200, 100) << true;
        QTest::newRow("grand dessin") << QSize(3000, 2500) << false;
    }
    void centrage()
    {
        QFETCH(QSize, dessin);
        QFETCH(bool, centre);
        Contenu c;
        c.imagePlan = plan(dessin);
        c.imageTrame = trame({clRed, clLime, clBlue}, dessin);
        Programme programme;
        TFormPresentation f;
        f.setWindowState(Qt::WindowNoState);
        f.resize(800, 600);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.Ouvrir(programme.Mecanisme("Meca", c));
        // Opened on the description: the drawing is placed when its page shows.
        f.PageControl1->setCurrentWidget(f.TabSheetPlan);
        const auto attendu = [&] {
            return centre ? QPoint((f.ScrollBox->width() - dessin.width()) / 2,
                                   (f.ScrollBox->height() - dessin.height()) / 2)
                          : QPoint(0, 0);
        };
        QTRY_COMPARE(f.ImagePlan->pos(), attendu());
        QCOMPARE(f.ImageTrame->pos(), QPoint(8, 8));
        f.resize(1000, 700);
        QTRY_COMPARE(f.ImagePlan->pos(), attendu());
        if (centre) {
            QVERIFY(f.ImagePlan->x() > 0);
            QVERIFY(f.ImagePlan->y() > 0);
        } else {
            // The larger drawing scrolls, and keeps its place in the range.
            f.ScrollBox->FaireDefiler(100, 50);
            QCOMPARE(f.ImagePlan->pos(), QPoint(-100, -50));
            f.resize(900, 650);
            QTRY_COMPARE(f.ImagePlan->pos(), QPoint(-100, -50));
        }
    }
};

KINOVEL_TEST_NAVIGATEUR_MAIN(TestPlan)
#include "test_plan.moc"
