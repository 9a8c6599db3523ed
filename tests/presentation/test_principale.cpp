// The main window's "Présentation" entry opens the presentation window on the
// chosen mechanism, modally, with the main window as owner, and frees it once
// it is closed. The window finds its content beside the executable: this
// test's program folder is its own folder in the build, which it fills and
// empties.

#include "FixturePresentation.h"
#include "tests/support/FenetreVue.h"

#include "app/Principale.h"
#include "platform/Dialogues.h"
#include "presentation/Presentation.h"

#include <QAction>
#include <QCoreApplication>
#include <QTabWidget>
#include <QTimer>

using namespace fixture;

class TestPrincipale : public QObject
{
    Q_OBJECT
private slots:
    void entreeDuMenu()
    {
        const QString racine = QCoreApplication::applicationDirPath() + QLatin1Char('/');
        QDir(racine + "Meca").removeRecursively();
        // A mechanism written where the program's folder is.
        Programme temporaire;
        Contenu c;
        const QString source = temporaire.Mecanisme("Meca", c);
        QFile::remove(racine + "Meca.sch");
        QVERIFY(QFile::copy(source, racine + "Meca.sch"));
        QDir().mkpath(racine + "Meca/presentation");
        for (const QString &nom : QDir(temporaire.Racine() + "Meca/presentation").entryList(QDir::Files))
            QVERIFY(QFile::copy(temporaire.Racine() + "Meca/presentation/" + nom, racine + "Meca/presentation/" + nom));

        DialoguesScript script;
        TFormPrincipale principale(racine);
        QCOMPARE(principale.NbMecanismes(), 1);
        principale.Mecanisme(1).ElementMenu->trigger();
        QVERIFY(principale.MenuPresentation->isEnabled());

        struct Vu : support::FenetreVue
        {
            bool description = false;
            int nbPieces = -1;
            QString dossier;
        } vu;
        support::RegarderPuisFermer(
            this, vu, principale, [] { return FormPresentation; },
            [&vu](TFormPresentation &f) {
                vu.nbPieces = f.NbPieces;
                vu.dossier = f.DossierExercice;
                vu.description = f.PageControl1->currentWidget() == f.TabSheet1;
            });
        principale.MenuPresentation->trigger();
        QVERIFY(vu.ouverte);
        QVERIFY(vu.visible);
        QVERIFY(vu.modale);
        QVERIFY(vu.proprietaire);
        QCOMPARE(vu.nbPieces, 3);
        QCOMPARE(vu.dossier, racine + "Meca/presentation/");
        QVERIFY(vu.description);
        QCOMPARE(FormPresentation, nullptr);
        QCOMPARE(script.Textes(), QStringList());

        // A refused opening still shows the window, empty, after its message.
        QFile::remove(racine + "Meca/presentation/plan.bmp");
        vu = Vu();
        QTimer::singleShot(0, this, [&] {
            if (TFormPresentation *f = FormPresentation) {
                vu.ouverte = f->isVisible();
                vu.nbPieces = f->NbPieces;
                f->close();
            }
        });
        principale.MenuPresentation->trigger();
        QVERIFY(vu.ouverte);
        QCOMPARE(vu.nbPieces, 0);
        QCOMPARE(script.Textes(), QStringList{QStringLiteral("Le fichier \"plan.bmp\" est manquant.\r\r"
                                                             "Impossible d'ouvrir la présentation de ce mécanisme.")});
        QCOMPARE(FormPresentation, nullptr);

        QDir(racine + "Meca").removeRecursively();
        QFile::remove(racine + "Meca.sch");
    }
};

KINOVEL_TEST_NAVIGATEUR_MAIN(TestPrincipale)
#include "test_principale.moc"
