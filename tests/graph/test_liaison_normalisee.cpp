// The standard joint catalogue as the graph window loads it.

#include "FixtureGraphe.h"
#include "commun/LiaisonNormalisee.h"

#include "platform/ErreurPlateforme.h"

#include <QTemporaryDir>

using namespace fixture;

class TestLiaisonNormalisee : public QObject
{
    Q_OBJECT
private slots:
    void chemins();
    void valeurs();
    void sectionManquante();
    void sansLiaisonInf();
    void horsDeLInstallation_data();
    void horsDeLInstallation();
};

void TestLiaisonNormalisee::chemins()
{
    QCOMPARE(CheminLiaisonNormalisee(QStringLiteral("/k/"), 11, 3), QStringLiteral("/k/ressource/liaison/11_3.bmp"));
    QCOMPARE(CheminLiaisonNormalisee(QStringLiteral("/k/"), 0, 0), QStringLiteral("/k/ressource/liaison/0_0.bmp"));
}

void TestLiaisonNormalisee::valeurs()
{
    Installation inst;
    inst.catalogue();
    TableLiaisonNormalisee t;
    ChargerLiaisonsNormalisees(inst.prog(), t);
    QCOMPARE(t[1].Valeur, (ParVueLiaison<int>{5, 3, 2, 3}));
    QCOMPARE(t[10].Valeur, (ParVueLiaison<int>{1, 1, 1, 0}));
    for (const TLiaisonNormalisee &l : t)
        for (const QImage &b : l.Bitmap) {
            QCOMPARE(b.size(), QSize(75, 75));
            QCOMPARE(b.format(), QImage::Format_RGB888);
        }
}

void TestLiaisonNormalisee::sectionManquante()
{
    // No section 7: its four views count 0; a value that is no number too.
    Installation inst;
    inst.catalogue();
    QString inf = support::texteLiaisonInf();
    inf.replace(QStringLiteral("[7]"), QStringLiteral("[sept]"));
    inf.replace(QStringLiteral("[2]\r\n0=5"), QStringLiteral("[2]\r\n0=cinq"));
    ecrireTexte(inst.prog() + QStringLiteral("ressource/liaison/liaison.inf"), inf);
    TableLiaisonNormalisee t;
    ChargerLiaisonsNormalisees(inst.prog(), t);
    QCOMPARE(t[7].Valeur, (ParVueLiaison<int>{}));
    QCOMPARE(t[2].Valeur, (ParVueLiaison<int>{0, 2, 3, 2}));
}

void TestLiaisonNormalisee::sansLiaisonInf()
{
    Installation inst;
    inst.catalogue();
    QFile::remove(inst.prog() + QStringLiteral("ressource/liaison/liaison.inf"));
    TableLiaisonNormalisee t;
    ChargerLiaisonsNormalisees(inst.prog(), t);
    for (const TLiaisonNormalisee &l : t)
        QCOMPARE(l.Valeur, (ParVueLiaison<int>{}));

    // A damaged picture: the error names it.
    ecrireTexte(inst.prog() + QStringLiteral("ressource/liaison/4_1.bmp"), QStringLiteral("BM pas une image"));
    try {
        ChargerLiaisonsNormalisees(inst.prog(), t);
        QFAIL("a damaged picture was taken");
    } catch (const ErreurPlateforme &e) {
        QVERIFY2(e.message().contains(QStringLiteral("4_1.bmp")), qPrintable(e.message()));
    }
}

// A file of the catalogue that is a link leading out of the installation is
// missing: a picture gives the platform's error, "liaison.inf" counts nothing.
void TestLiaisonNormalisee::horsDeLInstallation_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::newRow("image") << QStringLiteral("ressource/liaison/6_2.bmp");
    QTest::newRow("liaison.inf") << QStringLiteral("ressource/liaison/liaison.inf");
}

void TestLiaisonNormalisee::horsDeLInstallation()
{
    QFETCH(QString, fichier);
    Installation inst;
    inst.catalogue();
    QTemporaryDir ailleurs;
    const QString dehors = ailleurs.filePath(QFileInfo(fichier).fileName());
    QVERIFY(QFile::rename(inst.prog() + fichier, dehors));
    QVERIFY(QFile::link(dehors, inst.prog() + fichier));
    TableLiaisonNormalisee t;
    if (fichier.endsWith(QLatin1String(".bmp"))) {
        try {
            ChargerLiaisonsNormalisees(inst.prog(), t);
            QFAIL("the picture outside was read");
        } catch (const ErreurPlateforme &e) {
            QCOMPARE(e.message(),
                     QStringLiteral("Le fichier image \"%1\" est introuvable.").arg(inst.prog() + fichier));
        }
    } else {
        ChargerLiaisonsNormalisees(inst.prog(), t);
        QCOMPARE(t[1].Valeur, (ParVueLiaison<int>{}));
        QCOMPARE(t[1].Bitmap[1].size(), QSize(75, 75));
    }
}

QTEST_MAIN(TestLiaisonNormalisee)
#include "test_liaison_normalisee.moc"
