// The shipped vice as the pupil meets it: the description page with its
// picture, then the drawing, where a click on each part shows that part's line
// of the nomenclature. Run offscreen by CTest, and on a real X display (a
// private Xvfb) where the screenshots presentation_description_xcb.png and
// presentation_dessin_xcb.png (a part's hint shown) go into the build folder.

#include "FixturePresentation.h"
#include "ScriptPage.h"

#include "platform/Bitmap.h"
#include "platform/IniFile.h"
#include "platform/TImage.h"
#include "platform/TScrollBox.h"
#include "presentation/NavigateurLocal.h"
#include "presentation/Presentation.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolTip>

using fixture::evaluer;

namespace {

const QString Etau = QStringLiteral(KINOVEL_DIR "/Etau.sch");
const QString Dossier = QStringLiteral(KINOVEL_DIR "/Etau/presentation/");

bool sousX()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// The whole screen under X (the hint is a window of its own); the window alone
// offscreen.
void capture(QWidget *fenetre, const QString &nom)
{
    const QString chemin = QStringLiteral(BUILD_DIR "/") + nom + (sousX() ? "_xcb.png" : "_offscreen.png");
    const QImage image = sousX() ? QGuiApplication::primaryScreen()->grabWindow(0).toImage()
                                 : fenetre->grab().toImage();
    QVERIFY(image.save(chemin));
    qInfo("%s", qPrintable(chemin));
}

// A point of the key of that colour, the one nearest the middle of its pixels.
QPoint pointDeCouleur(const QImage &trame, TColor couleur)
{
    const QRgb voulu = support::rgb(couleur);
    QList<QPoint> points;
    for (int y = 0; y < trame.height(); ++y)
        for (int x = 0; x < trame.width(); ++x)
            if (support::pixel(trame, x, y) == voulu)
                points << QPoint(x, y);
    if (points.isEmpty())
        return {-1, -1};
    QPoint somme;
    for (const QPoint &p : std::as_const(points))
        somme += p;
    const QPoint milieu = somme / points.size();
    QPoint meilleur = points.first();
    for (const QPoint &p : std::as_const(points))
        if ((p - milieu).manhattanLength() < (meilleur - milieu).manhattanLength())
            meilleur = p;
    return meilleur;
}

} // namespace

class TestEtau : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!QFileInfo::exists(Etau))
            QSKIP("the installation has no vice");
    }

    void leVuDuPupille()
    {
        TFormPresentation f;
        FormPresentation = &f;
        QSignalSpy chargee(f.WebBrowser1, &QWebEngineView::loadFinished);
        DialoguesScript script;
        f.Ouvrir(Etau);
        QCOMPARE(script.Textes(), QStringList());
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));

        // The description page, with its picture.
        QCOMPARE(f.PageControl1->currentWidget(), f.TabSheet1);
        QVERIFY(chargee.wait(30000) || !chargee.isEmpty());
        QCOMPARE(chargee.first().first().toBool(), true);
        QCOMPARE(evaluer(f.WebBrowser1, "document.title").toString(), QStringLiteral("Étau de serrage"));
        QTRY_VERIFY_WITH_TIMEOUT(evaluer(f.WebBrowser1, "document.images.length > 0 && "
                                                        "Array.from(document.images).every(i => i.naturalWidth > 0)")
                                     .toBool(),
                                 20000);
        QTest::qWait(500); // the page's first frame reaches the screen
        capture(&f, QStringLiteral("presentation_description"));

        // The drawing: each part shows its own line.
        f.PageControl1->setCurrentWidget(f.TabSheetPlan);
        QTRY_VERIFY(f.ImagePlan->isVisible());
        const IniFile condition(Dossier + "condition.inf");
        const IniFile nomenclature(Dossier + "nomenclature.inf");
        const QImage trame = ChargerBitmap(Dossier + "trame.bmp");
        QCOMPARE(f.NbPieces, condition.ReadInteger("NOMBRE DE PIECES", "Combien", 0));
        QVERIFY(f.NbPieces > 0);
        QPoint dernier;
        for (int i = 1; i <= f.NbPieces; ++i) {
            const QPoint p = pointDeCouleur(trame, f.TabZone[i].Couleur);
            QVERIFY2(p.x() >= 0, qPrintable(QStringLiteral("pièce %1 absente de la trame").arg(i)));
            QTest::mouseClick(f.ImagePlan, Qt::LeftButton, {}, p);
            QVERIFY(f.HintPlanVisible());
            const QString section = "PIECE" + QString::number(i);
            QVERIFY2(f.HintPlan().startsWith("Repère : " + nomenclature.ReadString(section, "Repere", "") + "\r"),
                     qPrintable(f.HintPlan()));
            QVERIFY(f.HintPlan().contains("Désignation : " + nomenclature.ReadString(section, "Designation", "")));
            QVERIFY(QToolTip::isVisible());
            dernier = p;
        }
        // The hint of a part, as the pupil sees it next to the pointer.
        const int montree = qMin(3, f.NbPieces);
        const QPoint p = pointDeCouleur(trame, f.TabZone[montree].Couleur);
        QCursor::setPos(f.ImagePlan->mapToGlobal(p));
        QTest::mouseClick(f.ImagePlan, Qt::LeftButton, {}, p);
        QVERIFY(QToolTip::isVisible());
        QTest::qWait(300);
        QVERIFY(QToolTip::isVisible());
        capture(&f, QStringLiteral("presentation_dessin"));
        FormPresentation = nullptr;
    }
};

KINOVEL_TEST_NAVIGATEUR_MAIN(TestEtau)
#include "test_etau.moc"
