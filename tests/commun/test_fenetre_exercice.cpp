#include "commun/FenetreExercice.h"

#include "platform/IniFile.h"
#include "tests/support/BureauTemoin.h"
#include "tests/support/SupportTests.h"

#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

class TestFenetreExercice : public QObject
{
    Q_OBJECT
private slots:
    void plan_pdf_offert_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<bool>("offert");
        QTest::newRow("sans section") << QStringLiteral("[TRAME]\r\nType=1\r\n") << false;
        QTest::newRow("Visible=0") << QStringLiteral("[IMPRIMER]\r\nVisible=0\r\n") << false;
        QTest::newRow("Visible=1") << QStringLiteral("[IMPRIMER]\r\nVisible=1\r\n") << true;
    }
    void plan_pdf_offert()
    {
        QFETCH(QString, condition);
        QFETCH(bool, offert);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("condition.inf"));
        support::ecrireTexte(chemin, condition);
        QCOMPARE(PlanPdfOffert(IniFile(chemin)), offert);
    }
    void chemin_du_plan()
    {
        QCOMPARE(CheminPlanPdf(QStringLiteral("/exercices/pompe/")), QStringLiteral("/exercices/pompe/plan.pdf"));
    }
    // The drawing reaches the desktop only when it is a file that no link leads
    // out of the installation; the pupil's own exercise outside it opens too.
    void plan_pdf_remis_au_bureau_data()
    {
        QTest::addColumn<QString>("cible"); // what plan.pdf is: "fichier", "lien dehors", "absent"
        QTest::addColumn<bool>("dansLInstallation");
        QTest::addColumn<bool>("remis");
        QTest::newRow("fichier") << "fichier" << true << true;
        QTest::newRow("absent") << "absent" << true << false;
        QTest::newRow("lien qui sort") << "lien dehors" << true << false;
        QTest::newRow("exercice hors de l'installation") << "fichier" << false << true;
    }
    void plan_pdf_remis_au_bureau()
    {
        QFETCH(QString, cible);
        QFETCH(bool, dansLInstallation);
        QFETCH(bool, remis);
        QTemporaryDir installation, ailleurs;
        const QString programme = installation.path() + QLatin1Char('/');
        const QString exercice = (dansLInstallation ? programme : ailleurs.path() + QLatin1Char('/')) +
                                 QStringLiteral("Meca/coloriage_p/");
        support::ecrireTexte(ailleurs.filePath(QStringLiteral("secret.pdf")), QStringLiteral("%PDF"));
        support::ecrireTexte(exercice + QStringLiteral("condition.inf"), QString());
        if (cible == QLatin1String("fichier"))
            support::ecrireTexte(exercice + QStringLiteral("plan.pdf"), QStringLiteral("%PDF"));
        else if (cible == QLatin1String("lien dehors"))
            QVERIFY(QFile::link(ailleurs.filePath(QStringLiteral("secret.pdf")), exercice + QStringLiteral("plan.pdf")));
        support::BureauTemoin bureau;
        OuvrirPlanPdf(exercice, programme);
        const QList<QUrl> attendues{QUrl::fromLocalFile(QFileInfo(exercice + QStringLiteral("plan.pdf")).absoluteFilePath())};
        QCOMPARE(bureau.adresses, remis ? attendues : QList<QUrl>{});
    }
    void police_de_11_pixels()
    {
        QWidget fenetre;
        DonnerLaPolice(fenetre, {QStringLiteral("Tahoma")});
        QFont attendue(QStringLiteral("Tahoma"));
        attendue.setPixelSize(11);
        QCOMPARE(fenetre.font(), attendue);
    }
    void barre_dans_la_fenetre()
    {
        QWidget fenetre;
        auto *barre = new QMenuBar(&fenetre);
        QCOMPARE(BarreDansLaFenetre(barre), barre);
        QVERIFY(!barre->isNativeMenuBar());
    }
};

QTEST_MAIN(TestFenetreExercice)
#include "test_fenetre_exercice.moc"
