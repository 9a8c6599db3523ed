// The colour list: its slots, the refusal of a colour already used, the colour
// dialog, the gating of its events on the selected item's flag, and its drawing.
#include "colouring/CouleurListBox.h"

#include "platform/Couleur.h"
#include "platform/Dialogues.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

const QString dejaUtilisee = QStringLiteral("Cette couleur est déjà utilisée.");

// The list as the colouring window has it: "Effacer" then the parts.
struct Fixture
{
    QWidget fenetre;
    TCouleurListBox *liste;

    explicit Fixture(int nbElements = 4)
    {
        fenetre.resize(200, 200);
        liste = new TCouleurListBox(&fenetre);
        liste->setGeometry(8, 24, 177, 120);
        const QStringList textes = {QStringLiteral("Effacer"), QStringLiteral("Pièce 1"), QStringLiteral("Pièce 2"),
                                    QStringLiteral("Pièce 3")};
        for (int i = 0; i < nbElements; ++i)
            liste->addItem(i < textes.size() ? textes.at(i) : QStringLiteral("Pièce %1").arg(i));
        fenetre.show();
    }

    // The middle of item i's row at the given x, in the list's client coordinates.
    QPoint point(int i, int x) const { return QPoint(x, liste->visualItemRect(liste->item(i)).center().y()); }

    void presser(Qt::MouseButton bouton, int i, int x)
    {
        QTest::mousePress(liste->viewport(), bouton, {}, point(i, x));
    }
    void relacher(Qt::MouseButton bouton, int i, int x)
    {
        QTest::mouseRelease(liste->viewport(), bouton, {}, point(i, x));
    }
    void deplacer(int i, int x)
    {
        const QPoint p = point(i, x);
        QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(liste->viewport()->mapToGlobal(p)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(liste->viewport(), &e);
    }
};

int dialoguesCouleur(const DialoguesScript &script)
{
    int n = 0;
    for (const DialoguesScript::Entree &e : script.Journal())
        n += e.genre == DialoguesScript::Couleur;
    return n;
}

QColor pixel(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y);
}

} // namespace

class TestCouleurListBox : public QObject
{
    Q_OBJECT

private slots:
    void apresConstruction()
    {
        QWidget fenetre;
        TCouleurListBox liste(&fenetre);
        QCOMPARE(liste.parentWidget(), &fenetre);
        QCOMPARE(liste.ItemHeight(), 13);
        QCOMPARE(liste.Count(), 0);
        QCOMPARE(liste.ItemIndex(), -1);
        for (int i = 0; i <= 1000; ++i) {
            QCOMPARE(liste.GetCouleur(i), clWhite);
            QVERIFY(liste.GetActif(i));
        }
        QCOMPARE(liste.AncienneCouleur, clBlack);
        QCOMPARE(liste.NouvelleCouleur, clWhite);
    }

    void horsDesEmplacements_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("-1") << -1;
        QTest::newRow("1001") << 1001;
        QTest::newRow("5000") << 5000;
    }
    void horsDesEmplacements()
    {
        QFETCH(int, index);
        Fixture f;
        QSignalSpy changement(f.liste, &TCouleurListBox::OnCouleurChange);
        DialoguesScript script;
        f.liste->SetCouleur(index, clRed);
        f.liste->SetActif(index, false);
        QCOMPARE(f.liste->GetCouleur(index), clWhite);
        QVERIFY(f.liste->GetActif(index));
        QCOMPARE(changement.size(), 0);
        QVERIFY(script.Journal().isEmpty());
    }

    // SetCouleur(index, couleur) on a list whose slots 0..3 are white, red, blue,
    // white and slot 10 (beyond the items) green.
    void setCouleur_data()
    {
        QTest::addColumn<int>("nbElements");
        QTest::addColumn<int>("index");
        QTest::addColumn<TColor>("couleur");
        QTest::addColumn<bool>("acceptee");
        QTest::addColumn<bool>("message");
        QTest::newRow("couleur libre") << 4 << 3 << TColor(clYellow) << true << false;
        QTest::newRow("sa propre couleur: rien") << 4 << 1 << TColor(clRed) << false << false;
        QTest::newRow("blanc tant qu'Effacer est blanc") << 4 << 1 << TColor(clWhite) << false << true;
        QTest::newRow("couleur d'un autre element") << 4 << 3 << TColor(clBlue) << false << true;
        QTest::newRow("couleur d'un emplacement au-dela des elements") << 4 << 1 << TColor(clLime) << true << false;
        QTest::newRow("emplacement au-dela, couleur d'un element") << 4 << 500 << TColor(clRed) << false << true;
        QTest::newRow("emplacement au-dela, couleur libre") << 4 << 500 << TColor(clYellow) << true << false;
        QTest::newRow("element 2 hors de la liste courte") << 2 << 3 << TColor(clBlue) << true << false;
        QTest::newRow("liste vide: tout est accepte") << 0 << 3 << TColor(clRed) << true << false;
    }
    void setCouleur()
    {
        QFETCH(int, nbElements);
        QFETCH(int, index);
        QFETCH(TColor, couleur);
        QFETCH(bool, acceptee);
        QFETCH(bool, message);
        Fixture f(nbElements);
        f.liste->ForceCouleur(1, clRed);
        f.liste->ForceCouleur(2, clBlue);
        f.liste->ForceCouleur(10, clLime);
        const TColor avant = f.liste->GetCouleur(index);
        QSignalSpy changement(f.liste, &TCouleurListBox::OnCouleurChange);
        DialoguesScript script;
        f.liste->SetCouleur(index, couleur);
        QCOMPARE(f.liste->GetCouleur(index), acceptee ? couleur : avant);
        QCOMPARE(changement.size(), acceptee ? 1 : 0);
        if (acceptee) {
            QCOMPARE(changement.first().first().value<QObject *>(), f.liste);
            QCOMPARE(f.liste->AncienneCouleur, avant);
            QCOMPARE(f.liste->NouvelleCouleur, couleur);
        }
        QCOMPARE(script.Textes(), message ? QStringList{dejaUtilisee} : QStringList{});
        if (message)
            QCOMPARE(script.Dernier().boutons, QStringList{QStringLiteral("OK")});
    }

    void forceCouleurSignaleMemeSansChangement()
    {
        Fixture f;
        f.liste->ForceCouleur(2, clRed);
        QSignalSpy changement(f.liste, &TCouleurListBox::OnCouleurChange);
        f.liste->ForceCouleur(2, clRed);
        QCOMPARE(changement.size(), 1);
        QCOMPARE(f.liste->AncienneCouleur, clRed);
        QCOMPARE(f.liste->NouvelleCouleur, clRed);
        // No check at all: white, which "Effacer" holds, is forced too.
        f.liste->ForceCouleur(2, clWhite);
        QCOMPARE(changement.size(), 2);
        QCOMPARE(f.liste->GetCouleur(2), clWhite);
        QCOMPARE(f.liste->AncienneCouleur, clRed);
    }

    void setActifNeChangeQueLeDrapeau()
    {
        Fixture f;
        QSignalSpy changement(f.liste, &TCouleurListBox::OnCouleurChange);
        f.liste->SetActif(2, false);
        QVERIFY(!f.liste->GetActif(2));
        QVERIFY(f.liste->GetActif(1));
        f.liste->SetActif(2, true);
        QVERIFY(f.liste->GetActif(2));
        QCOMPARE(changement.size(), 0);
    }

    // ChoisirCouleur(1) with slot 1 red and slot 2 blue.
    void choisirCouleur_data()
    {
        QTest::addColumn<bool>("confirme");
        QTest::addColumn<TColor>("choix");
        QTest::addColumn<TColor>("resultat");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("couleur nouvelle") << true << TColor(clYellow) << TColor(clYellow) << QStringList{};
        QTest::newRow("annule") << false << TColor(0) << TColor(clRed) << QStringList{};
        QTest::newRow("meme couleur: rien") << true << TColor(clRed) << TColor(clRed) << QStringList{};
        QTest::newRow("blanc d'Effacer refuse")
            << true << TColor(clWhite) << TColor(clRed) << QStringList{dejaUtilisee};
        QTest::newRow("couleur d'un autre element refusee")
            << true << TColor(clBlue) << TColor(clRed) << QStringList{dejaUtilisee};
    }
    void choisirCouleur()
    {
        QFETCH(bool, confirme);
        QFETCH(TColor, choix);
        QFETCH(TColor, resultat);
        QFETCH(QStringList, messages);
        Fixture f;
        f.liste->ForceCouleur(1, clRed);
        f.liste->ForceCouleur(2, clBlue);
        QSignalSpy changement(f.liste, &TCouleurListBox::OnCouleurChange);
        DialoguesScript script;
        if (confirme)
            script.ChoixCouleur(choix);
        else
            script.Annuler();
        f.liste->ChoisirCouleur(1);
        QCOMPARE(f.liste->GetCouleur(1), resultat);
        QCOMPARE(changement.size(), resultat != clRed ? 1 : 0);
        QCOMPARE(script.Journal().first().genre, DialoguesScript::Couleur);
        // The dialog opens on black, not on the item's colour.
        QCOMPARE(script.Journal().first().couleurInitiale, clBlack);
        QCOMPARE(script.Textes().mid(1), messages);
    }

    // A press at X on the row of item 2 while item 1 is selected; items 1 and 2
    // have the given flags. The dialog's choice is yellow.
    void pressionDansLaColonneDesCouleurs_data()
    {
        QTest::addColumn<Qt::MouseButton>("bouton");
        QTest::addColumn<int>("x");
        QTest::addColumn<bool>("actif1");
        QTest::addColumn<bool>("actif2");
        QTest::addColumn<int>("choisi");    // the selected item after the press
        QTest::addColumn<bool>("dialogue"); // the dialog opened, for the selected item
        QTest::addColumn<bool>("enfoncee"); // OnMouseDown reached
        const auto G = Qt::LeftButton, D = Qt::RightButton, M = Qt::MiddleButton;
        QTest::newRow("gauche x 1") << G << 1 << true << true << 2 << true << false;
        QTest::newRow("gauche x 12") << G << 12 << true << true << 2 << true << false;
        QTest::newRow("gauche x 12, element desactive") << G << 12 << true << false << 2 << true << false;
        QTest::newRow("gauche x 0") << G << 0 << true << true << 2 << false << true;
        QTest::newRow("gauche x 13") << G << 13 << true << true << 2 << false << true;
        QTest::newRow("gauche x 13, element desactive") << G << 13 << true << false << 2 << false << false;
        QTest::newRow("gauche x 60") << G << 60 << true << true << 2 << false << true;
        // Another button leaves the selection: the dialog is for item 1.
        QTest::newRow("droit x 1") << D << 1 << true << true << 1 << true << false;
        QTest::newRow("droit x 12") << D << 12 << true << true << 1 << true << false;
        QTest::newRow("droit x 5, element choisi desactive") << D << 5 << false << true << 1 << true << false;
        QTest::newRow("milieu x 5") << M << 5 << true << true << 1 << true << false;
        QTest::newRow("droit x 0") << D << 0 << true << true << 1 << false << true;
        QTest::newRow("droit x 13") << D << 13 << true << true << 1 << false << true;
        // The rule reads the selected item's flag, not the one under the pointer.
        QTest::newRow("droit x 60, element choisi desactive") << D << 60 << false << true << 1 << false << false;
        QTest::newRow("droit x 60, element pointe desactive") << D << 60 << true << false << 1 << false << true;
        QTest::newRow("gauche x 60, ancien element desactive") << G << 60 << false << true << 2 << false << true;
    }
    void pressionDansLaColonneDesCouleurs()
    {
        QFETCH(Qt::MouseButton, bouton);
        QFETCH(int, x);
        QFETCH(bool, actif1);
        QFETCH(bool, actif2);
        QFETCH(int, choisi);
        QFETCH(bool, dialogue);
        QFETCH(bool, enfoncee);
        Fixture f;
        f.liste->SetItemIndex(1);
        f.liste->SetActif(1, actif1);
        f.liste->SetActif(2, actif2);
        QSignalSpy clicCouleur(f.liste, &TCouleurListBox::OnCouleurClick);
        QSignalSpy enfoncement(f.liste, &TCouleurListBox::OnMouseDown);
        DialoguesScript script;
        script.ChoixCouleur(clYellow);
        f.presser(bouton, 2, x);
        QCOMPARE(f.liste->ItemIndex(), choisi);
        QCOMPARE(clicCouleur.size(), dialogue ? 1 : 0);
        QCOMPARE(dialoguesCouleur(script), dialogue ? 1 : 0);
        QCOMPARE(f.liste->GetCouleur(choisi), dialogue ? clYellow : clWhite);
        QCOMPARE(enfoncement.size(), enfoncee ? 1 : 0);
        if (enfoncee) {
            const QList<QVariant> args = enfoncement.first();
            QCOMPARE(args.at(0).value<QObject *>(), f.liste);
            QCOMPARE(args.at(1).value<Qt::MouseButton>(), bouton);
            QCOMPARE(args.at(3).toInt(), x);
            QCOMPARE(args.at(4).toInt(), f.point(2, x).y());
        }
    }

    void couleurClickAvantLeDialogueMemeAnnule()
    {
        Fixture f;
        f.liste->SetItemIndex(2);
        f.liste->ForceCouleur(2, clBlue);
        DialoguesScript script;
        script.Annuler();
        int dialoguesAuClic = -1;
        connect(f.liste, &TCouleurListBox::OnCouleurClick, f.liste,
                [&] { dialoguesAuClic = int(script.Journal().size()); });
        QSignalSpy changement(f.liste, &TCouleurListBox::OnCouleurChange);
        f.presser(Qt::RightButton, 2, 5);
        QCOMPARE(dialoguesAuClic, 0);
        QCOMPARE(dialoguesCouleur(script), 1);
        QCOMPARE(f.liste->GetCouleur(2), clBlue);
        QCOMPARE(changement.size(), 0);
    }

    void sansElementChoisi()
    {
        Fixture f;
        QCOMPARE(f.liste->ItemIndex(), -1);
        QSignalSpy clicCouleur(f.liste, &TCouleurListBox::OnCouleurClick);
        QSignalSpy enfoncement(f.liste, &TCouleurListBox::OnMouseDown);
        QSignalSpy deplacement(f.liste, &TCouleurListBox::OnMouseMove);
        QSignalSpy relachement(f.liste, &TCouleurListBox::OnMouseUp);
        QSignalSpy changement(f.liste, &TCouleurListBox::OnCouleurChange);
        DialoguesScript script;
        script.ChoixCouleur(clYellow);
        // The dialog opens, and its choice changes nothing.
        f.presser(Qt::RightButton, 1, 5);
        QCOMPARE(clicCouleur.size(), 1);
        QCOMPARE(dialoguesCouleur(script), 1);
        QCOMPARE(changement.size(), 0);
        f.presser(Qt::RightButton, 1, 60);
        f.deplacer(1, 70);
        f.relacher(Qt::RightButton, 1, 70);
        QCOMPARE(enfoncement.size(), 0);
        QCOMPARE(deplacement.size(), 0);
        QCOMPARE(relachement.size(), 0);
        QCOMPARE(f.liste->ItemIndex(), -1);
    }

    // Every event of the list on item 2, enabled or not; a disabled item can
    // still be selected and its swatch still opens the dialog.
    void evenementsSelonLeDrapeau_data()
    {
        QTest::addColumn<bool>("actif");
        QTest::newRow("element actif") << true;
        QTest::newRow("element desactive") << false;
    }
    void evenementsSelonLeDrapeau()
    {
        QFETCH(bool, actif);
        Fixture f;
        f.liste->SetActif(2, actif);
        QSignalSpy clic(f.liste, &TCouleurListBox::OnClick);
        QSignalSpy double_(f.liste, &TCouleurListBox::OnDblClick);
        QSignalSpy enfoncement(f.liste, &TCouleurListBox::OnMouseDown);
        QSignalSpy deplacement(f.liste, &TCouleurListBox::OnMouseMove);
        QSignalSpy relachement(f.liste, &TCouleurListBox::OnMouseUp);
        QTest::mouseClick(f.liste->viewport(), Qt::LeftButton, {}, f.point(2, 60));
        QCOMPARE(f.liste->ItemIndex(), 2);
        f.deplacer(2, 70);
        // A double click as the window system delivers it: the second press, then the double click.
        QTest::mouseClick(f.liste->viewport(), Qt::LeftButton, {}, f.point(2, 70));
        QTest::mousePress(f.liste->viewport(), Qt::LeftButton, {}, f.point(2, 70));
        QTest::mouseDClick(f.liste->viewport(), Qt::LeftButton, {}, f.point(2, 70));
        QTest::mouseRelease(f.liste->viewport(), Qt::LeftButton, {}, f.point(2, 70));
        QTest::mouseClick(f.liste->viewport(), Qt::RightButton, {}, f.point(2, 80));
        const int n = actif ? 1 : 0;
        QVERIFY(actif ? clic.size() >= 2 : clic.isEmpty());
        QCOMPARE(double_.size(), n);
        QCOMPARE(enfoncement.size(), 4 * n);
        QCOMPARE(deplacement.size(), n);
        QCOMPARE(relachement.size(), 4 * n);
        if (actif) {
            const QList<QVariant> dernier = relachement.last();
            QCOMPARE(dernier.at(1).value<Qt::MouseButton>(), Qt::RightButton);
            QCOMPARE(dernier.at(3).toInt(), 80);
            const QList<QVariant> d = deplacement.first();
            QCOMPARE(d.at(2).toInt(), 70);
        }

        // The swatch column opens the dialog whatever the flag.
        QSignalSpy clicCouleur(f.liste, &TCouleurListBox::OnCouleurClick);
        DialoguesScript script;
        script.ChoixCouleur(clYellow);
        const int enfoncementsAvant = int(enfoncement.size());
        f.presser(Qt::LeftButton, 2, 5);
        QCOMPARE(clicCouleur.size(), 1);
        QCOMPARE(f.liste->GetCouleur(2), clYellow);
        QCOMPARE(enfoncement.size(), enfoncementsAvant);
        f.relacher(Qt::LeftButton, 2, 5);
    }

    void dessin()
    {
        Fixture f;
        f.liste->ForceCouleur(1, clRed);
        f.liste->ForceCouleur(2, clBlue);
        f.liste->ForceCouleur(3, 0x00A0FF); // an orange
        f.liste->SetActif(2, false);
        f.liste->SetItemIndex(3);
        QVERIFY(QTest::qWaitForWindowExposed(&f.fenetre));
        const QImage image = f.liste->viewport()->grab().toImage();
        const QPalette pal = f.liste->palette();
        const QColor argent = versQColor(clSilver);
        const TColor couleurs[] = {clWhite, clRed, clBlue, 0x00A0FF};
        for (int i = 0; i < 4; ++i) {
            const QRect R = f.liste->visualItemRect(f.liste->item(i));
            QCOMPARE(R.left(), 0);
            QCOMPARE(R.height(), 13);
            const int y = R.top();
            const bool choisi = i == 3;
            const QColor fond = pal.color(QPalette::Active, choisi ? QPalette::Highlight : QPalette::Base);
            const QColor couleur = versQColor(couleurs[i]);
            // The background around the swatch.
            for (int x : {0, 1, 11, 12, 13, 14})
                QCOMPARE(pixel(image, x, y + 6), fond);
            for (int x : {2, 6, 10, 14})
                QCOMPARE(pixel(image, x, y + 1), fond);
            QCOMPARE(pixel(image, 6, y + 11), fond);
            // The 9 × 9 grey frame at x 2 to 10, y 2 to 10 of the item.
            for (int k = 2; k <= 10; ++k) {
                QCOMPARE(pixel(image, k, y + 2), argent);
                QCOMPARE(pixel(image, k, y + 10), argent);
                QCOMPARE(pixel(image, 2, y + k), argent);
                QCOMPARE(pixel(image, 10, y + k), argent);
            }
            // The 7 × 7 colour square at x 3 to 9.
            for (int yy = 3; yy <= 9; ++yy)
                for (int x = 3; x <= 9; ++x)
                    QCOMPARE(pixel(image, x, y + yy), couleur);
            // The text begins at x 15: nothing drawn before, ink within its first pixels.
            int premiereEncre = -1;
            int plusSombre = 255 * 3;
            QColor encreSombre;
            for (int x = 11; x < image.width(); ++x)
                for (int yy = y; yy < y + 13; ++yy) {
                    const QColor c = pixel(image, x, yy);
                    if (c == fond)
                        continue;
                    if (premiereEncre < 0 || x < premiereEncre)
                        premiereEncre = x;
                    const int somme = c.red() + c.green() + c.blue();
                    if (somme < plusSombre) {
                        plusSombre = somme;
                        encreSombre = c;
                    }
                }
            QVERIFY2(premiereEncre >= 15 && premiereEncre <= 17, qPrintable(QString::number(premiereEncre)));
            if (i == 2) {
                // A disabled item's text is silver: nothing darker than silver on white.
                QVERIFY2(encreSombre.red() >= 0xBC && encreSombre.green() >= 0xBC && encreSombre.blue() >= 0xBC,
                         qPrintable(encreSombre.name()));
                QVERIFY(encreSombre.red() <= 0xC4);
            } else if (!choisi) {
                QVERIFY2(plusSombre < 3 * 0x60, qPrintable(encreSombre.name()));
            }
        }
    }
};

QTEST_MAIN(TestCouleurListBox)
#include "test_couleur_list_box.moc"
