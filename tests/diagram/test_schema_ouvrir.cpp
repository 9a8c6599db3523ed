// Opening a diagram exercise or a graph file: every check with its exact text
// and the state the window is left in.

#include "FixtureSchema.h"

#include "platform/ErreurPlateforme.h"
#include "platform/TSpeedButton.h"

#include <QAction>

using namespace fixture;

namespace {

const QString conditionGrille = QStringLiteral("[IMPRIMER]\r\nVisible=1\r\n[TRAME]\r\nType=2\r\n");

void verifierVide(const TFormSchemaCinematique &f)
{
    for (int i = 1; i <= MaxCe; ++i)
        QVERIFY(f.Ce(i).Bouton->isHidden());
    for (int i = 0; i <= MaxLiaison; ++i) {
        QVERIFY(f.Liaison(i).Image->isHidden());
        QCOMPARE(f.Liaison(i).Liaison3D, 0);
    }
    QVERIFY(f.ImageSelection->isHidden());
    QVERIFY(f.ImageFond->isHidden());
    QVERIFY(!f.SpeedBoutonTrait->Down());
    QVERIFY(f.MenuTrame->isChecked());
    QVERIFY(!f.MenuPdf->isVisible());
}

} // namespace

class TestSchemaOuvrir : public QObject
{
    Q_OBJECT
private slots:
    void exercice_accepte()
    {
        Programme p;
        p.mecanisme("Meca", true, conditionGrille);
        p.graphe("Meca/schema_cinematique/correction.gdl", "Meca", {{"clRed", false}, {"$0000FF00", true}},
                 {{1, 2, 1, 1, 0}});
        auto f = fenetreAffichee(p);
        DialoguesScript script;
        f->OuvrirSCH(p.chemin("Meca.sch"));
        QCOMPARE(script.Textes(), QStringList());
        QCOMPARE(f->NombreCe(), 2);
        QCOMPARE(f->NombreLiaisons(), 1);
        QCOMPARE(f->DossierExerciceCourant(), p.racine() + "Meca/schema_cinematique/");
        QCOMPARE(f->Ce(1).Couleur, clRed);
        QCOMPARE(f->Ce(2).Couleur, TColor(0x0000FF00));
        QCOMPARE(f->Liaison(0).Ce2, 2);
        QVERIFY(!f->Liaison(0).Image->isHidden());
        QVERIFY(!f->Liaison(1).Image->isHidden());
        QVERIFY(f->Liaison(2).Image->isHidden());
        QCOMPARE(f->TypeDeTrame(), 2);
        QVERIFY(f->MenuPdf->isVisible());
        QVERIFY(f->Ce(1).Bouton->Down());
        QCOMPARE(f->PinceauTrait().Color, clRed);
    }

    void refus_de_l_exercice_data()
    {
        QTest::addColumn<QString>("descripteur");
        QTest::addColumn<bool>("exo5");
        QTest::addColumn<bool>("avecCorrection");
        QTest::addColumn<QString>("message");
        QTest::newRow("absent") << "Autre.sch" << true << true << "Impossible d'ouvrir le fichier \"Autre.sch\".";
        QTest::newRow("mauvaise extension")
            << "Meca.txt" << true << true << "Vous avez ouvert un fichier qui n'a pas l'extension attendue.";
        QTest::newRow("exercice fermé") << "Meca.sch" << false << true
                                        << "Vous n'avez pas accès à cet exercice de ce mécanisme.";
        QTest::newRow("correction absente")
            << "Meca.sch" << true << false
            << "Le fichier \"correction.gdl\" est manquant.\r\rImpossible d'ouvrir le schéma cinématique de ce "
               "mécanisme.";
    }
    void refus_de_l_exercice()
    {
        QFETCH(QString, descripteur);
        QFETCH(bool, exo5);
        QFETCH(bool, avecCorrection);
        Programme p;
        p.mecanisme("Meca", exo5, conditionGrille);
        ecrireTexte(p.chemin("Meca.txt"), "[EXERCICE]\r\nExo5=1\r\n");
        if (avecCorrection)
            p.graphe("Meca/schema_cinematique/correction.gdl", "Meca", {{"clRed", false}}, {});
        // A graph already shown stays as it was.
        p.graphe("avant.gdl", "Meca", {{"clBlue", false}, {"clLime", false}, {"clRed", false}}, {});
        auto f = fenetreAffichee(p);
        f->OuvrirGDL(p.chemin("avant.gdl"));
        DialoguesScript script;
        f->OuvrirSCH(p.chemin(descripteur));
        QTEST(script.Textes().value(0), "message");
        QCOMPARE(script.Textes().size(), 1);
        QCOMPARE(f->NombreCe(), 3);
        QVERIFY(!f->Ce(3).Bouton->isHidden());
    }

    void extension_en_capitales()
    {
        Programme p;
        p.mecanisme("Meca", true, conditionGrille);
        ecrireTexte(p.chemin("MECA.SCH"), "[EXERCICE]\r\nExo5=1\r\n");
        p.graphe("MECA/schema_cinematique/correction.gdl", "Meca", {{"clRed", false}}, {});
        p.graphe("G.GDL", "Meca", {{"clRed", false}, {"clRed", false}}, {});
        auto f = fenetreAffichee(p);
        DialoguesScript script;
        f->OuvrirSCH(p.chemin("MECA.SCH"));
        QCOMPARE(f->NombreCe(), 1);
        f->OuvrirGDL(p.chemin("G.GDL"));
        QCOMPARE(f->NombreCe(), 2);
        QCOMPARE(script.Textes(), QStringList());
    }

    void refus_du_graphe_data()
    {
        QTest::addColumn<QString>("contenu");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("nbrCe");
        QTest::addColumn<int>("nbrLiaison");
        const QString tete = "[MECANISME]\r\nMecanisme=Meca\r\n";
        const QString refus = MessageGrapheRefuse();
        const QString deuxCe = "[Ce1]\r\nCouleur=clRed\r\n[Ce2]\r\nCouleur=clBlue\r\n";
        QTest::newRow("12 classes") << tete + "NbrCe=12\r\nNbrLiaison=0\r\n" << refus << 0 << 0;
        QTest::newRow("classes négatives") << tete + "NbrCe=-1\r\n" << refus << 0 << 0;
        QTest::newRow("21 liaisons") << tete + "NbrCe=2\r\nNbrLiaison=21\r\n" + deuxCe << refus << 0 << 0;
        QTest::newRow("classe 10 dans une liaison")
            << tete + "NbrCe=2\r\nNbrLiaison=1\r\n" + deuxCe +
                   "[Liaison1]\r\nCe1=1\r\nCe2=10\r\nLiaison3D=1\r\nLiaison2D=1\r\n"
            << refus << 0 << 0;
        QTest::newRow("type au-delà") << tete + "NbrCe=2\r\nNbrLiaison=1\r\n" + deuxCe +
                                             QStringLiteral("[Liaison1]\r\nCe1=1\r\nCe2=2\r\nLiaison3D=%1\r\n"
                                                            "Liaison2D=1\r\n")
                                                 .arg(NbrTypesLiaison)
                                      << refus << 0 << 0;
        QTest::newRow("vue au-delà") << tete + "NbrCe=2\r\nNbrLiaison=1\r\n" + deuxCe +
                                            QStringLiteral("[Liaison1]\r\nCe1=1\r\nCe2=2\r\nLiaison3D=1\r\n"
                                                           "Liaison2D=%1\r\n")
                                                .arg(NbrVuesLiaison)
                                     << refus << 0 << 0;
        // A "Mecanisme" that is a path names no installed mechanism.
        const QString pasInstalle = "Le mécanisme de l'exercice n'est pas installé.";
        QTest::newRow("mécanisme hors du dossier")
            << "[MECANISME]\r\nMecanisme=../Meca\r\nNbrCe=2\r\n" + deuxCe << pasInstalle << 2 << 0;
        QTest::newRow("mécanisme ..") << "[MECANISME]\r\nMecanisme=..\r\nNbrCe=2\r\n" + deuxCe << pasInstalle << 2 << 0;
        QTest::newRow("mécanisme à barre inverse")
            << "[MECANISME]\r\nMecanisme=x\\..\\..\r\nNbrCe=2\r\n" + deuxCe << pasInstalle << 2 << 0;
        QTest::newRow("liaison non projetée")
            << tete + "NbrCe=2\r\nNbrLiaison=3\r\n" + deuxCe +
                   "[Liaison1]\r\nCe1=1\r\nCe2=2\r\nLiaison3D=1\r\nLiaison2D=1\r\n"
                   "[Liaison2]\r\nCe1=1\r\nCe2=2\r\nLiaison3D=2\r\nLiaison2D=0\r\n"
                   "[Liaison3]\r\nCe1=2\r\nCe2=1\r\nLiaison3D=3\r\nLiaison2D=2\r\n"
            << "Vous avez au moins une de vos liaisons non projectée dans le plan." << 2 << 3;
        QTest::newRow("mécanisme non installé") << "[MECANISME]\r\nMecanisme=Absent\r\nNbrCe=2\r\n" + deuxCe
                                                << "Le mécanisme de l'exercice n'est pas installé." << 2 << 0;
    }
    void refus_du_graphe()
    {
        QFETCH(QString, contenu);
        Programme p;
        p.mecanisme("Meca", true, conditionGrille);
        p.graphe("avant.gdl", "Meca", {{"clBlue", true}, {"clLime", false}}, {{1, 2, 1, 1, 0}});
        ecrireTexte(p.chemin("ailleurs/refuse.gdl"), contenu);
        auto f = fenetreAffichee(p);
        f->OuvrirGDL(p.chemin("avant.gdl"));
        QVERIFY(!f->Liaison(1).Image->isHidden());
        DialoguesScript script;
        f->OuvrirGDL(p.chemin("ailleurs/refuse.gdl"));
        QCOMPARE(script.Textes().size(), 1);
        QTEST(script.Textes().value(0), "message");
        QTEST(f->NombreCe(), "nbrCe");
        QTEST(f->NombreLiaisons(), "nbrLiaison");
        verifierVide(*f);
    }

    void fichier_de_graphe_absent_ou_mal_nomme_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("message");
        QTest::newRow("absent") << "absent.gdl"
                                << "Impossible d'ouvrir le fichier \"absent.gdl\".";
        QTest::newRow("extension") << "graphe.ini"
                                   << "Vous avez ouvert un fichier qui n'a pas l'extension attendue.";
    }
    void fichier_de_graphe_absent_ou_mal_nomme()
    {
        QFETCH(QString, nom);
        Programme p;
        p.mecanisme("Meca", true, conditionGrille);
        p.graphe("avant.gdl", "Meca", {{"clBlue", false}, {"clLime", false}}, {});
        p.graphe("graphe.ini", "Meca", {{"clBlue", false}}, {});
        auto f = fenetreAffichee(p);
        f->OuvrirGDL(p.chemin("avant.gdl"));
        DialoguesScript script;
        f->OuvrirGDL(p.chemin(nom));
        QCOMPARE(script.Textes().size(), 1);
        QTEST(script.Textes().value(0), "message");
        QCOMPARE(f->NombreCe(), 2);
        QVERIFY(!f->Ce(2).Bouton->isHidden());
    }

    void deux_classes_bati_la_derniere_l_emporte()
    {
        Programme p;
        p.mecanisme("Meca", true, conditionGrille);
        const QString g = p.graphe(
            "g.gdl", "Meca",
            {{"clRed", false}, {"clBlue", true}, {"clLime", false}, {"clAqua", false}, {"clYellow", true}}, {});
        auto f = fenetreAffichee(p);
        f->OuvrirGDL(g);
        QCOMPARE(f->Liaison(0).Ce2, 5);
        QVERIFY(!f->Liaison(0).Image->isHidden());
    }

    void mecanisme_vide_et_sansmecanisme_data()
    {
        QTest::addColumn<QString>("mecanisme");
        QTest::addColumn<QString>("dossier");
        QTest::newRow("vide") << ""
                              << "/schema_cinematique/";
        QTest::newRow("sansmecanisme") << "sansmecanisme"
                                       << "sansmecanisme/schema_cinematique/";
    }
    void mecanisme_vide_et_sansmecanisme()
    {
        QFETCH(QString, mecanisme);
        QFETCH(QString, dossier);
        Programme p;
        ecrireTexte(p.chemin(dossier + "condition.inf"), "[TRAME]\r\nType=0\r\n");
        const QString g = p.graphe("loin/g.gdl", mecanisme, {{"clRed", false}}, {});
        auto f = fenetreAffichee(p);
        DialoguesScript script;
        f->OuvrirGDL(g);
        QCOMPARE(script.Textes(), QStringList());
        QCOMPARE(f->DossierExerciceCourant(), p.racine() + mecanisme + "/schema_cinematique/");
        QCOMPARE(f->NombreCe(), 1);
        QVERIFY(!f->Ce(1).Bouton->isHidden());
    }

    void condition_sans_trame_ni_visible()
    {
        Programme p;
        p.mecanisme("Meca", true, "[AUTRE]\r\nx=1\r\n");
        const QString g = p.graphe("g.gdl", "Meca", {{"clRed", false}, {"clRed", false}}, {});
        auto f = fenetreAffichee(p);
        f->OuvrirGDL(g);
        QCOMPARE(f->TypeDeTrame(), 0);
        QCOMPARE(f->TransparenceTrame(), -100);
        QCOMPARE(f->CouleurCleTrame(1), clWhite);
        QCOMPARE(f->CouleurCleTrame(2), clWhite);
        QVERIFY(!f->MenuPdf->isVisible());
        QVERIFY(f->ImageFond->isHidden());
    }

    void couleur_absente_erreur_de_plateforme()
    {
        Programme p;
        p.mecanisme("Meca", true, conditionGrille);
        ecrireTexte(p.chemin("g.gdl"), "[MECANISME]\r\nMecanisme=Meca\r\nNbrCe=2\r\n[Ce1]\r\nCouleur=clRed\r\n");
        auto f = fenetreAffichee(p);
        QVERIFY_THROWS_EXCEPTION(ErreurPlateforme, f->OuvrirGDL(p.chemin("g.gdl")));
        // The window stays reset and can be used and closed.
        verifierVide(*f);
        f->close();
    }

    void classes_d_un_graphe_a_l_autre()
    {
        Programme p;
        p.mecanisme("Meca", true, conditionGrille);
        const QString cinq = p.graphe(
            "cinq.gdl", "Meca",
            {{"clRed", false}, {"clRed", false}, {"clRed", false}, {"clRed", false}, {"clRed", false}}, {});
        const QString trois = p.graphe("trois.gdl", "Meca",
                                       {{"clRed", false}, {"clWhite", false}, {"clBtnFace", false}}, {});
        auto f = fenetreAffichee(p);
        f->OuvrirGDL(cinq);
        f->OuvrirGDL(trois);
        const int lefts[] = {136, 168, 200};
        for (int i = 1; i <= 3; ++i) {
            QVERIFY(!f->Ce(i).Bouton->isHidden());
            QCOMPARE(f->Ce(i).Bouton->x(), lefts[i - 1]);
        }
        for (int i = 4; i <= 9; ++i)
            QVERIFY(f->Ce(i).Bouton->isHidden());
        // Swatches: the class colour, a system colour through its RGB value, and a
        // white bottom-left pixel that makes a white class show none.
        const QImage g1 = f->Ce(1).Bouton->Glyph();
        QCOMPARE(pixel(g1, 5, 5), rgb(clRed));
        QCOMPARE(pixel(g1, 0, g1.height() - 1), rgb(clWhite));
        const QImage g3 = f->Ce(3).Bouton->Glyph();
        QCOMPARE(pixel(g3, 5, 5), rgb(clBtnFace));
    }

    void boutons_de_classe_et_pinceau()
    {
        Programme p;
        p.mecanisme("Meca", true, conditionGrille);
        const QString g = p.graphe("g.gdl", "Meca", {{"clRed", false}, {"clBlue", false}}, {});
        auto f = fenetreAffichee(p);
        f->OuvrirGDL(g);
        QVERIFY(f->Ce(1).Bouton->Down());
        QTest::mouseClick(f->Ce(2).Bouton, Qt::LeftButton);
        QVERIFY(!f->Ce(1).Bouton->Down());
        QVERIFY(f->Ce(2).Bouton->Down());
        QCOMPARE(f->PinceauTrait().Color, clBlue);
        QTest::mouseClick(f->Ce(2).Bouton, Qt::LeftButton);
        QVERIFY(!f->Ce(2).Bouton->Down());
        QCOMPARE(f->PinceauTrait().Color, clBlue);
    }

    void sans_classe_le_pinceau_prend_la_face_de_bouton()
    {
        Programme p;
        p.mecanisme("Meca", true, conditionGrille);
        const QString g = p.graphe("g.gdl", "Meca", {}, {});
        auto f = fenetreAffichee(p);
        f->OuvrirGDL(g);
        QVERIFY(f->Ce(1).Bouton->isHidden());
        QCOMPARE(f->PinceauTrait().Color, clBtnFace);
    }

    void glyphe_des_boutons_illisible()
    {
        // The window refuses to be made: the platform's error, and nothing half-built.
        Programme p;
        ecrireTexte(p.chemin("ressource/SchemaCinematique/vide.bmp"), "abîmé");
        QVERIFY_THROWS_EXCEPTION(ErreurPlateforme, TFormSchemaCinematique(nullptr, p.racine()));
    }

    void fermer()
    {
        Programme p;
        auto f = fenetreAffichee(p);
        FormSchemaCinematique = f.get();
        f->MenuFermer->trigger();
        QVERIFY(f->isHidden());
        FormSchemaCinematique = nullptr;
    }

    void echap_ne_ferme_pas()
    {
        Programme p;
        auto f = fenetreAffichee(p);
        QTest::keyClick(f.get(), Qt::Key_Escape);
        QVERIFY(f->isVisible());
    }

    void avant_toute_ouverture()
    {
        // What a refused opening from the main window leaves: nine plain buttons,
        // the frame at its place, no background; the pen black.
        Programme p;
        auto f = fenetreAffichee(p);
        DialoguesScript script;
        f->OuvrirSCH(p.chemin("absent.sch"));
        for (int i = 1; i <= MaxCe; ++i)
            QVERIFY(!f->Ce(i).Bouton->isHidden());
        QVERIFY(!f->ImageSelection->isHidden());
        QCOMPARE(f->ImageSelection->pos(), QPoint(16, 16));
        QVERIFY(f->Ce(1).Bouton->Down());
        QCOMPARE(f->PinceauTrait().Color, clBlack);
        QVERIFY(!f->MenuPdf->isVisible());
    }

    void menu_ouvrir()
    {
        Programme p;
        p.mecanisme("Meca", true, conditionGrille);
        p.graphe("Meca/schema_cinematique/correction.gdl", "Meca", {{"clRed", false}}, {});
        const QString g = p.graphe("g.GDL", "Meca", {{"clRed", false}, {"clRed", false}}, {});
        ecrireTexte(p.chemin("autre.txt"), "x");
        auto f = fenetreAffichee(p);
        DialoguesScript script;
        script.Fichier(g);
        f->MenuOuvrirClick();
        QCOMPARE(f->NombreCe(), 2);
        const auto ouverture = script.Journal().value(0);
        QCOMPARE(ouverture.filtre,
                 QStringLiteral(
                     "Graphe de liaisons (*.gdl)|*.gdl|Kinovel (*.sch)|*.sch|Tous (*.gdl et *.sch)|*.gdl; *.sch;"));
        QCOMPARE(ouverture.filterIndex, 3);
        QCOMPARE(QDir(ouverture.initialDir).canonicalPath(), QDir(p.racine()).canonicalPath());
        script.Fichier(p.chemin("Meca.sch"));
        f->MenuOuvrirClick();
        QCOMPARE(f->NombreCe(), 1);
        script.Fichier(p.chemin("autre.txt"));
        f->MenuOuvrirClick();
        script.Annuler();
        f->MenuOuvrirClick();
        QCOMPARE(f->NombreCe(), 1);
        for (const auto &e : script.Journal())
            QVERIFY2(e.genre == DialoguesScript::Ouverture, qPrintable(e.texte)); // no message said
    }
};

QTEST_MAIN(TestSchemaOuvrir)
#include "test_schema_ouvrir.moc"
