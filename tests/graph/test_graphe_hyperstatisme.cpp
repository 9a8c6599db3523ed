// "Calculer l'hyperstatisme" in the graph window: refusals, the bâti warning,
// the two input boxes, the result message.

#include "OutilsFenetre.h"

using namespace fixture;
using namespace outils;

class TestGrapheHyperstatisme : public QObject
{
    Q_OBJECT
    QTemporaryDir maison;
    Installation inst;
    std::unique_ptr<TFormGrapheDesLiaisons> f;

    // A graph of the Meca exercise: joints "m n type view" (classes clicked m then n).
    void graphe(const QStringList &liaisons, const QList<int> &batis)
    {
        f = fenetre(inst);
        f->OuvrirSCH(inst.prog() + QStringLiteral("Meca.sch"));
        colorerTout(*f);
        for (const QString &l : liaisons) {
            const QStringList v = l.split(QLatin1Char(' '));
            creerLiaison(*f, v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt());
        }
        for (int b : batis)
            f->TabCe[b].Bati = true; // a graph file may hold several
    }

private slots:
    void initTestCase()
    {
        isolerDossiersUtilisateur(maison.path());
        inst.catalogue();
        inst.mecanisme(QStringLiteral("Meca"), {70, 70, 70, 70});
    }
    void cleanup()
    {
        f.reset();
        FormGrapheDesLiaisons = nullptr;
    }
    void messages_data();
    void messages();
};

void TestGrapheHyperstatisme::messages_data()
{
    QTest::addColumn<QStringList>("liaisons");
    QTest::addColumn<QList<int>>("batis");
    QTest::addColumn<QStringList>("reponses"); // answers typed; "(annuler)" cancels
    QTest::addColumn<QStringList>("textes");   // every dialog shown, in order

    const QString me = QStringLiteral("Combien y-a-t-il de mobilité externe ?");
    const QString mi = QStringLiteral("Combien y-a-t-il de mobilité interne ?");
    const QString sansBati = QStringLiteral(
        "Vous n'avez pas défini de bâti ou il n'y a pas de liaison avec le bati.\r\r"
        "Donc pour notre calcul de l'hyperstatisme, toutes les classes d'équivalences sont isolables.");

    QTest::newRow("aucune liaison") << QStringList{} << QList<int>{1} << QStringList{}
                                    << QStringList{"Il n'y a pas de liaison.\r\rOn ne peut pas calculer "
                                                   "l'hyperstatisme."};
    QTest::newRow("spatiale et plane") << QStringList{"2 1 1 0", "3 1 1 2"} << QList<int>{1} << QStringList{}
                                       << QStringList{"Vous avez des liaisons spatiales et planes.\r\r"
                                                      "On ne peut pas calculer l'hyperstatisme."};
    // Class 1 the bâti, joints 1-2 and 1-3 of spatial count 5, default answers.
    QTest::newRow("exemple") << QStringList{"2 1 1 0", "3 1 2 0"} << QList<int>{1}
                             << QStringList{"(annuler)", "(annuler)"}
                             << QStringList{me, mi,
                                            "Hyperstatisme spatiale :\rh = me + mi + is - 6*n\r\r"
                                            "me = 1\rmi = 0\ris = 10\rn = 2\r\rh = -1\r\r"
                                            "Le système est hypostatique. Oups..."};
    // A word in the first box: asked again with "1"; hexadecimal accepted.
    QTest::newRow("un mot") << QStringList{"2 1 1 0", "3 1 2 0"} << QList<int>{1} << QStringList{"deux", "$2", " -1"}
                            << QStringList{me, me, mi,
                                           "Hyperstatisme spatiale :\rh = me + mi + is - 6*n\r\r"
                                           "me = 2\rmi = -1\ris = 10\rn = 2\r\rh = -1\r\r"
                                           "Le système est hypostatique. Oups..."};
    // Plane, with the counts of each view: pivot Face 3, glissière Droite 3,
    // rotule Dessus 2: is = 8; n = 3.
    QTest::newRow("plane") << QStringList{"2 1 1 1", "3 1 2 2", "4 3 6 3"} << QList<int>{1} << QStringList{"1", "0"}
                           << QStringList{me, mi,
                                          "Hyperstatisme plane :\rh = me + mi + is - 3*n\r\r"
                                          "me = 1\rmi = 0\ris = 8\rn = 3\r\rh = 0\r\r"
                                          "Le système est isostatique."};
    // Two bâti classes in joints lower n by two.
    QTest::newRow("deux batis") << QStringList{"2 1 11 0", "3 2 11 0", "4 3 11 0"} << QList<int>{1, 4}
                                << QStringList{"0", "0"}
                                << QStringList{me, mi,
                                               "Hyperstatisme spatiale :\rh = me + mi + is - 6*n\r\r"
                                               "me = 0\rmi = 0\ris = 18\rn = 2\r\rh = 6\r\r"
                                               "Le système est hyperstatique d'ordre 6."};
    // The bâti is in no joint: the warning, then the computation goes on.
    QTest::newRow("bati isole") << QStringList{"2 1 10 0"} << QList<int>{4} << QStringList{"(annuler)", "(annuler)"}
                                << QStringList{sansBati, me, mi,
                                               "Hyperstatisme spatiale :\rh = me + mi + is - 6*n\r\r"
                                               "me = 1\rmi = 0\ris = 1\rn = 2\r\rh = -10\r\r"
                                               "Le système est hypostatique. Oups..."};
}

void TestGrapheHyperstatisme::messages()
{
    QFETCH(QStringList, liaisons);
    QFETCH(QList<int>, batis);
    QFETCH(QStringList, reponses);
    QFETCH(QStringList, textes);
    graphe(liaisons, batis);

    DialoguesScript script;
    for (const QString &r : reponses) {
        if (r == QLatin1String("(annuler)"))
            script.Annuler();
        else
            script.Texte(r);
    }
    f->BoutonHyperstatisme->click();
    QCOMPARE(script.Textes(), textes);
    QCOMPARE(script.ReponsesRestantes(), 0);
    // The boxes' captions and default answers.
    for (const DialoguesScript::Entree &e : script.Journal()) {
        if (e.genre != DialoguesScript::Saisie)
            continue;
        const bool externe = e.texte.contains(QStringLiteral("externe"));
        QCOMPARE(e.titre, externe ? QStringLiteral("Mobilité externe") : QStringLiteral("Mobilité interne"));
        QCOMPARE(e.defaut, externe ? QStringLiteral("1") : QStringLiteral("0"));
    }
    QCOMPARE(etat(*f), QStringLiteral("repos"));
}

QTEST_MAIN(TestGrapheHyperstatisme)
#include "test_graphe_hyperstatisme.moc"
