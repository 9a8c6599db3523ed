// The background kinds, the drawing tools and the export of the diagram.

#include "FixtureSchema.h"

#include "platform/ErreurPlateforme.h"
#include "platform/TScrollBox.h"
#include "platform/TSpeedButton.h"

#include <QAction>

using namespace fixture;

namespace {

void mecaniqueDessinee(Programme &p, int type, int transparence)
{
    p.mecanisme("Meca", true,
                QStringLiteral("[TRAME]\r\nType=%1\r\nTransparence=%2\r\nce1=clRed\r\n").arg(type).arg(transparence));
    p.dessin("Meca");
}

QString grapheSimple(Programme &p, const QString &couleur1 = "clLime")
{
    return p.graphe("g.gdl", "Meca", {{couleur1, false}, {"clBlue", true}}, {{1, 2, 1, 1, 0}});
}

// One stroke on the background, as the pupil makes it: the tool's button when
// one is given, a press at the first point, the mouse through the middle points
// and the release at the last.
void tracer(TFormSchemaCinematique &f, TSpeedButton *outil, const QList<QPoint> &points,
            Qt::MouseButton bouton = Qt::LeftButton)
{
    if (outil)
        QTest::mouseClick(outil, Qt::LeftButton);
    QTest::mousePress(f.ImageFond, bouton, Qt::NoModifier, points.first());
    for (qsizetype i = 1; i + 1 < points.size(); ++i)
        QTest::mouseMove(f.ImageFond, points[i]);
    QTest::mouseRelease(f.ImageFond, bouton, Qt::NoModifier, points.last());
}

// The line across the background below the symbols that several tests draw,
// then erase, hide or export.
const QList<QPoint> traitEnTravers{{0, 150}, {200, 150}};

} // namespace

class TestSchemaTrameDessin : public QObject
{
    Q_OBJECT
private slots:
    void dessin_estompe_data()
    {
        QTest::addColumn<int>("transparence");
        QTest::addColumn<QRgb>("zone");   // pixel (10, 5): class 1's zone
        QTest::addColumn<QRgb>("trait");  // pixel (10, 15): the drawing's line over it
        QTest::addColumn<QRgb>("papier"); // pixel (30, 5)
        const QRgb face = rgb(clBtnFace);
        QTest::newRow("-100: un rectangle uni") << -100 << face << face << face;
        QTest::newRow("0: intact") << 0 << rgb(clLime) << rgb(clBlack) << face;
        QTest::newRow("-50: à moitié") << -50 << qRgb(128, 255, 128) << qRgb(128, 128, 128) << face;
    }
    void dessin_estompe()
    {
        QFETCH(int, transparence);
        Programme p;
        mecaniqueDessinee(p, 1, transparence);
        auto f = fenetreAffichee(p);
        f->OuvrirGDL(grapheSimple(p));
        QVERIFY(!f->ImageFond->isHidden());
        const QImage &t = f->ImageTrame();
        QCOMPARE(t.size(), QSize(40, 30));
        QTEST(pixel(t, 10, 5), "zone");
        QTEST(pixel(t, 10, 15), "trait");
        QTEST(pixel(t, 30, 5), "papier");
        // Centred in the scroll box.
        QCOMPARE(f->ImageFond->Left(), (f->ScrollBox->width() - 40) / 2);
        QCOMPARE(f->ImageFond->Top(), (f->ScrollBox->height() - 30) / 2);
    }

    void recentre_au_redimensionnement()
    {
        Programme p;
        mecaniqueDessinee(p, 1, 0);
        auto f = fenetreAffichee(p);
        f->OuvrirGDL(grapheSimple(p));
        f->resize(600, 400);
        QTRY_COMPARE(f->ImageFond->Left(), (f->ScrollBox->width() - 40) / 2);
    }

    void grille()
    {
        Programme p;
        mecaniqueDessinee(p, 2, 0);
        auto f = fenetreAffichee(p);
        f->OuvrirGDL(grapheSimple(p));
        const QImage &t = f->ImageTrame();
        QCOMPARE(t.size(), QSize(f->ScrollBox->ClientWidth(), f->ScrollBox->ClientHeight()));
        QCOMPARE(f->ImageFond->pos(), QPoint(0, 0));
        QCOMPARE(pixel(t, 6, 6), rgb(clGray));
        QCOMPARE(pixel(t, 21, 36), rgb(clGray));
        QCOMPARE(pixel(t, 7, 6), rgb(clBtnFace));
    }

    void autres_types_sans_fond_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("0") << 0;
        QTest::newRow("3") << 3;
        QTest::newRow("256, octet bas 0") << 256;
    }
    void autres_types_sans_fond()
    {
        QFETCH(int, type);
        Programme p;
        mecaniqueDessinee(p, type, 0);
        auto f = fenetreAffichee(p);
        f->OuvrirGDL(grapheSimple(p));
        QVERIFY(f->ImageFond->isHidden());
        QVERIFY(f->ImageTrame().isNull());
    }

    void plan_illisible()
    {
        Programme p;
        mecaniqueDessinee(p, 1, 0);
        ecrireTexte(p.chemin("Meca/schema_cinematique/plan.bmp"), "pas une image");
        auto f = fenetreAffichee(p);
        QVERIFY_THROWS_EXCEPTION(ErreurPlateforme, f->OuvrirGDL(grapheSimple(p)));
        f->close();
        QVERIFY(f->isHidden());
    }

    // Every picture the window draws lies in the installation, its links
    // resolved: one outside is missing, with the platform's error.
    void images_hors_de_l_installation_data()
    {
        QTest::addColumn<QString>("image");
        QTest::newRow("dessin") << "Meca/schema_cinematique/plan.bmp";
        QTest::newRow("trame") << "Meca/schema_cinematique/trame.bmp";
        QTest::newRow("symbole de liaison") << "ressource/liaison/1_1.bmp";
        QTest::newRow("bouton de classe") << "ressource/SchemaCinematique/vide.bmp";
    }
    void images_hors_de_l_installation()
    {
        QFETCH(QString, image);
        Programme p;
        mecaniqueDessinee(p, 1, 0);
        QTemporaryDir ailleurs;
        const QString dehors = ailleurs.filePath("image.bmp");
        ecrireImage(dehors, uni(40, 30, clBlue));
        QVERIFY(QFile::remove(p.chemin(image)));
        QVERIFY(QFile::link(dehors, p.chemin(image)));
        try {
            auto f = fenetreAffichee(p);
            f->OuvrirGDL(grapheSimple(p));
            QFAIL("the picture outside was read");
        } catch (const ErreurPlateforme &e) {
            QCOMPARE(e.message(), QStringLiteral("Le fichier image \"%1\" est introuvable.").arg(p.chemin(image)));
        }
    }

    void ligne_droite_sur_la_grille()
    {
        Programme p;
        mecaniqueDessinee(p, 2, 0);
        auto f = fenetreAffichee(p);
        f->OuvrirGDL(grapheSimple(p, "clRed"));
        // Away from the symbols: draw at (10, 140) .. (50, 120) i.e. same cells
        // as (10, 40) .. (50, 20) shifted by 100 rows: dots (6, 141) and (51, 126).
        tracer(*f, f->SpeedBoutonTrait, {{10, 140}, {30, 130}, {50, 120}});
        const QImage &d = f->ImageDessin();
        QCOMPARE(pixel(d, 6, 141), rgb(clRed));
        QCOMPARE(pixel(d, 51, 126), rgb(clRed));
        QCOMPARE(pixel(d, 50, 120), rgb(clBtnFace)); // the unsnapped end stays clear
        QCOMPARE(pixel(f->ImageFond->Picture(), 51, 126), rgb(clRed));
    }

    void ligne_droite_de_l_exemple()
    {
        Programme p;
        mecaniqueDessinee(p, 2, 0);
        auto f = fenetreAffichee(p);
        f->OuvrirGDL(p.graphe("g.gdl", "Meca", {{"clRed", false}}, {}));
        tracer(*f, f->SpeedBoutonTrait, {{10, 40}, {50, 20}});
        const QImage &d = f->ImageDessin();
        QCOMPARE(pixel(d, 6, 36), rgb(clRed));
        QCOMPARE(pixel(d, 51, 21), rgb(clRed));
        QCOMPARE(pixel(d, 28, 28), rgb(clRed)); // the middle of the line
    }

    void sur_le_dessin_pas_d_aimantation()
    {
        Programme p;
        mecaniqueDessinee(p, 1, 0);
        auto f = fenetreAffichee(p);
        f->OuvrirGDL(grapheSimple(p, "clRed"));
        tracer(*f, f->SpeedBoutonSpline, {{3, 3}, {30, 3}, {30, 3}});
        QCOMPARE(pixel(f->ImageDessin(), 3, 3), rgb(clRed));
        QCOMPARE(pixel(f->ImageDessin(), 30, 3), rgb(clRed));
    }

    void bouton_du_milieu_data()
    {
        QTest::addColumn<bool>("trait");
        QTest::addColumn<bool>("dessine");
        QTest::newRow("ligne droite: tracée au lâcher") << true << true;
        QTest::newRow("main levée: rien") << false << false;
    }
    void bouton_du_milieu()
    {
        QFETCH(bool, trait);
        Programme p;
        mecaniqueDessinee(p, 2, 0);
        auto f = fenetreAffichee(p);
        f->OuvrirGDL(p.graphe("g.gdl", "Meca", {{"clRed", false}}, {}));
        QTest::mouseClick(trait ? f->SpeedBoutonTrait : f->SpeedBoutonSpline, Qt::LeftButton);
        QTest::mousePress(f->ImageFond, Qt::MiddleButton, Qt::NoModifier, QPoint(10, 140));
        QTest::mouseMove(f->ImageFond, QPoint(100, 140));
        QCOMPARE(pixel(f->ImageFond->Picture(), 50, 141), rgb(clBtnFace)); // no rubber band
        QTest::mouseRelease(f->ImageFond, Qt::MiddleButton, Qt::NoModifier, QPoint(100, 140));
        QTEST(pixel(f->ImageDessin(), 50, 141) == rgb(clRed), "dessine");
    }

    void sans_outil_rien_n_est_dessine()
    {
        Programme p;
        mecaniqueDessinee(p, 2, 0);
        auto f = fenetreAffichee(p);
        f->OuvrirGDL(p.graphe("g.gdl", "Meca", {{"clRed", false}}, {}));
        const QImage avant = f->ImageFond->Picture();
        tracer(*f, nullptr, {{10, 140}, {100, 140}, {100, 140}});
        QCOMPARE(f->ImageFond->Picture(), avant);
    }

    void gomme_et_trame()
    {
        Programme p;
        mecaniqueDessinee(p, 2, 0);
        auto f = fenetreAffichee(p);
        f->OuvrirGDL(p.graphe("g.gdl", "Meca", {{"clRed", false}}, {}));
        tracer(*f, f->SpeedBoutonTrait, traitEnTravers);
        QCOMPARE(pixel(f->ImageDessin(), 96, 156), rgb(clRed));
        // The eraser, 30 wide, across the line at x = 96.
        tracer(*f, f->SpeedBoutonGomme, {{96, 100}, {96, 200}, {96, 200}});
        QCOMPARE(pixel(f->ImageDessin(), 96, 156), rgb(clBtnFace));
        QCOMPARE(pixel(f->ImageDessin(), 200, 156), rgb(clRed));
        // The background shows again where the stroke was erased: a grid dot.
        QCOMPARE(pixel(f->ImageFond->Picture(), 96, 156), rgb(clGray));
        // Hiding the background shows the strokes alone; twice gives the same picture.
        const QImage avec = f->ImageFond->Picture();
        f->MenuTrame->trigger();
        QVERIFY(!f->MenuTrame->isChecked());
        QCOMPARE(pixel(f->ImageFond->Picture(), 96, 156), rgb(clBtnFace));
        QCOMPARE(pixel(f->ImageFond->Picture(), 200, 156), rgb(clRed));
        f->MenuTrame->trigger();
        QCOMPARE(f->ImageFond->Picture(), avec);
    }

    void effacer_tout_data()
    {
        QTest::addColumn<int>("reponse");
        QTest::addColumn<bool>("efface");
        QTest::newRow("Oui") << int(mrYes) << true;
        QTest::newRow("Non") << int(mrNo) << false;
        QTest::newRow("fermée") << int(mrCancel) << false;
    }
    void effacer_tout()
    {
        QFETCH(int, reponse);
        QFETCH(bool, efface);
        Programme p;
        mecaniqueDessinee(p, 2, 0);
        auto f = fenetreAffichee(p);
        f->OuvrirGDL(p.graphe("g.gdl", "Meca", {{"clRed", false}, {"clBlue", false}}, {{1, 2, 1, 1, 0}}));
        tracer(*f, f->SpeedBoutonSpline, {{0, 150}, {0, 150}});
        tracer(*f, f->SpeedBoutonTrait, traitEnTravers);
        DialoguesScript script;
        if (reponse == mrCancel)
            script.Annuler();
        else
            script.Bouton(TModalResult(reponse));
        QTest::mouseClick(f->SpeedBoutonEffacer, Qt::LeftButton);
        QCOMPARE(script.Textes(), QStringList({"Etes-vous sûr de vouloir effacer tous les traits ?"}));
        QCOMPARE(script.Dernier().type, mtConfirmation);
        QCOMPARE(script.Dernier().boutons, Dialogues::LegendesBoutons(mbYesNo));
        QCOMPARE(pixel(f->ImageDessin(), 96, 156) == rgb(clBtnFace), efface);
        // No tool is left down, and the symbols can be dragged again.
        for (TSpeedButton *b : {f->SpeedBoutonTrait, f->SpeedBoutonSpline, f->SpeedBoutonGomme, f->SpeedBoutonEffacer})
            QVERIFY(!b->Down());
        TImage *s = f->Liaison(1).Image;
        QTest::mousePress(s, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QVERIFY(!f->ImageSelection->isHidden());
        QTest::mouseRelease(s, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    }

    void nouvelle_ouverture_vide_les_traits()
    {
        Programme p;
        mecaniqueDessinee(p, 2, 0);
        const QString g = p.graphe("g.gdl", "Meca", {{"clRed", false}, {"clBlue", false}}, {});
        auto f = fenetreAffichee(p);
        f->OuvrirGDL(g);
        QTest::mouseClick(f->Ce(2).Bouton, Qt::LeftButton);
        tracer(*f, f->SpeedBoutonTrait, traitEnTravers);
        QCOMPARE(pixel(f->ImageDessin(), 96, 156), rgb(clBlue));
        f->OuvrirGDL(g);
        QCOMPARE(pixel(f->ImageDessin(), 96, 156), rgb(clBtnFace));
        QVERIFY(f->Ce(1).Bouton->Down());
        QCOMPARE(f->PinceauTrait().Color, clRed);
        QVERIFY(!f->SpeedBoutonTrait->Down());
    }

    void exporte_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("reponse");
        QTest::addColumn<bool>("grisAuPoint"); // the dot (6, 6) in the picture
        QTest::newRow("grille, avec la trame") << 2 << int(mrYes) << true;
        QTest::newRow("grille, sans la trame") << 2 << int(mrNo) << false;
    }
    void exporte()
    {
        QFETCH(int, type);
        QFETCH(int, reponse);
        QFETCH(bool, grisAuPoint);
        Programme p;
        mecaniqueDessinee(p, type, 0);
        auto f = fenetreAffichee(p);
        f->OuvrirGDL(p.graphe("g.gdl", "Meca", {{"clRed", false}, {"clBlue", true}}, {{1, 2, 1, 1, 0}}));
        tracer(*f, f->SpeedBoutonTrait, traitEnTravers);
        // Erase part of it: erased areas come out white.
        tracer(*f, f->SpeedBoutonGomme, {{150, 100}, {150, 200}, {150, 200}});
        const QString sortie = p.chemin("Documents/schema.bmp");
        QDir().mkpath(p.chemin("Documents"));
        DialoguesScript script;
        script.Fichier(sortie);
        script.Bouton(TModalResult(reponse));
        f->MenuEnregistrerClick();
        QCOMPARE(script.Journal().value(0).genre, DialoguesScript::Enregistrement);
        QCOMPARE(script.Journal().value(0).filtre, QStringLiteral("Bitmaps (*.bmp)|*.bmp"));
        QCOMPARE(script.Journal().value(0).defaultExt, QStringLiteral("bmp"));
        QVERIFY(script.Journal().value(0).options & ofOverwritePrompt);
        QCOMPARE(script.Journal().value(1).texte,
                 QStringLiteral("Voulez-vous enregistrer le schéma cinématique avec la trame de fond ?"));
        QCOMPARE(script.Journal().value(1).type, mtInformation);
        const QImage r = ChargerBitmap(sortie);
        QCOMPARE(r.size(), f->ImageDessin().size());
        QCOMPARE(pixel(r, 6, 6) == rgb(clGray), grisAuPoint);
        QCOMPARE(pixel(r, 2, 100), rgb(clWhite));
        QCOMPARE(pixel(r, 50, 156), rgb(clRed));
        QCOMPARE(pixel(r, 150, 156), rgb(clWhite));
        // The symbols at their places: bâti at 0, joint 1 at 75, their grounds see-through.
        QCOMPARE(pixel(r, 60, 37), rgb(clBlue));
        QCOMPARE(pixel(r, 75 + 10, 37), rgb(clRed));
        QCOMPARE(pixel(r, 75 + 1, 1), rgb(clWhite));
    }

    void exporte_sur_le_dessin()
    {
        // The faded drawing, answer Yes: the drawing with its paper white again,
        // in the picture's own size.
        Programme p;
        mecaniqueDessinee(p, 1, 0);
        auto f = fenetreAffichee(p);
        f->OuvrirGDL(grapheSimple(p));
        const QString sortie = p.chemin("schema.bmp");
        DialoguesScript script;
        script.Fichier(sortie);
        script.Bouton(mrYes);
        f->MenuEnregistrerClick();
        const QImage r = ChargerBitmap(sortie);
        QCOMPARE(r.size(), QSize(40, 30));
        QCOMPARE(pixel(r, 30, 5), rgb(clWhite));
        QCOMPARE(pixel(r, 10, 5), rgb(clLime));
        QCOMPARE(pixel(r, 10, 15), rgb(clBlack));
    }

    void exporte_sans_fond()
    {
        // No background: the symbols on white, in a picture of the drawing area's size.
        Programme p;
        mecaniqueDessinee(p, 0, 0);
        auto f = fenetreAffichee(p);
        f->OuvrirGDL(p.graphe("g.gdl", "Meca", {{"clRed", false}, {"clBlue", true}}, {{1, 2, 1, 1, 0}}));
        const QString sortie = p.chemin("schema.bmp");
        DialoguesScript script;
        script.Fichier(sortie);
        script.Bouton(mrYes);
        f->MenuEnregistrerClick();
        const QImage r = ChargerBitmap(sortie);
        QCOMPARE(r.size(), QSize(f->ScrollBox->ClientWidth(), f->ScrollBox->ClientHeight()));
        QCOMPARE(pixel(r, 2, 100), rgb(clWhite));
        QCOMPARE(pixel(r, 60, 37), rgb(clBlue));
        QCOMPARE(pixel(r, 75 + 10, 37), rgb(clRed));
    }

    void export_annule()
    {
        Programme p;
        mecaniqueDessinee(p, 2, 0);
        auto f = fenetreAffichee(p);
        f->OuvrirGDL(grapheSimple(p));
        DialoguesScript script;
        script.Annuler();
        f->MenuEnregistrerClick();
        for (const auto &e : script.Journal())
            QCOMPARE(e.genre, DialoguesScript::Enregistrement); // nothing asked after it
        QVERIFY(!QFile::exists(p.chemin("Documents/schema.bmp")));
    }
};

QTEST_MAIN(TestSchemaTrameDessin)
#include "test_schema_trame_dessin.moc"
