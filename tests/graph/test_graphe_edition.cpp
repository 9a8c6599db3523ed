// Joint editing in the graph window: the five states and their transitions,
// the pair rules of a class click, "Fermer", destroying, the bâti, "Aide".

#include "OutilsFenetre.h"

#include <QSlider>

using namespace fixture;
using namespace outils;

class TestGrapheEdition : public QObject
{
    Q_OBJECT
    QTemporaryDir maison;
    Installation inst;
    std::unique_ptr<TFormGrapheDesLiaisons> f;

    // A graph of 4 classes, coloured, with `liaisons` complete joints
    // (1-2, 1-3, 1-4, 2-3, 2-4, 3-4, then pairs never used again).
    void graphe(int liaisons)
    {
        f = fenetre(inst);
        f->OuvrirSCH(inst.prog() + QStringLiteral("Quatre.sch"));
        colorerTout(*f);
        const int paires[6][2] = {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};
        for (int k = 0; k < liaisons; ++k)
            creerLiaison(*f, paires[k][0], paires[k][1], 1 + k, 1);
    }

private slots:
    void initTestCase()
    {
        isolerDossiersUtilisateur(maison.path());
        inst.catalogue();
        inst.mecanisme(QStringLiteral("Quatre"), {70, 70, 70, 70});
        inst.sansMecanisme();
    }
    void cleanup()
    {
        f.reset();
        FormGrapheDesLiaisons = nullptr;
    }

    void transitions_data();
    void transitions();
    void vingtLiaisons();
    void choixDesClasses();
    void paireExistante();
    void fermer_data();
    void fermer();
    void typePuisVue();
    void rotation();
    void permuter();
    void detruireLaDeuxiemeDeQuatre();
    void bati();
    void aide();
};

// From a state reached by a few actions, one event, and the state it leads to.
void TestGrapheEdition::transitions_data()
{
    QTest::addColumn<int>("liaisons");  // complete joints made first
    QTest::addColumn<QString>("avant"); // actions that lead to the state "de"
    QTest::addColumn<QString>("de");
    QTest::addColumn<QString>("evenement");
    QTest::addColumn<QString>("vers");

    QTest::newRow("creer") << 0 << ""
                           << "repos"
                           << "creer"
                           << "edition 1";
    QTest::newRow("editer sans liaison") << 0 << ""
                                         << "repos"
                                         << "editer"
                                         << "repos";
    QTest::newRow("detruire sans liaison") << 0 << ""
                                           << "repos"
                                           << "detruire"
                                           << "repos";
    QTest::newRow("editer") << 2 << ""
                            << "repos"
                            << "editer"
                            << "choix edition";
    QTest::newRow("choisir a editer") << 2 << "editer"
                                      << "choix edition"
                                      << "symbole 2"
                                      << "edition 2";
    QTest::newRow("detruire") << 2 << ""
                              << "repos"
                              << "detruire"
                              << "choix destruction";
    QTest::newRow("choisir a detruire") << 2 << "detruire"
                                        << "choix destruction"
                                        << "symbole 1"
                                        << "repos";
    QTest::newRow("bati") << 1 << ""
                          << "repos"
                          << "bati"
                          << "choix bati";
    QTest::newRow("choisir le bati") << 1 << "bati"
                                     << "choix bati"
                                     << "classe 3"
                                     << "repos";
    QTest::newRow("classe en edition") << 0 << "creer"
                                       << "edition 1"
                                       << "classe 2"
                                       << "edition 1";
    QTest::newRow("type en edition") << 0 << "creer"
                                     << "edition 1"
                                     << "type 4"
                                     << "edition 1";
    QTest::newRow("permuter en edition") << 0 << "creer"
                                         << "edition 1"
                                         << "permuter"
                                         << "edition 1";
    QTest::newRow("fermer complete") << 0 << "creer classe 1 classe 2 type 4 vue 1"
                                     << "edition 1"
                                     << "fermer"
                                     << "repos";
    QTest::newRow("fermer incomplete") << 0 << "creer classe 1"
                                       << "edition 1"
                                       << "fermer"
                                       << "repos";
    QTest::newRow("nouveau en edition") << 1 << "editer symbole 1"
                                        << "edition 1"
                                        << "nouveau"
                                        << "repos";
    QTest::newRow("ouvrir en choix bati") << 1 << "bati"
                                          << "choix bati"
                                          << "ouvrir"
                                          << "repos";
    QTest::newRow("ouvrir en choix destruction") << 1 << "detruire"
                                                 << "choix destruction"
                                                 << "ouvrir"
                                                 << "repos";
}

void TestGrapheEdition::transitions()
{
    QFETCH(int, liaisons);
    QFETCH(QString, avant);
    QFETCH(QString, evenement);
    graphe(liaisons);

    DialoguesScript script;
    const auto faire = [&](const QString &actions) {
        const QStringList mots = actions.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (int k = 0; k < mots.size(); ++k) {
            const QString &m = mots[k];
            if (m == QLatin1String("creer"))
                f->BoutonCreer->click();
            else if (m == QLatin1String("editer"))
                f->BoutonEditer->click();
            else if (m == QLatin1String("detruire"))
                f->BoutonDetruire->click();
            else if (m == QLatin1String("bati"))
                f->BoutonBati->click();
            else if (m == QLatin1String("permuter"))
                f->BoutonPermuter->click();
            else if (m == QLatin1String("fermer"))
                f->BoutonFermer->click();
            else if (m == QLatin1String("classe"))
                cliquer(f->TabCe[mots[++k].toInt()].Image);
            else if (m == QLatin1String("symbole"))
                cliquer(f->TabLiaison[mots[++k].toInt()].Image);
            else if (m == QLatin1String("type"))
                cliquer(f->ImageLiaison3d[mots[++k].toInt()]);
            else if (m == QLatin1String("vue"))
                cliquer(f->ImageLiaison2D[mots[++k].toInt()]);
            else if (m == QLatin1String("nouveau")) {
                if (f->GrapheModifie())
                    script.Bouton(mrNo); // the changed graph is not saved
                script.Texte(QStringLiteral("3"));
                f->MenuNouveauClick();
            } else if (m == QLatin1String("ouvrir"))
                f->OuvrirSCH(inst.prog() + QStringLiteral("Quatre.sch"));
            else
                QFAIL(qPrintable(QStringLiteral("unknown action ") + m));
        }
    };
    faire(avant);
    QTEST(etat(*f), "de");
    faire(evenement);
    QTEST(etat(*f), "vers");
}

void TestGrapheEdition::vingtLiaisons()
{
    f = fenetre(inst);
    f->OuvrirSCH(inst.prog() + QStringLiteral("Quatre.sch"));
    f->NbrLiaison = 19;
    f->BoutonCreer->click();
    QCOMPARE(f->NbrLiaison, 20);
    QCOMPARE(etat(*f), QStringLiteral("edition 20"));
    f->LiaisonEdition();

    DialoguesScript script;
    f->BoutonCreer->click();
    QCOMPARE(script.Textes(), QStringList{QStringLiteral("On ne peut pas créer plus de 20 liaisons.")});
    QCOMPARE(f->NbrLiaison, 20);
    QCOMPARE(etat(*f), QStringLiteral("repos"));
}

void TestGrapheEdition::choixDesClasses()
{
    graphe(0);
    DialoguesScript script;
    f->BoutonCreer->click();
    cliquer(f->TabCe[3].Image);
    QCOMPARE(f->TabLiaison[1].Ce1, 3);
    QCOMPARE(f->TabLiaison[1].Ce2, 0);
    QCOMPARE(f->LabelCe1->text(), QStringLiteral("3"));
    QCOMPARE(f->LabelCe2->text(), QStringLiteral("0"));
    QCOMPARE(f->LabelCe2->palette().color(QPalette::WindowText), QColor(Qt::black));
    cliquer(f->TabCe[2].Image);
    QCOMPARE(f->TabLiaison[1].Ce1, 2);
    QCOMPARE(f->TabLiaison[1].Ce2, 3);
    QCOMPARE(f->LabelCe1->palette().color(QPalette::WindowText), versQColor(clLime));
    // The first or the second class again: nothing changes, nothing is said.
    cliquer(f->TabCe[2].Image);
    cliquer(f->TabCe[3].Image);
    QCOMPARE(f->TabLiaison[1].Ce1, 2);
    QCOMPARE(f->TabLiaison[1].Ce2, 3);
    QVERIFY(script.Journal().isEmpty());
}

void TestGrapheEdition::paireExistante()
{
    // Joints 1-2 twice over (a graph file can hold them), then a new joint
    // that tries the same pair: the message once for each joint that has it.
    graphe(1); // joint 1 is (2, 1)
    f->NbrLiaison = 2;
    f->TabLiaison[2].Ce1 = 1;
    f->TabLiaison[2].Ce2 = 2;
    f->TabLiaison[2].Liaison3D = 2;
    f->TabLiaison[2].Liaison2D = 1;
    DialoguesScript script;
    f->BoutonCreer->click();
    cliquer(f->TabCe[1].Image);
    cliquer(f->TabCe[2].Image);
    const QString texte = QStringLiteral("Une liaison existe déjà entre ces deux classes d'équivalence.\r\r"
                                         "Pour un schéma cinématique minimale, il est donc impossible de créer "
                                         "cette nouvelle liaison.");
    QCOMPARE(script.Textes(), (QStringList{texte, texte}));
    QCOMPARE(f->TabLiaison[3].Ce1, 1);
    QCOMPARE(f->TabLiaison[3].Ce2, 0);
}

void TestGrapheEdition::fermer_data()
{
    QTest::addColumn<QString>("choix"); // classes, type, view clicked
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("liaisons"); // NbrLiaison afterwards

    QTest::newRow("une classe") << "classe 1"
                                << "Votre liaison n'est pas correctement définie.\r"
                                   "La liaison va etre supprimée !"
                                << 0;
    QTest::newRow("sans type") << "classe 1 classe 2"
                               << "Votre liaison n'est pas correctement définie.\r"
                                  "La liaison va etre supprimée !"
                               << 0;
    QTest::newRow("sans vue") << "classe 1 classe 2 type 6"
                              << "Votre liaison n'est pas entièrement définie.\r"
                                 "La liaison devra être complétée !"
                              << 1;
    QTest::newRow("complete") << "classe 1 classe 2 type 6 vue 2"
                              << "" << 1;
}

void TestGrapheEdition::fermer()
{
    QFETCH(QString, choix);
    QFETCH(QString, message);
    graphe(0);
    f->BoutonCreer->click();
    const QStringList mots = choix.split(QLatin1Char(' '));
    for (int k = 0; k + 1 < mots.size(); k += 2) {
        const int n = mots[k + 1].toInt();
        if (mots[k] == QLatin1String("classe"))
            cliquer(f->TabCe[n].Image);
        else if (mots[k] == QLatin1String("type"))
            cliquer(f->ImageLiaison3d[n]);
        else
            cliquer(f->ImageLiaison2D[n]);
    }
    DialoguesScript script;
    f->BoutonFermer->click();
    if (message.isEmpty()) {
        QVERIFY(script.Journal().isEmpty());
    } else {
        QCOMPARE(script.Journal().size(), 1);
        QCOMPARE(script.Dernier().texte, message);
        QCOMPARE(script.Dernier().type, mtError);
        QCOMPARE(script.Dernier().boutons.size(), 1);
    }
    QTEST(f->NbrLiaison, "liaisons");
    QCOMPARE(etat(*f), QStringLiteral("repos"));
    QCOMPARE(f->TabLiaison[1].Image->isHidden(), f->NbrLiaison == 0);
    if (f->NbrLiaison == 1) {
        QCOMPARE(f->TabLiaison[1].Ce1, 2);
        QCOMPARE(f->TabLiaison[1].Liaison3D, 6);
    }
}

void TestGrapheEdition::typePuisVue()
{
    graphe(0);
    f->BoutonCreer->click();
    cliquer(f->TabCe[1].Image);
    cliquer(f->TabCe[2].Image);
    // No type yet: a view does nothing, no picture is opaque, the views are those of type 0.
    cliquer(f->ImageLiaison2D[2]);
    QCOMPARE(f->TabLiaison[1].Liaison2D, 0);
    for (int t = PremierTypeOffert; t <= MaxLiaison3D; ++t)
        QVERIFY(f->ImageLiaison3d[t]->Transparent());
    QVERIFY(f->TabLiaison[1].Image->isHidden());

    cliquer(f->ImageLiaison3d[4]);
    cliquer(f->ImageLiaison2D[2]);
    f->TrackBarInclineaison->setValue(45);
    QCOMPARE(f->TabLiaison[1].Inclineaison, 45);
    QCOMPARE(f->LabelInclineaison->text(), QStringLiteral("45°"));
    for (int t = PremierTypeOffert; t <= MaxLiaison3D; ++t)
        QCOMPARE(f->ImageLiaison3d[t]->Transparent(), t != 4);
    for (int v = 1; v <= MaxLiaison2D; ++v)
        QCOMPARE(f->ImageLiaison2D[v]->Transparent(), v != 2);
    QVERIFY(f->TabLiaison[1].Image->isVisible());

    // A type chosen again clears the view and the rotation.
    cliquer(f->ImageLiaison3d[7]);
    QCOMPARE(f->TabLiaison[1].Liaison3D, 7);
    QCOMPARE(f->TabLiaison[1].Liaison2D, 0);
    QCOMPARE(f->TabLiaison[1].Inclineaison, 0);
    QCOMPARE(f->LabelInclineaison->text(), QStringLiteral("0°"));
    for (int v = 1; v <= MaxLiaison2D; ++v)
        QVERIFY(f->ImageLiaison2D[v]->Transparent());
    // The panel's pictures show the classes' colours in place of the key colours.
    const QImage type1 = f->ImageLiaison3d[1]->Picture();
    QCOMPARE(type1.pixel(10, 30), qRgb(0, 255, 0)); // Ce1 = class 2, lime
    QCOMPARE(type1.pixel(50, 30), qRgb(255, 0, 0)); // Ce2 = class 1, red
}

void TestGrapheEdition::rotation()
{
    graphe(0);
    f->BoutonCreer->click();
    cliquer(f->TabCe[1].Image);
    cliquer(f->TabCe[2].Image);
    cliquer(f->ImageLiaison3d[1]);
    // Without plane view the rotation stays 0, the thumb where it was put.
    f->TrackBarInclineaison->setValue(30);
    QCOMPARE(f->TabLiaison[1].Inclineaison, 0);
    QCOMPARE(f->TrackBarInclineaison->value(), 30);
    QCOMPARE(f->LabelInclineaison->text(), QStringLiteral("0°"));
    const QImage droit = f->TabLiaison[1].Image->Picture();
    cliquer(f->ImageLiaison2D[1]);
    // Taking the joint shown sets the track bar back to its rotation, 0.
    QCOMPARE(f->TrackBarInclineaison->value(), 0);
    f->TrackBarInclineaison->setValue(90);
    QCOMPARE(f->TabLiaison[1].Inclineaison, 90);
    QVERIFY(f->TabLiaison[1].Image->Picture() != droit);
}

void TestGrapheEdition::permuter()
{
    graphe(1); // joint 1 is (2, 1)
    f->BoutonEditer->click();
    cliquer(f->TabLiaison[1].Image);
    QCOMPARE(f->TabLiaison[1].Image->Picture().pixel(10, 30), qRgb(0, 255, 0));
    QCOMPARE(f->TabLiaison[1].Image->Picture().pixel(50, 30), qRgb(255, 0, 0));
    f->BoutonPermuter->click();
    QCOMPARE(f->TabLiaison[1].Ce1, 1);
    QCOMPARE(f->TabLiaison[1].Ce2, 2);
    QCOMPARE(f->LabelCe1->text(), QStringLiteral("1"));
    // Both sides of the symbol swap their colours.
    QCOMPARE(f->TabLiaison[1].Image->Picture().pixel(10, 30), qRgb(255, 0, 0));
    QCOMPARE(f->TabLiaison[1].Image->Picture().pixel(50, 30), qRgb(0, 255, 0));
}

void TestGrapheEdition::detruireLaDeuxiemeDeQuatre()
{
    graphe(4); // joints (2,1) (3,1) (4,1) (3,2), types 1 to 4, view 1
    f->TabLiaison[3].Inclineaison = 30;
    f->LiaisonImageRotationDessiner(3);
    const QImage symbole3 = f->TabLiaison[3].Image->Picture();
    const QImage symbole4 = f->TabLiaison[4].Image->Picture();

    f->BoutonDetruire->click();
    QCOMPARE(etat(*f), QStringLiteral("choix destruction"));
    cliquer(f->TabLiaison[2].Image);

    QCOMPARE(etat(*f), QStringLiteral("repos"));
    QCOMPARE(f->NbrLiaison, 3);
    struct Attendu
    {
        int ce1, ce2, type, incl;
    };
    const Attendu attendus[3] = {{2, 1, 1, 0}, {4, 1, 3, 30}, {3, 2, 4, 0}};
    for (int a = 1; a <= 3; ++a) {
        QCOMPARE(f->TabLiaison[a].Ce1, attendus[a - 1].ce1);
        QCOMPARE(f->TabLiaison[a].Ce2, attendus[a - 1].ce2);
        QCOMPARE(f->TabLiaison[a].Liaison3D, attendus[a - 1].type);
        QCOMPARE(f->TabLiaison[a].Liaison2D, 1);
        QCOMPARE(f->TabLiaison[a].Inclineaison, attendus[a - 1].incl);
        QVERIFY(f->TabLiaison[a].Image->isVisible());
    }
    QCOMPARE(f->TabLiaison[2].Image->Picture(), symbole3);
    QCOMPARE(f->TabLiaison[3].Image->Picture(), symbole4);
    QVERIFY(f->TabLiaison[4].Image->isHidden());
    QCOMPARE(f->TabLiaison[4].Ce1, 0);
    QCOMPARE(f->TabLiaison[4].Liaison3D, 0);
    // The moved symbols stand at the middle of their links.
    for (int a = 1; a <= 3; ++a) {
        const TImage *p1 = f->TabCe[f->TabLiaison[a].Ce1].Image;
        const TImage *p2 = f->TabCe[f->TabLiaison[a].Ce2].Image;
        const QPoint centre = f->TabLiaison[a].Image->geometry().center();
        QVERIFY(qAbs(centre.x() - (p1->geometry().center().x() + p2->geometry().center().x()) / 2) <= 1);
    }
}

void TestGrapheEdition::bati()
{
    graphe(1);
    cliquer(f->TabCe[2].Image); // idle: nothing
    f->BoutonBati->click();
    cliquer(f->TabCe[2].Image);
    QVERIFY(f->TabCe[2].Bati);
    QCOMPARE(f->TabCe[2].Image->Picture().pixel(70 - 25 + 12, 60 - 21 + 5), qRgb(0, 0, 0));
    // Pressing "Définir bâti" takes the mark away at once.
    f->BoutonBati->click();
    QVERIFY(!f->TabCe[2].Bati);
    QCOMPARE(f->TabCe[2].Image->Picture().pixel(70 - 25 + 12, 60 - 21 + 5), qRgb(200, 200, 200));
    cliquer(f->TabCe[4].Image);
    QVERIFY(f->TabCe[4].Bati);
    int batis = 0;
    for (int i = 1; i <= 4; ++i)
        batis += f->TabCe[i].Bati ? 1 : 0;
    QCOMPARE(batis, 1);

    // With no class on show the buttons go off and nothing can be clicked.
    auto vide = fenetre(inst);
    vide->BoutonBati->click();
    QVERIFY(boutonsInactifs(*vide));
    for (int i = 1; i <= 9; ++i)
        QVERIFY(vide->ClicCe(i) == nullptr);
    QVERIFY(vide->PanelLiaison->isHidden());
}

void TestGrapheEdition::aide()
{
    // Without Jointara nothing is said and the editing goes on.
    graphe(0);
    f->BoutonCreer->click();
    {
        DialoguesScript script;
        f->BoutonAide->click();
        QVERIFY(script.Journal().isEmpty());
        QCOMPARE(etat(*f), QStringLiteral("edition 1"));
    }

    // With it, it starts, by its path below the program folder.
    const QString marque = inst.prog() + QStringLiteral("jointara_demarre");
    ecrireTexte(inst.prog() + QStringLiteral("Jointara/Jointara"),
                QStringLiteral("#!/bin/sh\ntouch \"%1\"\n").arg(marque));
    QFile::setPermissions(inst.prog() + QStringLiteral("Jointara/Jointara"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    f->BoutonAide->click();
    QTRY_VERIFY(QFileInfo::exists(marque));
    QFile::remove(inst.prog() + QStringLiteral("Jointara/Jointara"));
}

QTEST_MAIN(TestGrapheEdition)
#include "test_graphe_edition.moc"
