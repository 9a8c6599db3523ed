// The main window's entries "Décodage de plan" and "Classe d'équivalence" open
// the colouring window on the chosen mechanism in their mode, modally, with the
// main window as owner, and free it once it is closed.

#include "FixtureColoriage.h"

#include "app/Principale.h"

#include <QTimer>

using namespace fixture;

class TestColoriagePrincipale : public QObject
{
    Q_OBJECT
private slots:
    void entrees_du_menu_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("dernier");
        QTest::newRow("Décodage de plan") << "p"
                                          << "Décodage de plan"
                                          << "Pièce 2";
        QTest::newRow("Classe d'équivalence") << "ce"
                                              << "Classe d'équivalence"
                                              << "Classe d'équivalence 2";
    }
    void entrees_du_menu()
    {
        QFETCH(QString, mode);
        QFETCH(QString, titre);
        QFETCH(QString, dernier);
        Exercice e(3, {"110", "001"});
        e.Descripteur("[EXERCICE]\r\nNom=Meca\r\nExo2=1\r\nExo3=1\r\nValidite=1\r\n[MENU]\r\nDifficulte=1\r\n");
        TFormZoom loupe;
        FormZoom = &loupe;
        DialoguesScript script;
        TFormPrincipale principale(e.Racine());
        QCOMPARE(principale.NbMecanismes(), 1);
        principale.Mecanisme(1).ElementMenu->trigger();
        QAction *entree = mode == "p" ? principale.MenuDecodage_p : principale.MenuDecodage_ce;
        QVERIFY(entree->isEnabled());

        struct Vu
        {
            bool ouverte = false, visible = false, modale = false, proprietaire = false, loupe = false;
            QString titre, dernier;
        } vu;
        QTimer::singleShot(0, this, [&] {
            TFormColoriage *f = FormColoriage;
            if (!f)
                return;
            vu.ouverte = true;
            vu.visible = f->isVisible();
            vu.modale = f->windowModality() != Qt::NonModal || f->isModal();
            vu.proprietaire = f->parentWidget() == &principale;
            vu.titre = f->windowTitle();
            vu.dernier = f->CouleurListBox->item(f->CouleurListBox->count() - 1)->text();
            vu.loupe = FormZoom->isVisible();
            f->MenuFermer->trigger();
        });
        entree->trigger();
        QVERIFY(vu.ouverte);
        QVERIFY(vu.visible);
        QVERIFY(vu.modale);
        QVERIFY(vu.proprietaire);
        QVERIFY(vu.loupe);
        QCOMPARE(vu.titre, titre);
        QCOMPARE(vu.dernier, dernier);
        QCOMPARE(FormColoriage, nullptr);
        QVERIFY(!loupe.isVisible());
        QCOMPARE(script.Textes(), QStringList());
        FormZoom = nullptr;
    }
};

QTEST_MAIN(TestColoriagePrincipale)
#include "test_coloriage_principale.moc"
