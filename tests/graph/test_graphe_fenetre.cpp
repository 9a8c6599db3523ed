// The graph window as a window: the status bar after a menu or a modal box
// lay over a class, the joint panel in a short window, and the question before
// a changed graph is thrown away.

#include "OutilsFenetre.h"

#include "commun/FPfichier.h"
#include "platform/IniFile.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>
#include <QWindow>

using namespace fixture;
using namespace outils;

namespace {

// The pointer moved to a point of a widget, as the pupil moves the mouse; on a
// real display the move comes back from the server, and the widget then has
// the pointer over it.
void pointer(QWidget *widget, QPoint point)
{
    // The platform's own pointer: the platform tells the windows it enters
    // and leaves, as the pupil's mouse makes it do.
    QCursor::setPos(widget->mapToGlobal(point));
    QTRY_VERIFY2(widget->underMouse(),
                 qPrintable(widget->objectName() + QLatin1Char(' ') + widget->metaObject()->className()));
}

void pointerAuCentre(QWidget *widget)
{
    pointer(widget, widget->rect().center());
}

// The scroll area around a control of the right-hand panel, if there is one.
QScrollArea *defilementAutour(QWidget *controle, const TFormGrapheDesLiaisons &f)
{
    for (QWidget *w = controle->parentWidget(); w && w != &f; w = w->parentWidget())
        if (auto *zone = qobject_cast<QScrollArea *>(w); zone && zone != f.ScrollBox)
            return zone;
    return nullptr;
}

// True when the whole control shows on screen: nothing of it is cut by the
// window or by the widgets around it.
bool entierementVisible(QWidget *controle)
{
    return controle->isVisible() && controle->visibleRegion() == QRegion(controle->rect());
}

} // namespace

class TestGrapheFenetre : public QObject
{
    Q_OBJECT
    QTemporaryDir maison;

private slots:
    void initTestCase() { isolerDossiersUtilisateur(maison.path()); }
    void init() { FormGrapheDesLiaisons = nullptr; }

    void barreEtatApresUneFenetreAuDessus_data();
    void barreEtatApresUneFenetreAuDessus();
    void barreEtatQuandLaClasseDisparait();
    void panneauDansUneFenetreBasse_data();
    void panneauDansUneFenetreBasse();
    void questionAvantDePerdreLeGraphe_data();
    void questionAvantDePerdreLeGraphe();
    void pasDeQuestionSansChangement_data();
    void pasDeQuestionSansChangement();
    void enregistrementDansLesDocumentsCrees();
};

void TestGrapheFenetre::barreEtatApresUneFenetreAuDessus_data()
{
    QTest::addColumn<int>("dessus"); // 0: the "Fichier" menu; 1: a modal box; 2: the menu's entry opening a box
    QTest::newRow("menu Fichier, Echap") << 0;
    QTest::newRow("boîte modale, Echap") << 1;
    QTest::newRow("Fichier > Enregistrer, boîte modale, Echap") << 2;
}

void TestGrapheFenetre::barreEtatApresUneFenetreAuDessus()
{
    QFETCH(int, dessus);
    const bool menu = dessus != 1;
    Installation inst;
    inst.complete();
    auto f = fenetre(inst);
    f->OuvrirSCH(inst.prog() + QStringLiteral("Meca.sch"));
    colorer(*f, 1, clRed);
    TImage *classe = f->TabCe[1].Image;

    // From the status bar onto the class.
    pointer(f->StatusBar, QPoint(400, 5));
    pointerAuCentre(classe);
    QTRY_COMPARE(f->StatusPanel1->text(), QStringLiteral("Classe d'équivalence 1"));
    QCOMPARE(f->PanelStatusBar->palette().color(QPalette::Window), QColor(Qt::red));

    // Something comes over the class, the pointer goes onto it, Escape closes it.
    const QPoint centre = classe->mapToGlobal(classe->rect().center());
    QDialog boite(f.get());
    QWidget *audessus = nullptr;
    if (menu) {
        f->MenuFichier->popup(centre - f->MenuFichier->actionGeometry(f->MenuEnregistrer).center());
        QTRY_VERIFY(f->MenuFichier->isVisible());
        audessus = f->MenuFichier;
        QTest::mouseMove(audessus, f->MenuFichier->actionGeometry(f->MenuEnregistrer).center());
        if (dessus == 2) {
            // The entry is clicked; its save dialog (a modal box) comes over the class.
            DialoguesScript script;
            script.Annuler();
            bool ferme = false;
            connect(f->MenuEnregistrer, &QAction::triggered, &boite, [&] {
                boite.setGeometry(QRect(centre - QPoint(60, 40), QSize(120, 80)));
                QTimer::singleShot(0, &boite, [&] {
                    QTest::mouseMove(&boite, boite.rect().center());
                    QTest::keyClick(&boite, Qt::Key_Escape);
                    ferme = true;
                });
                boite.exec();
            });
            QTest::mouseClick(audessus, Qt::LeftButton, {},
                              f->MenuFichier->actionGeometry(f->MenuEnregistrer).center());
            QTRY_VERIFY(ferme);
        }
    } else {
        boite.setGeometry(QRect(centre - QPoint(60, 40), QSize(120, 80)));
        boite.open();
        QVERIFY(QTest::qWaitForWindowExposed(&boite));
        audessus = &boite;
        pointerAuCentre(audessus);
    }
    if (audessus->isVisible())
        QTest::keyClick(audessus, Qt::Key_Escape);
    QTRY_VERIFY(!audessus->isVisible());
    QTRY_VERIFY(!boite.isVisible());

    // Then to a button, then to empty space: the class is no longer named.
    pointerAuCentre(f->BoutonCreer);
    pointer(f->ScrollBox->viewport(),
            QPoint(f->ScrollBox->viewport()->width() - 20, f->ScrollBox->viewport()->height() - 20));
    QCOMPARE(f->StatusPanel1->text(), QString());
    QCOMPARE(f->PanelStatusBar->palette().color(QPalette::Window), versQColor(clBtnFace));

    // Entering the class again names it again.
    pointerAuCentre(classe);
    QTRY_COMPARE(f->StatusPanel1->text(), QStringLiteral("Classe d'équivalence 1"));
}

void TestGrapheFenetre::barreEtatQuandLaClasseDisparait()
{
    // "Nouveau" with the pointer on a class: the classes are hidden under it,
    // and the status bar names none.
    Installation inst;
    inst.complete();
    auto f = fenetre(inst);
    f->OuvrirSCH(inst.prog() + QStringLiteral("Meca.sch"));
    pointer(f->StatusBar, QPoint(400, 5));
    pointerAuCentre(f->TabCe[3].Image);
    QTRY_COMPARE(f->StatusPanel1->text(), QStringLiteral("Classe d'équivalence 3"));
    DialoguesScript script;
    script.Texte(QStringLiteral("2"));
    f->MenuNouveauClick();
    QVERIFY(f->TabCe[3].Image->isHidden());
    QCOMPARE(f->StatusPanel1->text(), QString());
}

void TestGrapheFenetre::panneauDansUneFenetreBasse_data()
{
    // The window's size as the screen leaves it, title bar and task bar taken off.
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<bool>("defile");
    QTest::newRow("1280 x 720") << QSize(1280, 650) << true;
    QTest::newRow("1024 x 600") << QSize(1024, 530) << true;
    QTest::newRow("1280 x 1024") << QSize(1280, 960) << false;
}

void TestGrapheFenetre::panneauDansUneFenetreBasse()
{
    QFETCH(QSize, taille);
    QFETCH(bool, defile);
    Installation inst;
    inst.complete();
    auto f = fenetre(inst);
    f->setWindowState(Qt::WindowNoState);
    f->resize(taille);
    QTRY_COMPARE(f->size(), taille);
    f->OuvrirSCH(inst.prog() + QStringLiteral("Meca.sch"));
    colorerTout(*f);
    f->BoutonCreer->click(); // a joint being edited: the joint panel shows
    QVERIFY(f->PanelLiaison->isVisible());
    QCoreApplication::processEvents();

    // The panel keeps its width and stands at the right-hand edge, beside the
    // drawing area, above the status bar.
    QCOMPARE(f->Panel->width(), 282);
    const QRect panneau(f->Panel->mapTo(f.get(), QPoint(0, 0)), f->Panel->size());
    const QScrollArea *zone = defilementAutour(f->Panel, *f);
    const int barre = zone && zone->verticalScrollBar()->isVisible() ? zone->verticalScrollBar()->width() : 0;
    QVERIFY(zone || !defile);
    QCOMPARE(barre > 0, defile);
    QCOMPARE(panneau.right() + barre, f->centralWidget()->width() - 1);
    QCOMPARE(f->ScrollBox->geometry().right() + 1, f->centralWidget()->width() - 282 - barre);
    QVERIFY(f->StatusBar->isVisible());

    // Every control of the joint panel can be brought into view whole.
    QList<QWidget *> controles{f->BoutonFermer, f->TrackBarInclineaison, f->BoutonPermuter, f->BoutonAide};
    for (int v = 1; v <= MaxLiaison2D; ++v)
        controles << f->ImageLiaison2D[v];
    for (int t = PremierTypeOffert; t <= MaxLiaison3D; ++t)
        controles << f->ImageLiaison3d[t];
    controles << f->BoutonCreer;
    for (QWidget *c : controles) {
        if (QScrollArea *z = defilementAutour(c, *f))
            z->ensureWidgetVisible(c, 0, 0);
        QCoreApplication::processEvents();
        QVERIFY2(entierementVisible(c), qPrintable(c->objectName() + QLatin1Char(' ') + c->metaObject()->className()));
    }
    // "Fermer" reached by scrolling does its work.
    DialoguesScript script;
    QTest::mouseClick(f->BoutonFermer, Qt::LeftButton);
    QVERIFY(f->PanelLiaison->isHidden());
}

void TestGrapheFenetre::questionAvantDePerdreLeGraphe_data()
{
    // How the graph would be thrown away, the pupil's answer, whether the save
    // dialog is confirmed; then whether the window goes on.
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("reponse");
    QTest::addColumn<bool>("enregistre");
    QTest::addColumn<bool>("poursuit");
    for (const char *action : {"Fermer", "case de fermeture", "Nouveau", "Ouvrir"}) {
        QTest::addRow("%s, Oui, enregistré", action) << action << int(mrYes) << true << true;
        QTest::addRow("%s, Oui, enregistrement annulé", action) << action << int(mrYes) << false << false;
        QTest::addRow("%s, Non", action) << action << int(mrNo) << false << true;
        QTest::addRow("%s, Annuler", action) << action << int(mrCancel) << false << false;
    }
}

void TestGrapheFenetre::questionAvantDePerdreLeGraphe()
{
    QFETCH(QString, action);
    QFETCH(int, reponse);
    QFETCH(bool, enregistre);
    QFETCH(bool, poursuit);
    Installation inst;
    inst.complete();
    inst.mecanisme(QStringLiteral("Autre"), {90, 90});
    auto f = fenetre(inst);
    f->OuvrirSCH(inst.prog() + QStringLiteral("Meca.sch"));
    colorerTout(*f);
    creerLiaison(*f, 1, 2, 1, 1);
    QVERIFY(f->GrapheModifie());

    const QString fichier = maison.path() + QStringLiteral("/Documents/travail.gdl");
    QFile::remove(fichier);
    DialoguesScript script;
    script.Bouton(TModalResult(reponse));
    if (reponse == mrYes) {
        if (enregistre)
            script.Fichier(fichier);
        else
            script.Annuler();
    }
    if (action == QLatin1String("Nouveau"))
        script.Texte(QStringLiteral("4"));
    if (action == QLatin1String("Ouvrir"))
        script.Fichier(inst.prog() + QStringLiteral("Autre.sch"));

    if (action == QLatin1String("Fermer"))
        f->MenuFermer->trigger();
    else if (action == QLatin1String("case de fermeture"))
        f->windowHandle()->close();
    else if (action == QLatin1String("Nouveau"))
        f->MenuNouveau->trigger();
    else
        f->MenuOuvrir->trigger();
    QTRY_VERIFY(!script.Journal().isEmpty());
    QCoreApplication::processEvents();

    const DialoguesScript::Entree question = script.Journal().first();
    QCOMPARE(question.genre, DialoguesScript::Message);
    QCOMPARE(question.texte, QStringLiteral("Le graphe des liaisons a été modifié. Voulez-vous l'enregistrer ?"));
    QCOMPARE(question.type, mtConfirmation);
    QCOMPARE(question.boutons, (QStringList{"Oui", "Non", "Annuler"}));
    if (reponse == mrYes) {
        QCOMPARE(script.Journal().value(1).genre, DialoguesScript::Enregistrement);
        QCOMPARE(script.Journal().value(1).filtre, QStringLiteral("Graphe de liaisons (*.gdl)|*.gdl"));
    }
    QCOMPARE(QFileInfo::exists(fichier), enregistre);
    if (enregistre) {
        // What "Enregistrer" writes: the graph as the pupil left it.
        const IniFile ecrit(fichier);
        QCOMPARE(ecrit.ReadInteger(QStringLiteral("MECANISME"), QStringLiteral("NbrCe"), 0), 3);
        QCOMPARE(ecrit.ReadInteger(QStringLiteral("MECANISME"), QStringLiteral("NbrLiaison"), 0), 1);
        QCOMPARE(ecrit.ReadInteger(QStringLiteral("Liaison1"), QStringLiteral("Liaison3D"), 0), 1);
    }

    const bool ferme = action == QLatin1String("Fermer") || action == QLatin1String("case de fermeture");
    if (ferme) {
        QCOMPARE(f->isVisible(), !poursuit);
        QCOMPARE(script.Journal().size(), reponse == mrYes ? 2 : 1);
    } else if (poursuit) {
        QCOMPARE(f->NbrCe, action == QLatin1String("Nouveau") ? 4 : 2);
        QCOMPARE(f->NbrLiaison, 0);
        QVERIFY(!f->GrapheModifie());
    } else {
        // Nothing else was asked, and the graph is as the pupil left it.
        QCOMPARE(script.Journal().size(), reponse == mrYes ? 2 : 1);
        QCOMPARE(f->NbrCe, 3);
        QCOMPARE(f->NbrLiaison, 1);
        QCOMPARE(f->TabCe[1].Couleur, TColor(clRed));
        QVERIFY(f->isVisible());
    }
}

void TestGrapheFenetre::pasDeQuestionSansChangement_data()
{
    // What happened to the graph before it is closed.
    QTest::addColumn<QString>("histoire");
    QTest::newRow("fenêtre vide") << "vide";
    QTest::newRow("ouvert, rien changé") << "ouvert";
    QTest::newRow("nouveau, rien changé") << "nouveau";
    QTest::newRow("changé puis enregistré") << "enregistre";
    QTest::newRow("classe déplacée puis remise") << "remise";
    QTest::newRow("fichier de graphe refusé") << "refuse";
}

void TestGrapheFenetre::pasDeQuestionSansChangement()
{
    QFETCH(QString, histoire);
    Installation inst;
    inst.complete();
    auto f = fenetre(inst);
    if (histoire == QLatin1String("ouvert"))
        f->OuvrirSCH(inst.prog() + QStringLiteral("Meca.sch"));
    if (histoire == QLatin1String("nouveau")) {
        DialoguesScript script;
        script.Texte(QStringLiteral("3"));
        f->MenuNouveauClick();
        QCOMPARE(f->NbrCe, 3);
    }
    if (histoire == QLatin1String("enregistre")) {
        f->OuvrirSCH(inst.prog() + QStringLiteral("Meca.sch"));
        colorerTout(*f);
        DialoguesScript script;
        script.Fichier(maison.path() + QStringLiteral("/Documents/graphe.gdl"));
        f->MenuEnregistrer->trigger();
    }
    if (histoire == QLatin1String("remise")) {
        f->OuvrirSCH(inst.prog() + QStringLiteral("Meca.sch"));
        colorerTout(*f);
        DialoguesScript script;
        script.Fichier(maison.path() + QStringLiteral("/Documents/graphe.gdl"));
        f->MenuEnregistrer->trigger();
        TImage *image = f->TabCe[2].Image;
        QTest::mousePress(image, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseMove(image, QPoint(60, 90));
        QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(f->GrapheModifie());
        QTest::mousePress(image, Qt::LeftButton, {}, QPoint(60, 90));
        QTest::mouseMove(image, QPoint(10, 10));
        QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(10, 10));
    }
    if (histoire == QLatin1String("refuse")) {
        f->OuvrirSCH(inst.prog() + QStringLiteral("Meca.sch"));
        colorerTout(*f);
        ecrireTexte(inst.prog() + QStringLiteral("refuse.gdl"),
                    QStringLiteral("[MECANISME]\r\nMecanisme=Meca\r\nNbrCe=12\r\n"));
        DialoguesScript script;
        f->OuvrirGDL(inst.prog() + QStringLiteral("refuse.gdl"));
        QCOMPARE(script.Journal().size(), 1);
    }
    QVERIFY(!f->GrapheModifie());

    DialoguesScript script;
    f->MenuFermer->trigger();
    QCoreApplication::processEvents();
    QVERIFY(!f->isVisible());
    QVERIFY(script.Journal().isEmpty());
}

void TestGrapheFenetre::enregistrementDansLesDocumentsCrees()
{
    // A fresh account has no documents folder yet: the save dialog still
    // starts there, the folder made for it.
    Installation inst;
    inst.complete();
    auto f = fenetre(inst);
    f->OuvrirSCH(inst.prog() + QStringLiteral("Meca.sch"));
    QString documents;
    RepertoireSpecial(5, documents);
    QDir(documents).removeRecursively();
    DialoguesScript script;
    script.Annuler();
    f->MenuEnregistrer->trigger();
    QCOMPARE(script.Dernier().genre, DialoguesScript::Enregistrement);
    QCOMPARE(QDir(script.Dernier().initialDir).absolutePath(), QDir(documents).absolutePath());
    QVERIFY(QFileInfo(script.Dernier().initialDir).isDir());
}

QTEST_MAIN(TestGrapheFenetre)
#include "test_graphe_fenetre.moc"
