// Painting the zones with the mouse: the clicks through the key picture, erasing,
// locked zones and found items, the hover layer, the wheel, the forced colour
// choice and the recolouring when an item's colour changes.

#include "FixtureColoriage.h"

#include <QWheelEvent>

using namespace fixture;

namespace {

// Three zones, two parts: part 1 is zones 1 and 2, part 2 is zone 3.
struct Ouvert
{
    Exercice e{3, {"110", "001"}};
    Fenetre f{e.Racine()};
    DialoguesScript script;
    Ouvert()
    {
        f.Montrer();
        f->Ouvrir(e.Sch(), "p");
    }
};

void tourner(TFormColoriage &f, int delta)
{
    bool handled = false;
    f.FormMouseWheel(&f, Qt::NoModifier, delta, QPoint(), handled);
    QVERIFY(!handled);
}

} // namespace

class TestColoriagePeinture : public QObject
{
    Q_OBJECT
private slots:
    void un_clic_peint_la_zone_et_la_donne_a_l_item_data()
    {
        QTest::addColumn<int>("bouton");
        QTest::newRow("left") << int(Qt::LeftButton);
        QTest::newRow("middle") << int(Qt::MiddleButton);
    }
    void un_clic_peint_la_zone_et_la_donne_a_l_item()
    {
        QFETCH(int, bouton);
        Ouvert o;
        o.f.Choisir(o.script, 1, clRed);
        QCOMPARE(o.f->CouleurListBox->GetCouleur(1), clRed);
        o.f.Cliquer(PointZone(2), Qt::MouseButton(bouton));
        QCOMPARE(o.f.CouleurAffichee(2), rgb(clRed));
        QCOMPARE(o.f.CouleurAffichee(1), rgb(clWhite));
        // Every pixel of the zone, and the lines stay black.
        const QImage &copie = o.f->ImageZone->Picture();
        for (int x = 12; x <= 20; ++x)
            QCOMPARE(pixel(copie, x, 9), rgb(clRed));
        QCOMPARE(pixel(copie, 11, 5), rgb(clBlack));
        QCOMPARE(pixel(copie, 21, 5), rgb(clBlack));
        QVERIFY(o.f->Affecte(1, 2));
        QVERIFY(!o.f->Affecte(0, 2));
        QCOMPARE(o.f->TagBilan(), 0);
    }

    void un_clic_sur_un_trait_ou_hors_zone_ne_fait_rien()
    {
        Ouvert o;
        o.f.Choisir(o.script, 1, clRed);
        const QImage avant = o.f->ImageZone->Picture();
        o.f.Cliquer(PointTrait());
        o.f.Cliquer(QPoint(0, 3)); // the frame (QTest takes (0, 0) for the centre)
        QCOMPARE(o.f->ImageZone->Picture(), avant);
        // Beside the drawing in the scroll box a left press does nothing.
        o.f->ImagePlanMouseDown(o.f->ScrollBox, Qt::LeftButton, Qt::NoModifier, 5, 5);
        QCOMPARE(o.f->ImageZone->Picture(), avant);
        QCOMPARE(o.f->TagBilan(), 0);
        for (int z = 1; z <= 3; ++z)
            QVERIFY(o.f->Affecte(0, z));
    }

    void une_zone_deja_de_l_item_ne_change_pas_et_change_d_item()
    {
        Ouvert o;
        o.f.Choisir(o.script, 1, clRed);
        o.f.Peindre(1);
        o.f.Choisir(o.script, 2, clBlue);
        o.f.Peindre(1);
        QCOMPARE(o.f.CouleurAffichee(1), rgb(clBlue));
        QVERIFY(o.f->Affecte(2, 1) && !o.f->Affecte(1, 1) && !o.f->Affecte(0, 1));
        o.f.Peindre(1);
        QCOMPARE(o.f.CouleurAffichee(1), rgb(clBlue));
        QVERIFY(o.f->Affecte(2, 1));
    }

    void effacer()
    {
        Ouvert o;
        o.f.Choisir(o.script, 1, clRed);
        o.f.Peindre(1);
        o.f.Selectionner(0);
        o.f.Peindre(1);
        QCOMPARE(o.f.CouleurAffichee(1), rgb(clWhite));
        QVERIFY(o.f->Affecte(0, 1) && !o.f->Affecte(1, 1));
        // On an uncoloured zone: nothing.
        o.script.Vider();
        o.f.Peindre(2);
        QCOMPARE(o.f.CouleurAffichee(2), rgb(clWhite));
        QVERIFY(o.f->Affecte(0, 2));
        QCOMPARE(o.script.Textes(), QStringList());
    }

    // An item picked with the keyboard is still white: on a coloured zone it
    // paints it white and takes it; on an uncoloured one nothing happens.
    void un_item_encore_blanc()
    {
        Ouvert o;
        o.f.Choisir(o.script, 1, clRed);
        o.f.Peindre(1);
        o.f->CouleurListBox->SetItemIndex(2);
        o.f.Peindre(1);
        QCOMPARE(o.f.CouleurAffichee(1), rgb(clWhite));
        QVERIFY(o.f->Affecte(2, 1));
        o.f.Peindre(3);
        QVERIFY(o.f->Affecte(0, 3));
    }

    void un_item_trouve_ne_peint_plus_et_ses_zones_sont_verrouillees()
    {
        Ouvert o;
        o.f.Choisir(o.script, 2, clBlue);
        o.f.Peindre(3);
        o.f->MenuVerification->trigger();
        QVERIFY(!o.f->CouleurListBox->GetActif(2));
        QCOMPARE(o.f->CouleurDeZone(3), clWhite);
        // The found item cannot paint.
        o.f->CouleurListBox->SetItemIndex(2);
        o.f.Peindre(1);
        QVERIFY(o.f->Affecte(0, 1));
        // Its zone can no longer be painted, erased or highlighted.
        o.f.Choisir(o.script, 1, clRed);
        o.f.Peindre(3);
        o.f.Selectionner(0);
        o.f.Peindre(3);
        QCOMPARE(o.f.CouleurAffichee(3), rgb(clBlue));
        QVERIFY(o.f->Affecte(2, 3));
        o.f->MenuPrevisualisation->trigger();
        o.f->ImagePlanMouseMove(o.f->ImagePlan, Qt::NoModifier, PointZone(3).x(), PointZone(3).y());
        QCOMPARE(o.f->ImagePrevisualisation->Tag(), -1);
    }

    void le_clic_droit_verifie_partout()
    {
        Ouvert o;
        o.f.Cliquer(PointZone(1), Qt::RightButton);
        QCOMPARE(o.f->TagBilan(), 1);
        o.f.Cliquer(PointTrait(), Qt::RightButton);
        QCOMPARE(o.f->TagBilan(), 2);
        o.f->ImagePlanMouseDown(o.f->ScrollBox, Qt::RightButton, Qt::NoModifier, 3, 3);
        QCOMPARE(o.f->TagBilan(), 3);
        QTest::mouseClick(o.f->ScrollBox->Client(), Qt::RightButton, Qt::NoModifier, QPoint(1, 1));
        QCOMPARE(o.f->TagBilan(), 4);
        QCOMPARE(o.f->LabelBilan->text(), QStringLiteral("Correction : 4"));
    }

    void le_survol_en_gris()
    {
        Ouvert o;
        // Switched off: the pointer changes nothing.
        o.f->ImagePlanMouseMove(o.f->ImagePlan, Qt::NoModifier, PointZone(1).x(), PointZone(1).y());
        QCOMPARE(o.f->ImagePrevisualisation->Tag(), 0);
        o.f->MenuPrevisualisation->trigger();
        QVERIFY(o.f->MenuPrevisualisation->isChecked());
        QVERIFY(!o.f->ImagePrevisualisation->isHidden());
        QTest::mouseMove(o.f->ImagePlan, PointZone(2));
        QTRY_COMPARE(o.f->ImagePrevisualisation->Tag(), 2);
        const QImage &calque = o.f->ImagePrevisualisation->Picture();
        QCOMPARE(pixel(calque, 15, 3), rgb(clGray));
        QCOMPARE(pixel(calque, 5, 5), rgb(clWhite));
        QCOMPARE(pixel(calque, 11, 5), rgb(clWhite));
        // Within the zone nothing is drawn again.
        const uchar *bits = o.f->ImagePrevisualisation->Picture().constBits();
        o.f->ImagePlanMouseMove(o.f->ImagePlan, Qt::NoModifier, 19, 8);
        QCOMPARE(o.f->ImagePrevisualisation->Picture().constBits(), bits);
        QCOMPARE(pixel(o.f->ImagePrevisualisation->Picture(), 15, 3), rgb(clGray));
        // Onto a line: the layer is cleared.
        o.f->ImagePlanMouseMove(o.f->ImagePlan, Qt::NoModifier, PointTrait().x(), PointTrait().y());
        QCOMPARE(o.f->ImagePrevisualisation->Tag(), -1);
        QCOMPARE(pixel(o.f->ImagePrevisualisation->Picture(), 15, 3), rgb(clWhite));
        // Switched off and on again, the layer shows what it held.
        o.f->ImagePlanMouseMove(o.f->ImagePlan, Qt::NoModifier, PointZone(3).x(), PointZone(3).y());
        o.f->MenuPrevisualisation->trigger();
        QVERIFY(o.f->ImagePrevisualisation->isHidden());
        o.f->MenuPrevisualisation->trigger();
        QCOMPARE(pixel(o.f->ImagePrevisualisation->Picture(), PointZone(3).x(), 3), rgb(clGray));
    }

    // The wheel toward the pupil on the last item goes to "Effacer"; away from
    // him on "Effacer" to the last item, whose colour is asked until one is given.
    void la_molette()
    {
        Ouvert o;
        o.f.Choisir(o.script, 2, clBlue);
        QCOMPARE(o.f->CouleurListBox->ItemIndex(), 2);
        tourner(*o.f, -120);
        QCOMPARE(o.f->CouleurListBox->ItemIndex(), 0);
        o.script.Vider();
        o.script.Annuler();             // cancelled: asked again
        o.script.ChoixCouleur(clBlue);  // held by item 2: refused, asked again
        o.script.ChoixCouleur(clBlack); // black: put back, asked again
        o.script.ChoixCouleur(clLime);
        tourner(*o.f, 120);
        QCOMPARE(o.f->CouleurListBox->ItemIndex(), 2);
        QCOMPARE(o.f->CouleurListBox->GetCouleur(2), clBlue);
        tourner(*o.f, 120);
        QCOMPARE(o.f->CouleurListBox->ItemIndex(), 1);
        QCOMPARE(o.f->CouleurListBox->GetCouleur(1), clLime);
        QCOMPARE(o.script.ReponsesRestantes(), 0);
        QCOMPARE(o.script.Textes(),
                 (QStringList{QString(), QString(), "Cette couleur est déjà utilisée.", QString(), QString()}));
        // Over the list the wheel changes the item too, instead of scrolling it.
        QWidget *surface = o.f->CouleurListBox->viewport();
        QWheelEvent roue(QPointF(5, 5), surface->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(surface, &roue);
        QCOMPARE(o.f->CouleurListBox->ItemIndex(), 2);
    }

    void noir_refuse_et_effacer_reste_blanc()
    {
        Ouvert o;
        o.f.Choisir(o.script, 1, clRed);
        o.f.Peindre(1);
        o.f->CouleurListBox->SetCouleur(1, clBlack);
        QCOMPARE(o.f->CouleurListBox->GetCouleur(1), clRed);
        QCOMPARE(o.f.CouleurAffichee(1), rgb(clRed));
        // The lines of the coloured copy stay black.
        QCOMPARE(pixel(o.f->ImageZone->Picture(), 11, 5), rgb(clBlack));
        o.f->CouleurListBox->SetItemIndex(0);
        o.f->CouleurListBox->SetCouleur(0, clYellow);
        QCOMPARE(o.f->CouleurListBox->GetCouleur(0), clWhite);
        QCOMPARE(o.f.CouleurAffichee(1), rgb(clRed));
        QCOMPARE(o.f.CouleurAffichee(2), rgb(clWhite));
        // A first colour black leaves the drawing's lines in the copy.
        o.f->CouleurListBox->SetItemIndex(2);
        o.f->CouleurListBox->SetCouleur(2, clBlack);
        QCOMPARE(o.f->CouleurListBox->GetCouleur(2), clWhite);
        QCOMPARE(pixel(o.f->ImageZone->Picture(), 11, 5), rgb(clBlack));
    }

    // While "Effacer" is white, white for a coloured item is refused by the list.
    void blanc_refuse_tant_qu_effacer_est_blanc()
    {
        Ouvert o;
        o.f.Choisir(o.script, 1, clRed);
        o.script.Vider();
        o.f->CouleurListBox->SetCouleur(1, clWhite);
        QCOMPARE(o.script.Textes(), QStringList{"Cette couleur est déjà utilisée."});
        QCOMPARE(o.f->CouleurListBox->GetCouleur(1), clRed);
    }

    void un_changement_de_couleur_recolore_les_zones_de_l_item()
    {
        Ouvert o;
        o.f.Choisir(o.script, 1, clRed);
        o.f.Peindre(1);
        o.f.Peindre(2);
        o.f.Choisir(o.script, 2, clBlue);
        o.f.Peindre(3);
        o.f->CouleurListBox->SetItemIndex(1);
        o.f->CouleurListBox->SetCouleur(1, clLime);
        QCOMPARE(o.f.CouleurAffichee(1), rgb(clLime));
        QCOMPARE(o.f.CouleurAffichee(2), rgb(clLime));
        QCOMPARE(o.f.CouleurAffichee(3), rgb(clBlue));
        // Only the coloured copy: the drawing keeps its white.
        QCOMPARE(pixel(o.f->ImagePlan->Picture(), PointZone(1).x(), 5), rgb(clWhite));
    }

    // A first colour leaves the zones that the item already holds white.
    void une_premiere_couleur_laisse_les_zones_blanches()
    {
        Ouvert o;
        o.f.Choisir(o.script, 1, clRed);
        o.f.Peindre(1);
        o.f->CouleurListBox->SetItemIndex(2); // with the keyboard: still white
        o.f.Peindre(1);
        QVERIFY(o.f->Affecte(2, 1));
        o.f->CouleurListBox->SetCouleur(2, clAqua);
        QCOMPARE(o.f->CouleurListBox->GetCouleur(2), clAqua);
        QCOMPARE(o.f.CouleurAffichee(1), rgb(clWhite));
    }

    void des_images_de_tailles_differentes_refusent_sans_perdre_l_affectation()
    {
        Exercice e(3, {"110", "001"});
        ecrireImage(e.Dossier("p") + "trame.bmp", ImageCle(4, false));
        Fenetre f(e.Racine());
        f.Montrer();
        DialoguesScript script;
        f->Ouvrir(e.Sch(), "p");
        f.Choisir(script, 1, clRed);
        script.Vider();
        f.Peindre(1);
        QCOMPARE(script.Textes(), QStringList{"La procedure \"CopierColorBmpToColorImage\" ne peut être utilisé.\r"
                                              "La taille des images est différente !"});
        QCOMPARE(f.CouleurAffichee(1), rgb(clWhite));
        QVERIFY(f->Affecte(1, 1));
    }
};

QTEST_MAIN(TestColoriagePeinture)
#include "test_coloriage_peinture.moc"
