// The main window's "Schéma cinématique" entry opens the diagram window on the
// chosen mechanism, modally, and frees it once it is closed. The window finds
// its content beside the executable: this test's program folder is its own
// folder in the build, which it fills and empties.

#include "FixtureSchema.h"
#include "tests/support/FenetreVue.h"

#include "app/Principale.h"

#include <QAction>
#include <QCoreApplication>

using namespace fixture;

class TestSchemaPrincipale : public QObject
{
    Q_OBJECT
private slots:
    void entree_du_menu()
    {
        const QString racine = QCoreApplication::applicationDirPath() + QLatin1Char('/');
        QDir(racine + "ressource").removeRecursively();
        QDir(racine + "Meca").removeRecursively();
        ecrireImage(racine + "ressource/SchemaCinematique/vide.bmp", uni(20, 20, clWhite));
        for (int type = 0; type < NbrTypesLiaison; ++type)
            ecrireImage(racine + QStringLiteral("ressource/liaison/%1_1.bmp").arg(type), imageLiaison(75));
        ecrireImage(racine + "ressource/liaison/0_0.bmp", imageLiaison(75));
        ecrireTexte(racine + "Meca.sch",
                    "[EXERCICE]\r\nNom=Meca\r\nExo5=1\r\nValidite=1\r\n[MENU]\r\nDifficulte=1\r\n");
        ecrireTexte(racine + "Meca/schema_cinematique/condition.inf", "[TRAME]\r\nType=2\r\n");
        ecrireTexte(racine + "Meca/schema_cinematique/correction.gdl",
                    "[MECANISME]\r\nMecanisme=Meca\r\nNbrCe=2\r\nNbrLiaison=1\r\n[Ce1]\r\nCouleur=clRed\r\nBati=1\r\n"
                    "[Ce2]\r\nCouleur=clBlue\r\n[Liaison1]\r\nCe1=1\r\nCe2=2\r\nLiaison3D=1\r\nLiaison2D=1\r\n");

        DialoguesScript script;
        TFormPrincipale principale(racine);
        QCOMPARE(principale.NbMecanismes(), 1);
        principale.Mecanisme(1).ElementMenu->trigger();
        QVERIFY(principale.MenuSchema->isEnabled());

        // Seen while it is shown modally; closed in any case so that the test goes on.
        struct Vu : support::FenetreVue
        {
            int nbrCe = -1;
            bool symboles = false, fond = false;
        } vu;
        support::RegarderPuisFermer(
            this, vu, principale, [] { return FormSchemaCinematique; },
            [&vu](TFormSchemaCinematique &f) {
                vu.nbrCe = f.NombreCe();
                vu.symboles = !f.Liaison(0).Image->isHidden() && !f.Liaison(1).Image->isHidden();
                vu.fond = !f.ImageFond->isHidden();
            });
        principale.MenuSchema->trigger();
        QVERIFY(vu.ouverte);
        QVERIFY(vu.visible);
        QVERIFY(vu.modale);
        QVERIFY(vu.proprietaire);
        QCOMPARE(vu.nbrCe, 2);
        QVERIFY(vu.symboles);
        QVERIFY(vu.fond);
        QCOMPARE(FormSchemaCinematique, nullptr);
        QCOMPARE(script.Textes(), QStringList());

        QDir(racine + "ressource").removeRecursively();
        QDir(racine + "Meca").removeRecursively();
        QFile::remove(racine + "Meca.sch");
    }
};

QTEST_MAIN(TestSchemaPrincipale)
#include "test_schema_principale.moc"
