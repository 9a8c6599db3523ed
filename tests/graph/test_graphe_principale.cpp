// The main window's "Graphe des liaisons" and "Schéma cinématique sans
// mécanisme" entries open the graph window modally and free it once closed.
// The window finds its content beside the executable: this test's program
// folder is its own folder in the build, which it fills and empties.

#include "FixtureGraphe.h"
#include "graph/GrapheDesLiaisons.h"
#include "tests/support/FenetreVue.h"

#include "app/Principale.h"

#include <QAction>
#include <QCoreApplication>

using namespace fixture;

class TestGraphePrincipale : public QObject
{
    Q_OBJECT
    QTemporaryDir maison;
    QString racine;

    struct Vu : support::FenetreVue
    {
        int nbrCe = -1;
        QString dossier;
    };

    // Looks at the graph window while it is shown, then closes it.
    void regarder(Vu &vu, TFormPrincipale &principale)
    {
        support::RegarderPuisFermer(
            this, vu, principale, [] { return FormGrapheDesLiaisons; },
            [&vu](TFormGrapheDesLiaisons &f) {
                vu.nbrCe = f.NbrCe;
                vu.dossier = f.DossierExercice;
            });
    }

private slots:
    void initTestCase()
    {
        isolerDossiersUtilisateur(maison.path());
        racine = QCoreApplication::applicationDirPath() + QLatin1Char('/');
        for (const char *d : {"ressource", "Meca", "sansmecanisme"})
            QDir(racine + d).removeRecursively();
        support::ecrireCatalogue(racine, imageLiaison());
        ecrireTexte(racine + "Meca.sch",
                    "[EXERCICE]\r\nNom=Meca\r\nExo4=1\r\nValidite=1\r\n[MENU]\r\nDifficulte=1\r\n");
        ecrireTexte(racine + "Meca/graphe_des_liaisons/condition.inf",
                    "[NOMBRE DE CLASSES D EQUIVALENCE]\r\nCombien=2\r\n");
        for (int i = 1; i <= 9; ++i) {
            ecrireImage(racine + QStringLiteral("Meca/graphe_des_liaisons/%1.bmp").arg(i), imageCe(80, 60));
            ecrireImage(racine + QStringLiteral("sansmecanisme/graphe_des_liaisons/%1.bmp").arg(i), imageCe(70, 50));
        }
    }
    void cleanupTestCase()
    {
        for (const char *d : {"ressource", "Meca", "sansmecanisme", "VICE"})
            QDir(racine + d).removeRecursively();
        QFile::remove(racine + "Meca.sch");
        QFile::remove(racine + "VICE.SCH");
    }

    void grapheDesLiaisons()
    {
        DialoguesScript script;
        TFormPrincipale principale(racine);
        QCOMPARE(principale.NbMecanismes(), 1);
        principale.Mecanisme(1).ElementMenu->trigger();
        QVERIFY(principale.MenuGraphe->isEnabled());
        Vu vu;
        regarder(vu, principale);
        principale.MenuGraphe->trigger();
        QVERIFY(vu.ouverte);
        QVERIFY(vu.visible);
        QVERIFY(vu.modale);
        QVERIFY(vu.proprietaire);
        QCOMPARE(vu.nbrCe, 2);
        QCOMPARE(vu.dossier, racine + QStringLiteral("Meca/graphe_des_liaisons/"));
        QCOMPARE(FormGrapheDesLiaisons, nullptr);
        QCOMPARE(script.Textes(), QStringList());
    }

    void descripteurEnCapitales()
    {
        // "VICE.SCH" as found on disk opens its graph exercise, not "VICE.sch".
        ecrireTexte(racine + "VICE.SCH",
                    "[EXERCICE]\r\nNom=Vice\r\nExo4=1\r\nValidite=1\r\n[MENU]\r\nDifficulte=1\r\n");
        ecrireTexte(racine + "VICE/graphe_des_liaisons/condition.inf",
                    "[NOMBRE DE CLASSES D EQUIVALENCE]\r\nCombien=3\r\n");
        for (int i = 1; i <= 3; ++i)
            ecrireImage(racine + QStringLiteral("VICE/graphe_des_liaisons/%1.bmp").arg(i), imageCe(80, 60));
        DialoguesScript script;
        TFormPrincipale principale(racine);
        QCOMPARE(principale.NbMecanismes(), 2);
        for (int i = 1; i <= principale.NbMecanismes(); ++i)
            if (principale.Mecanisme(i).NomFichier == QLatin1String("VICE"))
                principale.Mecanisme(i).ElementMenu->trigger();
        QCOMPARE(principale.MecanismeCourant(), QStringLiteral("VICE"));
        Vu vu;
        regarder(vu, principale);
        principale.MenuGraphe->trigger();
        QFile::remove(racine + "VICE.SCH");
        QDir(racine + "VICE").removeRecursively();
        QCOMPARE(script.Textes(), QStringList());
        QVERIFY(vu.ouverte);
        QCOMPARE(vu.nbrCe, 3);
        QCOMPARE(vu.dossier, racine + QStringLiteral("VICE/graphe_des_liaisons/"));
    }

    void sansMecanisme_data()
    {
        QTest::addColumn<QString>("reponse"); // empty: the pupil cancels
        QTest::addColumn<int>("nbrCe");
        QTest::newRow("annule") << QString() << 0;
        QTest::newRow("cinq") << QStringLiteral("5") << 5;
    }

    void sansMecanisme()
    {
        QFETCH(QString, reponse);
        DialoguesScript script;
        if (reponse.isEmpty())
            script.Annuler();
        else
            script.Texte(reponse);
        TFormPrincipale principale(racine);
        Vu vu;
        regarder(vu, principale);
        principale.MenuSpecial->trigger();
        // Shown even when the question was cancelled, then empty.
        QVERIFY(vu.ouverte);
        QVERIFY(vu.visible);
        QVERIFY(vu.modale);
        QTEST(vu.nbrCe, "nbrCe");
        QCOMPARE(script.Journal().size(), 1);
        QCOMPARE(script.Dernier().texte, QStringLiteral("Combien de classes d'équivalence y a t'il ?"));
        QCOMPARE(FormGrapheDesLiaisons, nullptr);
    }
};

QTEST_MAIN(TestGraphePrincipale)
#include "test_graphe_principale.moc"
