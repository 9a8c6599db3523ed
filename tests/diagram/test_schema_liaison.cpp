// Joint symbols: recolouring, layout in one row, dragging with the frame, the
// grid snapping, the release limits, and the hand-over to the drawing.

#include "FixtureSchema.h"

#include "platform/ErreurPlateforme.h"
#include "platform/TScrollBox.h"
#include "platform/TSpeedButton.h"

using namespace fixture;

namespace {

QString condition(int type)
{
    return QStringLiteral("[TRAME]\r\nType=%1\r\nTransparence=-100\r\n").arg(type);
}

} // namespace

class TestSchemaLiaison : public QObject
{
    Q_OBJECT
private slots:
    void disposition_data()
    {
        QTest::addColumn<int>("cote");
        QTest::addColumn<int>("typeTrame");
        QTest::addColumn<bool>("bati");
        QTest::addColumn<int>("nbrLiaison");
        QTest::addColumn<QList<int>>("lefts"); // symbols 0.. ; -1: hidden
        QTest::newRow("bâti et 3 liaisons") << 75 << 0 << true << 3 << QList<int>{0, 75, 150, 225};
        QTest::newRow("sur la grille") << 75 << 2 << true << 3 << QList<int>{0, 75, 150, 225};
        QTest::newRow("sans bâti") << 75 << 0 << false << 3 << QList<int>{-1, 75, 150, 225};
        QTest::newRow("bâti seul") << 75 << 2 << true << 0 << QList<int>{0, -1};
        QTest::newRow("symboles de 60") << 60 << 2 << true << 2 << QList<int>{0, 60, 120};
        QTest::newRow("symboles de 70") << 70 << 2 << true << 3 << QList<int>{0, 75, 135, 210};
    }
    void disposition()
    {
        QFETCH(int, cote);
        QFETCH(int, typeTrame);
        QFETCH(bool, bati);
        QFETCH(int, nbrLiaison);
        QFETCH(QList<int>, lefts);
        Programme p(cote);
        p.mecanisme("Meca", true, condition(typeTrame));
        QList<QList<int>> liaisons;
        for (int j = 0; j < nbrLiaison; ++j)
            liaisons.append({1, 2, j + 1, 1, 0});
        const QString g = p.graphe("g.gdl", "Meca", {{"clRed", false}, {"clBlue", bati}}, liaisons);
        auto f = fenetreAffichee(p);
        f->OuvrirGDL(g);
        for (int i = 0; i < lefts.size(); ++i) {
            const TImage *s = f->Liaison(i).Image;
            if (lefts[i] < 0) {
                QVERIFY2(s->isHidden(), qPrintable(QString::number(i)));
                continue;
            }
            QVERIFY2(!s->isHidden(), qPrintable(QString::number(i)));
            QCOMPARE(s->Left(), lefts[i]);
            QCOMPARE(s->Top(), 0);
            QCOMPARE(s->Width(), cote);
        }
        QVERIFY(f->ImageSelection->isHidden());
    }

    void avant_l_affichage_les_symboles_restent_dans_la_boite()
    {
        // Laid out in the described scroll box (456 wide): symbol 6 and beyond
        // land at 381, or 375 on the grid.
        Programme p;
        p.mecanisme("Meca", true, condition(2));
        QList<QList<int>> liaisons;
        for (int j = 0; j < 7; ++j)
            liaisons.append({1, 2, 1, 1, 0});
        const QString g = p.graphe("g.gdl", "Meca", {{"clRed", false}, {"clBlue", true}}, liaisons);
        TFormSchemaCinematique f(nullptr, p.racine());
        QCOMPARE(f.ScrollBox->width(), 456);
        f.OuvrirGDL(g);
        QCOMPARE(f.Liaison(5).Image->Left(), 375);
        QCOMPARE(f.Liaison(6).Image->Left(), 375);
        QCOMPARE(f.Liaison(7).Image->Left(), 375);
    }

    void couleurs_des_symboles()
    {
        Programme p;
        p.mecanisme("Meca", true, condition(0));
        const QString g = p.graphe("g.gdl", "Meca", {{"clRed", false}, {"clBlue", true}},
                                   {{1, 2, 1, 1, 0}, {2, 1, 1, 1, 0}});
        auto f = fenetreAffichee(p);
        f->OuvrirGDL(g);
        const QImage s1 = f->Liaison(1).Image->Picture();
        QCOMPARE(pixel(s1, 10, 37), rgb(clRed));
        QCOMPARE(pixel(s1, 60, 37), rgb(clBlue));
        QCOMPARE(pixel(s1, 0, 74), rgb(clWhite));
        const QImage s2 = f->Liaison(2).Image->Picture();
        QCOMPARE(pixel(s2, 10, 37), rgb(clBlue));
        QCOMPARE(pixel(s2, 60, 37), rgb(clRed));
        // The bâti symbol: its first side is class 0, black; its second the bâti's colour.
        const QImage s0 = f->Liaison(0).Image->Picture();
        QCOMPARE(pixel(s0, 10, 37), rgb(clBlack));
        QCOMPARE(pixel(s0, 60, 37), rgb(clBlue));
    }

    void premiere_couleur_egale_a_la_seconde_cle()
    {
        Programme p;
        p.mecanisme("Meca", true, condition(0));
        const QString g = p.graphe("g.gdl", "Meca", {{"$0087D0FF", false}, {"clBlue", false}}, {{1, 2, 1, 1, 0}});
        auto f = fenetreAffichee(p);
        f->OuvrirGDL(g);
        const QImage s = f->Liaison(1).Image->Picture();
        QCOMPARE(pixel(s, 10, 37), rgb(clBlue));
        QCOMPARE(pixel(s, 60, 37), rgb(clBlue));
    }

    void rotation()
    {
        Programme p;
        p.mecanisme("Meca", true, condition(0));
        const QString g = p.graphe("g.gdl", "Meca", {{"clRed", false}, {"clBlue", false}}, {{1, 2, 1, 1, 90}});
        auto f = fenetreAffichee(p);
        f->OuvrirGDL(g);
        // Turned a quarter counter-clockwise: the left side now lies at the bottom.
        const QImage s = f->Liaison(1).Image->Picture();
        QCOMPARE(pixel(s, 37, 60), rgb(clRed));
        QCOMPARE(pixel(s, 37, 10), rgb(clBlue));
    }

    void glisser_data()
    {
        QTest::addColumn<int>("typeTrame");
        QTest::addColumn<Qt::MouseButton>("bouton");
        QTest::addColumn<QPoint>("cadre");   // frame during the move
        QTest::addColumn<QPoint>("arrivee"); // symbol after the release
        // Symbol 1 at (75, 0), pressed at (10, 10), moved to (10 + 32, 10 + 20).
        QTest::newRow("sur la grille") << 2 << Qt::LeftButton << QPoint(105, 15) << QPoint(105, 15);
        QTest::newRow("sans fond") << 0 << Qt::LeftButton << QPoint(107, 20) << QPoint(107, 20);
        QTest::newRow("sur le dessin") << 1 << Qt::LeftButton << QPoint(107, 20) << QPoint(107, 20);
        QTest::newRow("bouton droit") << 0 << Qt::RightButton << QPoint(107, 20) << QPoint(107, 20);
    }
    void glisser()
    {
        QFETCH(int, typeTrame);
        QFETCH(Qt::MouseButton, bouton);
        QFETCH(QPoint, cadre);
        QFETCH(QPoint, arrivee);
        Programme p;
        p.mecanisme("Meca", true, condition(typeTrame));
        p.dessin("Meca");
        const QString g = p.graphe("g.gdl", "Meca", {{"clRed", false}, {"clBlue", true}}, {{1, 2, 1, 1, 0}});
        auto f = fenetreAffichee(p);
        f->OuvrirGDL(g);
        QCOMPARE(f->ImageFond->isHidden(), typeTrame == 0);
        TImage *s = f->Liaison(1).Image;
        QCOMPARE(s->pos(), QPoint(75, 0));
        QTest::mousePress(s, bouton, Qt::NoModifier, QPoint(10, 10));
        QVERIFY(!f->ImageSelection->isHidden());
        QTest::mouseMove(s, QPoint(42, 30));
        QTRY_COMPARE(s->pos(), QPoint(107, 20)); // the symbol follows the pointer
        QCOMPARE(f->ImageSelection->pos(), cadre);
        QTest::mouseRelease(s, bouton, Qt::NoModifier, QPoint(10, 10));
        QVERIFY(f->ImageSelection->isHidden());
        QCOMPARE(s->pos(), arrivee);
    }

    void lacher_au_dela_du_bord_droit()
    {
        Programme p;
        p.mecanisme("Meca", true, condition(0));
        const QString g = p.graphe("g.gdl", "Meca", {{"clRed", false}, {"clBlue", false}}, {{1, 2, 1, 1, 0}});
        auto f = fenetreAffichee(p);
        f->OuvrirGDL(g);
        TImage *s = f->Liaison(1).Image;
        const int largeur = f->ScrollBox->width();
        f->LiaisonMouseDown(s, Qt::LeftButton, Qt::NoModifier, 0, 0);
        f->LiaisonMouseMove(s, Qt::NoModifier, largeur, -40);
        f->LiaisonMouseUp(s, Qt::LeftButton, Qt::NoModifier, largeur, -40);
        QCOMPARE(s->pos(), QPoint(largeur - 75, 0));
    }

    void outil_de_dessin_les_symboles_dessinent()
    {
        Programme p;
        p.mecanisme("Meca", true, condition(2));
        const QString g = p.graphe("g.gdl", "Meca", {{"clRed", false}, {"clBlue", false}}, {{1, 2, 1, 1, 0}});
        auto f = fenetreAffichee(p);
        f->OuvrirGDL(g);
        TImage *s = f->Liaison(1).Image;
        QTest::mouseClick(f->SpeedBoutonTrait, Qt::LeftButton);
        QVERIFY(f->SpeedBoutonTrait->Down());
        QTest::mousePress(s, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QTest::mouseRelease(s, Qt::LeftButton, Qt::NoModifier, QPoint(40, 10));
        QCOMPARE(s->pos(), QPoint(75, 0)); // not moved
        // A line on the layer, from the dot of (85, 10) to that of (115, 10).
        const int y = 6 - f->ImageFond->Top();
        QCOMPARE(pixel(f->ImageDessin(), 81 - f->ImageFond->Left(), y), rgb(clRed));
        QCOMPARE(pixel(f->ImageDessin(), 111 - f->ImageFond->Left(), y), rgb(clRed));
        // Releasing the tool makes the symbols draggable again.
        QTest::mouseClick(f->SpeedBoutonTrait, Qt::LeftButton);
        QTest::mousePress(s, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QVERIFY(!f->ImageSelection->isHidden());
        QTest::mouseRelease(s, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    }

    void image_de_liaison_manquante()
    {
        Programme p;
        p.mecanisme("Meca", true, condition(2));
        QFile::remove(p.chemin("ressource/liaison/3_2.bmp"));
        const QString g = p.graphe("g.gdl", "Meca", {{"clRed", false}, {"clBlue", true}},
                                   {{1, 2, 1, 1, 0}, {1, 2, 3, 2, 0}, {1, 2, 1, 1, 0}});
        auto f = fenetreAffichee(p);
        QVERIFY_THROWS_EXCEPTION(ErreurPlateforme, f->OuvrirGDL(g));
        QVERIFY(!f->Liaison(0).Image->isHidden());
        QVERIFY(!f->Liaison(1).Image->isHidden());
        QVERIFY(f->Liaison(2).Image->isHidden());
        QVERIFY(f->Liaison(3).Image->isHidden());
        f->close();
    }
};

QTEST_MAIN(TestSchemaLiaison)
#include "test_schema_liaison.moc"
