// The window on each shipped mechanism, as a pupil opens it from the main window:
// faded coloured drawing, bâti and joint symbols, a symbol dragged, a link drawn
// in a class colour, the picture saved; a screenshot of that state is left in
// the build folder.

#include "FixtureSchema.h"

#include "platform/TScrollBox.h"
#include "platform/TSpeedButton.h"

#include <QGuiApplication>
#include <QScreen>

using namespace fixture;

namespace {

// The screenshot's path in the build folder, named after the display it was taken on.
QString capture(const QString &nom)
{
    return QStringLiteral(BUILD_DIR "/") + nom + QLatin1Char('_') + QGuiApplication::platformName() +
           QStringLiteral(".png");
}

} // namespace

class TestSchemaEtau : public QObject
{
    Q_OBJECT
private slots:
    void mecanisme_livre_data()
    {
        QTest::addColumn<QString>("mecanisme");
        QTest::newRow("Etau") << "Etau";
        QTest::newRow("SerreJoint") << "SerreJoint";
        QTest::newRow("PompePiston") << "PompePiston";
    }
    void mecanisme_livre()
    {
        QFETCH(QString, mecanisme);
        const QString programme = QStringLiteral(KINOVEL_DIR "/");
        if (!QFile::exists(programme + mecanisme + ".sch") ||
            !QFile::exists(programme + "ressource/SchemaCinematique/vide.bmp"))
            QSKIP("the shipped content is not in the build folder");
        QTemporaryDir maison;
        qputenv("HOME", maison.path().toLocal8Bit());
        QStandardPaths::setTestModeEnabled(true);

        TFormSchemaCinematique f(nullptr, programme);
        FormSchemaCinematique = &f;
        DialoguesScript script;
        f.OuvrirSCH(programme + mecanisme + ".sch");
        QCOMPARE(script.Textes(), QStringList());
        f.setWindowState(Qt::WindowNoState);
        f.resize(1100, 800);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QVERIFY(f.NombreCe() > 0);
        QVERIFY(f.NombreLiaisons() > 0);
        for (int i = 1; i <= f.NombreLiaisons(); ++i)
            QVERIFY(!f.Liaison(i).Image->isHidden());

        // Drag the last joint symbol down into the drawing area.
        TImage *s = f.Liaison(f.NombreLiaisons()).Image;
        const QPoint avant = s->pos();
        QTest::mousePress(s, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
        QTest::mouseMove(s, QPoint(30, 230));
        QTest::mouseRelease(s, Qt::LeftButton, Qt::NoModifier, QPoint(30, 230));
        QVERIFY(s->pos() != avant);

        // A link in the colour of the second class.
        const int classe = f.NombreCe() >= 2 ? 2 : 1;
        if (!f.Ce(classe).Bouton->Down())
            QTest::mouseClick(f.Ce(classe).Bouton, Qt::LeftButton);
        QTest::mouseClick(f.SpeedBoutonTrait, Qt::LeftButton);
        const QPoint a(f.ImageFond->width() / 4, f.ImageFond->height() / 2);
        const QPoint b(3 * f.ImageFond->width() / 4, f.ImageFond->height() / 2);
        QTest::mousePress(f.ImageFond, Qt::LeftButton, Qt::NoModifier, a);
        QTest::mouseMove(f.ImageFond, b);
        QTest::mouseRelease(f.ImageFond, Qt::LeftButton, Qt::NoModifier, b);
        QTest::mouseClick(f.SpeedBoutonTrait, Qt::LeftButton);
        QCOMPARE(pixel(f.ImageDessin(), (a.x() + b.x()) / 2, a.y()), rgb(f.Ce(classe).Couleur));

        const QString sortie = maison.filePath("etau.bmp");
        script.Fichier(sortie);
        script.Bouton(mrYes);
        f.MenuEnregistrerClick();
        QVERIFY(!ChargerBitmap(sortie).isNull());

        QVERIFY(f.grab().save(capture(QStringLiteral("schema_") + mecanisme.toLower())));
        FormSchemaCinematique = nullptr;
    }

    void etau_maximise()
    {
        // Shown as the openers show it: maximised, the drawing centred in the
        // scroll box of that size.
        const QString programme = QStringLiteral(KINOVEL_DIR "/");
        if (!QFile::exists(programme + "Etau.sch") ||
            !QFile::exists(programme + "ressource/SchemaCinematique/vide.bmp"))
            QSKIP("the shipped content is not in the build folder");
        TFormSchemaCinematique f(nullptr, programme);
        DialoguesScript script;
        f.OuvrirSCH(programme + "Etau.sch");
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(script.Textes(), QStringList());
        QVERIFY(f.width() >= f.screen()->availableGeometry().width() - 16); // its frame apart
        QCOMPARE(f.ScrollBox->width(), f.width());
        QCOMPARE(f.ImageFond->Left(), qMax(0, (f.ScrollBox->width() - f.ImageFond->width()) / 2));
        QVERIFY(f.grab().save(capture(QStringLiteral("schema_etau_maximise"))));
    }
};

QTEST_MAIN(TestSchemaEtau)
#include "test_schema_etau.moc"
