#include "commun/FenetreExercice.h"

#include "platform/IniFile.h"
#include "tests/support/BureauTemoin.h"
#include "tests/support/SupportTests.h"

#include <QDir>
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
    // The drawing reaches the desktop only when it is a regular file that no
    // link leads out of the exercise's installation, and then by its real path;
    // the pupil's own exercise outside the program folder opens too.
    void plan_pdf_remis_au_bureau_data()
    {
        // What plan.pdf is: "fichier", "lien dehors", "lien dedans" (to the
        // exercise's condition file), "dossier", "absent".
        QTest::addColumn<QString>("cible");
        QTest::addColumn<bool>("dansLInstallation");
        QTest::addColumn<QString>("remis"); // the file handed, below the exercise; empty: nothing
        QTest::newRow("fichier") << "fichier" << true << "plan.pdf";
        QTest::newRow("absent") << "absent" << true << "";
        QTest::newRow("dossier") << "dossier" << true << "";
        QTest::newRow("lien qui sort") << "lien dehors" << true << "";
        QTest::newRow("lien resté dedans : le fichier qu'il nomme") << "lien dedans" << true << "condition.inf";
        QTest::newRow("exercice hors de l'installation") << "fichier" << false << "plan.pdf";
    }
    void plan_pdf_remis_au_bureau()
    {
        QFETCH(QString, cible);
        QFETCH(bool, dansLInstallation);
        QFETCH(QString, remis);
        QTemporaryDir installation, ailleurs;
        const QString programme = installation.path() + QLatin1Char('/');
        const QString exercice = (dansLInstallation ? programme : ailleurs.path() + QLatin1Char('/')) +
                                 QStringLiteral("Meca/coloriage_p/");
        support::ecrireTexte(ailleurs.filePath(QStringLiteral("secret.pdf")), QStringLiteral("%PDF"));
        support::ecrireTexte(exercice + QStringLiteral("condition.inf"), QString());
        const QString plan = exercice + QStringLiteral("plan.pdf");
        if (cible == QLatin1String("fichier"))
            support::ecrireTexte(plan, QStringLiteral("%PDF"));
        else if (cible == QLatin1String("lien dehors"))
            QVERIFY(QFile::link(ailleurs.filePath(QStringLiteral("secret.pdf")), plan));
        else if (cible == QLatin1String("lien dedans"))
            QVERIFY(QFile::link(exercice + QStringLiteral("condition.inf"), plan));
        else if (cible == QLatin1String("dossier"))
            QVERIFY(QDir().mkpath(plan));
        support::BureauTemoin bureau;
        OuvrirPlanPdf(exercice);
        const QList<QUrl> attendues{QUrl::fromLocalFile(QFileInfo(exercice + remis).canonicalFilePath())};
        QCOMPARE(bureau.adresses, remis.isEmpty() ? QList<QUrl>{} : attendues);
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
