// The graph window's creation and its equivalence classes: layout, colour
// square, bâti mark, status bar, colour choice, dragging.

#include "OutilsFenetre.h"

#include "graph/GeometrieLien.h"
#include "platform/ErreurPlateforme.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>

using namespace fixture;
using namespace outils;

class TestGrapheCe : public QObject
{
    Q_OBJECT
    QTemporaryDir maison;

private slots:
    void initTestCase() { isolerDossiersUtilisateur(maison.path()); }
    void init() { FormGrapheDesLiaisons = nullptr; }

    void fenetreNeuve();
    void panneauLiaison_data();
    void panneauLiaison();
    void marqueBati();
    void dispositionAutomatique();
    void couleur_data();
    void couleur();
    void couleurDUneClasseNonMontree();
    void barreEtat();
    void deplacement();
    void marqueBatiSurPetiteImage();
    void catalogueIncomplet();
};

void TestGrapheCe::fenetreNeuve()
{
    Installation inst;
    inst.complete();
    auto f = fenetre(inst);
    QCOMPARE(f->windowTitle(), QStringLiteral("Graphe Des Liaisons"));
    // The window opens maximised: its described size must not undo that.
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    QVERIFY(f->windowState() & Qt::WindowMaximized);
    QCOMPARE(f->frameGeometry().size(), f->screen()->availableGeometry().size());
    f->hide();
    QCOMPARE(f->NbrCe, 0);
    QCOMPARE(f->NbrLiaison, 0);
    QVERIFY(f->DossierExercice.isEmpty());
    for (int i = 1; i <= 9; ++i)
        QVERIFY(f->TabCe[i].Image->isHidden());
    for (int a = 1; a <= 20; ++a)
        QVERIFY(f->TabLiaison[a].Image->isHidden());
    QVERIFY(!f->MenuOutils->menuAction()->isVisible());
    QCOMPARE(etat(*f), QStringLiteral("repos"));
    // The swatch sits on the status bar's first panel.
    QCOMPARE(f->PanelStatusBar->parentWidget(), f->StatusBar);
    QCOMPARE(f->PanelStatusBar->geometry(), QRect(1, 3, 17, 15));
    QCOMPARE(f->Panel->width(), 282);
    // Each catalogue value was read.
    QCOMPARE(f->TabLiaisonNormalisee[1].Valeur[0], 5);
    QCOMPARE(f->TabLiaisonNormalisee[9].Valeur[2], 1);
    QCOMPARE(f->TabLiaisonNormalisee[MaxLiaison3D].Bitmap[MaxLiaison2D].size(), QSize(75, 75));
    // The joint-type panel: one picture per type offered, each with its type
    // in its Tag.
    const QList<TImage *> types = f->PanelLiaison3D->findChildren<TImage *>();
    QCOMPARE(int(types.size()), NbrTypesOfferts);
    for (int t = PremierTypeOffert; t <= MaxLiaison3D; ++t)
        QCOMPARE(f->ImageLiaison3d[t]->Tag(), t);
}

void TestGrapheCe::panneauLiaison_data()
{
    QTest::addColumn<QString>("controle");
    QTest::addColumn<QRect>("place");
    // The joint panel as the window describes it, each control in its parent:
    // the types in rows of three, the buttons in the cell after the last type,
    // and the panels below following down.
    QTest::newRow("PanelLiaison") << "PanelLiaison" << QRect(8, 72, 265, 601);
    QTest::newRow("PanelLiaison3D") << "PanelLiaison3D" << QRect(8, 56, 249, 329);
    QTest::newRow("premier type") << "ImageLiaison3d_1" << QRect(8, 8, 75, 75);
    QTest::newRow("fin du premier rang") << "ImageLiaison3d_3" << QRect(168, 8, 75, 75);
    QTest::newRow("second rang") << "ImageLiaison3d_4" << QRect(8, 88, 75, 75);
    QTest::newRow("dernier type") << "ImageLiaison3d_11" << QRect(88, 248, 75, 75);
    QTest::newRow("Aide") << "BoutonAide" << QRect(168, 264, 75, 25);
    QTest::newRow("Permuter") << "BoutonPermuter" << QRect(168, 296, 73, 25);
    QTest::newRow("PanelLiaison2D") << "PanelLiaison2D" << QRect(8, 392, 249, 105);
    QTest::newRow("Face") << "ImageLiaison2D_1" << QRect(8, 24, 75, 75);
    QTest::newRow("Dessus") << "ImageLiaison2D_3" << QRect(168, 24, 75, 75);
    QTest::newRow("PanelInclineaison") << "PanelInclineaison" << QRect(8, 504, 249, 57);
    QTest::newRow("Fermer") << "BoutonFermer" << QRect(8, 568, 75, 25);
}

void TestGrapheCe::panneauLiaison()
{
    QFETCH(QString, controle);
    QFETCH(QRect, place);
    Installation inst;
    inst.catalogue();
    auto f = fenetre(inst);
    const QHash<QString, QWidget *> nommes{
        {"PanelLiaison", f->PanelLiaison},     {"PanelLiaison3D", f->PanelLiaison3D},
        {"BoutonAide", f->BoutonAide},         {"BoutonPermuter", f->BoutonPermuter},
        {"PanelLiaison2D", f->PanelLiaison2D}, {"PanelInclineaison", f->PanelInclineaison},
        {"BoutonFermer", f->BoutonFermer}};
    QWidget *w = nommes.value(controle, f->PanelLiaison->findChild<QWidget *>(controle));
    QVERIFY2(w, qPrintable(controle));
    QCOMPARE(w->geometry(), place);
}

void TestGrapheCe::marqueBati()
{
    Installation inst;
    inst.catalogue();
    auto f = fenetre(inst);
    const QImage m = f->ImageBati->Picture();
    QCOMPARE(m.size(), QSize(25, 21));
    QSet<QPair<int, int>> noirs;
    for (int y = 3; y <= 11; ++y)
        noirs.insert({12, y});
    for (int x = 3; x <= 21; ++x)
        noirs.insert({x, 12});
    for (int x : {3, 6, 9, 12, 15, 18, 21})
        noirs.insert({x, 13});
    for (int y : {14, 15})
        for (int x : {4, 7, 10, 13, 16, 19})
            noirs.insert({x, y});
    for (int y : {16, 17})
        for (int x : {5, 8, 11, 14, 17, 20})
            noirs.insert({x, y});
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 25; ++x)
            QCOMPARE(m.pixel(x, y), noirs.contains({x, y}) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
}

void TestGrapheCe::dispositionAutomatique()
{
    Installation inst;
    inst.catalogue();
    inst.mecanisme(QStringLiteral("Meca"), {100, 80, 120});
    auto f = fenetre(inst);
    f->OuvrirSCH(inst.prog() + QStringLiteral("Meca.sch"));
    QCOMPARE(f->NbrCe, 3);
    QCOMPARE(f->TabCe[1].Image->geometry(), QRect(8, 8, 100, 60));
    QCOMPARE(f->TabCe[2].Image->geometry(), QRect(116, 8, 80, 60));
    QCOMPARE(f->TabCe[3].Image->geometry(), QRect(204, 8, 120, 60));
    QVERIFY(f->TabCe[3].Image->isVisible());
    QVERIFY(f->TabCe[4].Image->isHidden());
}

void TestGrapheCe::couleur_data()
{
    // The answers given to the colour dialog in turn; only the last one is accepted.
    QTest::addColumn<QList<int>>("reponses"); // -1: Cancel
    QTest::addColumn<int>("dialogues");
    QTest::newRow("une couleur") << QList<int>{clRed} << 1;
    QTest::newRow("annuler puis couleur") << QList<int>{-1, clRed} << 2;
    QTest::newRow("blanc puis couleur") << QList<int>{clWhite, clRed} << 2;
    // clLime is class 2's colour.
    QTest::newRow("couleur prise puis couleur") << QList<int>{clLime, -1, clWhite, clRed} << 4;
}

void TestGrapheCe::couleur()
{
    QFETCH(QList<int>, reponses);
    QFETCH(int, dialogues);
    Installation inst;
    inst.complete();
    auto f = fenetre(inst);
    f->OuvrirSCH(inst.prog() + QStringLiteral("Meca.sch"));
    colorer(*f, 2, clLime);
    const QPoint avant = f->TabCe[1].Image->pos();

    DialoguesScript script;
    for (int r : reponses) {
        if (r < 0)
            script.Annuler();
        else
            script.ChoixCouleur(r);
    }
    // Press, move, release: the press that chose the colour starts no drag.
    QTest::mousePress(f->TabCe[1].Image, Qt::LeftButton, {}, QPoint(40, 30));
    QTest::mouseMove(f->TabCe[1].Image, QPoint(60, 40));
    QTest::mouseRelease(f->TabCe[1].Image, Qt::LeftButton, {}, QPoint(60, 40));

    QCOMPARE(script.Journal().size(), dialogues);
    for (const auto &e : script.Journal())
        QCOMPARE(e.genre, DialoguesScript::Couleur);
    QCOMPARE(script.ReponsesRestantes(), 0);
    QCOMPARE(f->TabCe[1].Couleur, TColor(clRed));
    QCOMPARE(f->TabCe[1].Image->pos(), avant);
    QVERIFY(!f->Deplacement);
    // The 10 x 10 square in the top-left corner, the rest of the picture as loaded.
    const QImage p = f->TabCe[1].Image->Picture();
    QCOMPARE(p.pixel(0, 0), qRgb(255, 0, 0));
    QCOMPARE(p.pixel(9, 9), qRgb(255, 0, 0));
    QCOMPARE(p.pixel(10, 9), qRgb(200, 200, 200));
    QCOMPARE(p.pixel(9, 10), qRgb(200, 200, 200));
    // The dialog opens on the colour confirmed last, grey the first time.
    QCOMPARE(script.Journal().first().couleurInitiale, TColor(clLime));
}

void TestGrapheCe::couleurDUneClasseNonMontree()
{
    // A class above NbrCe keeps its colour from an earlier graph out of the comparison.
    Installation inst;
    inst.complete();
    auto f = fenetre(inst);
    f->OuvrirSCH(inst.prog() + QStringLiteral("Meca.sch"));
    f->TabCe[5].Couleur = clRed;
    DialoguesScript script;
    script.ChoixCouleur(clRed);
    f->CeDefinirCouleur(1);
    QCOMPARE(script.Journal().size(), 1);
    QCOMPARE(f->TabCe[1].Couleur, TColor(clRed));
    QCOMPARE(script.Journal().first().couleurInitiale, TColor(clGray));
    QCOMPARE(script.Journal().first().couleursPersonnalisees.mid(0, 4),
             (QList<TColor>{0x808080, 0x0000FF, 0x008000, 0xFF8000}));
}

void TestGrapheCe::barreEtat()
{
    Installation inst;
    inst.catalogue();
    inst.mecanisme(QStringLiteral("Meca"), {100, 80, 120}, QStringLiteral("ce3=Le mors mobile\r\n"));
    auto f = fenetre(inst);
    f->OuvrirSCH(inst.prog() + QStringLiteral("Meca.sch"));
    colorer(*f, 3, clBlue);

    struct Cas
    {
        int ce;
        QString texte;
        QRgb swatch;
    };
    for (const Cas &c : {Cas{2, QStringLiteral("Classe d'équivalence 2"), qRgb(255, 255, 255)},
                         Cas{3, QStringLiteral("Classe d'équivalence 3 : Le mors mobile"), qRgb(0, 0, 255)}}) {
        QEnterEvent entree(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(f->TabCe[c.ce].Image, &entree);
        QCOMPARE(f->StatusPanel1->text(), c.texte);
        QCOMPARE(f->PanelStatusBar->palette().color(QPalette::Window).rgb(), c.swatch);
        QEvent sortie(QEvent::Leave);
        QApplication::sendEvent(f->TabCe[c.ce].Image, &sortie);
        QVERIFY(f->StatusPanel1->text().isEmpty());
        QCOMPARE(f->PanelStatusBar->palette().color(QPalette::Window), versQColor(clBtnFace));
    }
}

void TestGrapheCe::deplacement()
{
    Installation inst;
    inst.complete();
    auto f = fenetre(inst);
    f->OuvrirSCH(inst.prog() + QStringLiteral("Meca.sch"));
    colorerTout(*f);
    outils::creerLiaison(*f, 1, 2, 1, 1);
    TImage *image = f->TabCe[1].Image;

    // Dragged inside the area: the grabbed point stays under the pointer, the
    // link follows.
    QTest::mousePress(image, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(f->Deplacement);
    QTest::mouseMove(image, QPoint(40, 110));
    QCOMPARE(image->pos(), QPoint(38, 108));
    QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(!f->Deplacement);
    QCOMPARE(image->pos(), QPoint(38, 108));
    // The joint (2, 1) has its symbol at the middle of its link.
    const SegmentLien s = CalculerLien({116, 8, 80, 60}, {38, 108, 100, 60});
    QCOMPARE(f->TabCe[2].Image->pos(), QPoint(116, 8));
    QCOMPARE(f->TabLiaison[1].Image->pos(), QPoint(s.Mx - 37, s.My - 37));

    // Dragged out at the left and top: brought back to 0 at release.
    QTest::mousePress(image, Qt::LeftButton, {}, QPoint(50, 30));
    QTest::mouseMove(image, QPoint(0, -100));
    QCOMPARE(image->pos(), QPoint(-12, -22));
    QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(50, 30));
    QCOMPARE(image->pos(), QPoint(0, 0));

    // Dragged beyond the right and bottom of the area: the area grows with
    // the picture, and the link reaches it whole, during the drag and after.
    const QSize vue = f->ScrollBox->viewport()->size();
    const QPoint loin(vue.width() + 200, vue.height() + 200);
    QTest::mousePress(image, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(image, loin + QPoint(10, 10) - image->pos());
    QCOMPARE(image->pos(), loin);
    QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(image->pos(), loin);
    QVERIFY(f->ClientScrollBox->width() >= loin.x() + image->width());
    QVERIFY(f->ClientScrollBox->height() >= loin.y() + image->height());
    const QRect p1 = f->TabCe[2].Image->geometry();
    const QRect p2 = image->geometry();
    const SegmentLien loinLien = CalculerLien({p1.x(), p1.y(), p1.width(), p1.height()},
                                              {p2.x(), p2.y(), p2.width(), p2.height()});
    const QPoint prochePicture1 = QLineF(loinLien.x2, loinLien.y2, loinLien.Mx, loinLien.My).pointAt(0.2).toPoint();
    const QImage liens = f->ImageFond->Picture();
    QVERIFY(liens.valid(prochePicture1));
    QCOMPARE(liens.pixel(prochePicture1), rgb(f->TabCe[1].Couleur));
}

void TestGrapheCe::marqueBatiSurPetiteImage()
{
    // A picture smaller than the mark shows the part that falls inside it;
    // the mark's white leaves the picture as it was.
    Installation inst;
    inst.catalogue();
    inst.mecanisme(QStringLiteral("Petit"), {20, 100});
    ecrireImage(inst.prog() + QStringLiteral("Petit/graphe_des_liaisons/1.bmp"), imageCe(20, 15));
    auto f = fenetre(inst);
    f->OuvrirSCH(inst.prog() + QStringLiteral("Petit.sch"));
    f->TabCe[1].Bati = true;
    f->TabCe[2].Bati = true;
    f->CeConvertirBmpToImage(1);
    f->CeConvertirBmpToImage(2);
    const QImage petit = f->TabCe[1].Image->Picture();
    // Mark at (-5, -6): its ground line (row 12) falls on row 6, from column 0.
    QCOMPARE(petit.pixel(0, 6), qRgb(0, 0, 0));
    QCOMPARE(petit.pixel(16, 6), qRgb(0, 0, 0));
    QCOMPARE(petit.pixel(17, 6), qRgb(200, 200, 200));
    QCOMPARE(petit.pixel(7, 5), qRgb(0, 0, 0)); // the stem, column 12 of the mark
    const QImage grand = f->TabCe[2].Image->Picture();
    // Mark at (75, 39): stem at column 87 rows 42..50.
    QCOMPARE(grand.pixel(87, 42), qRgb(0, 0, 0));
    QCOMPARE(grand.pixel(87, 41), qRgb(200, 200, 200));
    QCOMPARE(grand.pixel(86, 42), qRgb(200, 200, 200));
}

void TestGrapheCe::catalogueIncomplet()
{
    // A catalogue picture that is missing: the window is not made, and the
    // error names the file.
    Installation inst;
    inst.catalogue();
    QFile::remove(inst.prog() + QStringLiteral("ressource/liaison/7_2.bmp"));
    try {
        TFormGrapheDesLiaisons f(nullptr, inst.prog());
        QFAIL("the window was made without its catalogue");
    } catch (const ErreurPlateforme &e) {
        QVERIFY2(e.message().contains(QStringLiteral("7_2.bmp")), qPrintable(e.message()));
    }
}

QTEST_MAIN(TestGrapheCe)
#include "test_graphe_ce.moc"
