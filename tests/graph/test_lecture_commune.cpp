// The two editors fed the same damaged files: they read them through the same
// functions, so one table says, for each file, what each window answers. Where
// the windows differ it is by their own rules (the diagram needs plane views;
// each names a missing mechanism in its own words), never by a file that one of
// them takes and the other cannot read.

#include "FixtureGraphe.h"
#include "diagram/SchemaCinematique.h"
#include "graph/GrapheDesLiaisons.h"
#include "platform/TSpeedButton.h"

#include <QAction>
#include <QMenu>

using namespace fixture;

namespace {

const QString SchemaAccepte = QStringLiteral("(ouvert)");

QString manquantGraphe(const QString &nom)
{
    return QStringLiteral("Le fichier \"") + nom +
           QStringLiteral("\" est manquant.\r\rImpossible d'ouvrir le graphe des liaisons de ce mécanisme.");
}

const QString pasInstalle = QStringLiteral("Le mécanisme de l'exercice n'est pas installé.");
const QString introuvable = QStringLiteral("Impossible d'ouvrir le fichier \"%1\".");
const QString extension = QStringLiteral("Vous avez ouvert un fichier qui n'a pas l'extension attendue.");
const QString interdit = QStringLiteral("Vous n'avez pas accès à cet exercice de ce mécanisme.");

// A graph file's text: classes 1..nbrCe coloured (the first the bâti), joints as
// "ce1 ce2 type view rotation".
QString texteGraphe(const QString &mecanisme, int nbrCe, const QStringList &liaisons, int nbrLiaison = -1)
{
    QString t = QStringLiteral("[MECANISME]\r\nMecanisme=%1\r\nNbrCe=%2\r\nNbrLiaison=%3\r\n")
                    .arg(mecanisme)
                    .arg(nbrCe)
                    .arg(nbrLiaison < 0 ? liaisons.size() : nbrLiaison);
    const char *couleurs[] = {"",          "clRed",  "clLime",   "clBlue", "clYellow",
                              "clFuchsia", "clAqua", "clMaroon", "clNavy", "clOlive"};
    for (int i = 1; i <= qBound(0, nbrCe, 9); ++i)
        t += QStringLiteral("[Ce%1]\r\nCouleur=%2\r\nBati=%3\r\nLeft=%4\r\nTop=10\r\nInformation=\r\n")
                 .arg(i)
                 .arg(QLatin1String(couleurs[i]))
                 .arg(i == 1 ? 1 : 0)
                 .arg(10 + 130 * (i - 1));
    for (int j = 0; j < liaisons.size(); ++j) {
        const QStringList v = liaisons[j].split(QLatin1Char(' '));
        t += QStringLiteral("[Liaison%1]\r\nCe1=%2\r\nCe2=%3\r\nLiaison3D=%4\r\nLiaison2D=%5\r\nInclineaison=%6\r\n")
                 .arg(j + 1)
                 .arg(v[0], v[1], v[2], v[3], v[4]);
    }
    return t;
}

} // namespace

class TestLectureCommune : public QObject
{
    Q_OBJECT
    QTemporaryDir racine; // holds the program folder "prog/" and, beside it, "dehors/"
    QString prog;
    QString dehors;

    // An exercise folder for both editors: `nbrCe` class pictures and the two
    // condition files.
    void exercice(const QString &mecanisme, int nbrCe)
    {
        const QString g = mecanisme + QStringLiteral("/graphe_des_liaisons/");
        ecrireTexte(g + QStringLiteral("condition.inf"),
                    QStringLiteral("[NOMBRE DE CLASSES D EQUIVALENCE]\r\nCombien=%1\r\n[IMPRIMER]\r\nVisible=1\r\n")
                        .arg(nbrCe));
        for (int i = 1; i <= nbrCe; ++i)
            ecrireImage(g + QStringLiteral("%1.bmp").arg(i), imageCe(100, 60));
        ecrireTexte(mecanisme + QStringLiteral("/schema_cinematique/condition.inf"),
                    QStringLiteral("[IMPRIMER]\r\nVisible=1\r\n[TRAME]\r\nType=0\r\n"));
    }

    void descripteur(const QString &nom, bool ouvert = true)
    {
        ecrireTexte(prog + nom, QStringLiteral("[EXERCICE]\r\nExo4=%1\r\nExo5=%1\r\n").arg(ouvert ? 1 : 0));
    }

    static void dossier(const QString &chemin) { QVERIFY(QDir().mkpath(chemin)); }

    std::unique_ptr<TFormGrapheDesLiaisons> fenetreGraphe()
    {
        auto f = std::make_unique<TFormGrapheDesLiaisons>(nullptr, prog);
        FormGrapheDesLiaisons = f.get();
        f->show();
        return f;
    }

    std::unique_ptr<TFormSchemaCinematique> fenetreSchema()
    {
        auto f = std::make_unique<TFormSchemaCinematique>(nullptr, prog);
        f->setWindowState(Qt::WindowNoState);
        f->resize(900, 600);
        f->show();
        return f;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(racine.isValid());
        isolerDossiersUtilisateur(racine.path() + QStringLiteral("/maison"));
        prog = racine.path() + QStringLiteral("/prog/");
        dehors = racine.path() + QStringLiteral("/dehors");
        support::ecrireCatalogue(prog, imageLiaison());
        ecrireImage(prog + QStringLiteral("ressource/SchemaCinematique/vide.bmp"), support::uni(20, 20, clWhite));

        // A mechanism both editors open.
        descripteur(QStringLiteral("Meca.sch"));
        exercice(prog + QStringLiteral("Meca"), 3);
        ecrireTexte(prog + QStringLiteral("Meca/schema_cinematique/correction.gdl"),
                    texteGraphe(QStringLiteral("Meca"), 3, {QStringLiteral("1 2 1 1 0")}));
        ecrireTexte(prog + QStringLiteral("ailleurs/avant.gdl"),
                    texteGraphe(QStringLiteral("Meca"), 2, {QStringLiteral("1 2 1 1 0")}));
        // A complete mechanism outside the program folder: a graph file may not reach it.
        exercice(dehors, 3);
        // Folders named like the files the windows look for.
        descripteur(QStringLiteral("Dossiers.sch"));
        dossier(prog + QStringLiteral("Dossiers/graphe_des_liaisons/condition.inf"));
        dossier(prog + QStringLiteral("Dossiers/schema_cinematique/correction.gdl"));
        descripteur(QStringLiteral("Trois.sch"));
        exercice(prog + QStringLiteral("Trois"), 2);
        ecrireTexte(prog + QStringLiteral("Trois/graphe_des_liaisons/condition.inf"),
                    QStringLiteral("[NOMBRE DE CLASSES D EQUIVALENCE]\r\nCombien=3\r\n"));
        dossier(prog + QStringLiteral("Trois/graphe_des_liaisons/3.bmp"));
        QVERIFY(QFile::remove(prog + QStringLiteral("Trois/schema_cinematique/condition.inf")));
        dossier(prog + QStringLiteral("Trois/schema_cinematique/condition.inf"));
        ecrireTexte(prog + QStringLiteral("Trois/schema_cinematique/correction.gdl"),
                    texteGraphe(QStringLiteral("Trois"), 2, {}));
        dossier(prog + QStringLiteral("S_dir.sch"));
        dossier(prog + QStringLiteral("ailleurs/dir.gdl"));
        descripteur(QStringLiteral("Ferme.sch"), false);
        descripteur(QStringLiteral("Meca.txt"));
    }
    void cleanup() { FormGrapheDesLiaisons = nullptr; }

    void fichiersDeGraphe_data();
    void fichiersDeGraphe();
    void descripteurs_data();
    void descripteurs();
};

void TestLectureCommune::fichiersDeGraphe_data()
{
    QTest::addColumn<QString>("nom");     // below "ailleurs/"
    QTest::addColumn<QString>("contenu"); // empty: the name is there already, or not at all
    QTest::addColumn<QString>("graphe");  // the graph window's message; empty: opened
    QTest::addColumn<QString>("schema");  // the diagram window's message; empty: opened
    QTest::addColumn<bool>("garde");      // both keep the graph shown before

    const QString refus = MessageGrapheRefuse();
    const QString deux = QStringLiteral("1 2 1 1 0");
    QTest::newRow("accepté") << "g.gdl" << texteGraphe("Meca", 3, {deux, "3 2 6 2 -45"}) << ""
                             << "" << false;
    QTest::newRow("extension en capitales") << "G.GDL" << texteGraphe("Meca", 3, {deux}) << ""
                                            << "" << false;
    QTest::newRow("absent") << "absent.gdl"
                            << "" << introuvable.arg("absent.gdl") << introuvable.arg("absent.gdl") << true;
    QTest::newRow("dossier nommé comme un graphe")
        << "dir.gdl"
        << "" << introuvable.arg("dir.gdl") << introuvable.arg("dir.gdl") << true;
    QTest::newRow("autre extension") << "g.ini" << texteGraphe("Meca", 3, {}) << extension << extension << true;
    QTest::newRow("dix classes") << "r.gdl" << texteGraphe("Meca", 10, {}) << refus << refus << false;
    QTest::newRow("classes négatives") << "r.gdl" << texteGraphe("Meca", -1, {}) << refus << refus << false;
    QTest::newRow("vingt et une liaisons") << "r.gdl" << texteGraphe("Meca", 3, {}, 21) << refus << refus << false;
    QTest::newRow("classe négative") << "r.gdl" << texteGraphe("Meca", 3, {"-1 2 1 1 0"}) << refus << refus << false;
    QTest::newRow("classe 10") << "r.gdl" << texteGraphe("Meca", 3, {"1 10 1 1 0"}) << refus << refus << false;
    QTest::newRow("type au-delà") << "r.gdl"
                                  << texteGraphe("Meca", 3, {QStringLiteral("1 2 %1 1 0").arg(NbrTypesLiaison)})
                                  << refus << refus << false;
    QTest::newRow("vue au-delà") << "r.gdl"
                                 << texteGraphe("Meca", 3, {QStringLiteral("1 2 1 %1 0").arg(NbrVuesLiaison)}) << refus
                                 << refus << false;
    // Each window's own rules: the graph holds only the classes it has, the
    // diagram's class table 9; the diagram needs every joint in a plane view.
    QTest::newRow("classe 3 d'un graphe de 2")
        << "r.gdl" << texteGraphe("Meca", 2, {"1 3 1 1 0"}) << refus << "" << false;
    QTest::newRow("liaison sans vue plane")
        << "r.gdl" << texteGraphe("Meca", 3, {"1 2 1 0 0"}) << ""
        << "Vous avez au moins une de vos liaisons non projectée dans le plan." << false;
    // A mechanism that is not installed, or a "Mecanisme" that is a path (even
    // to a complete mechanism outside the program folder): the same missing
    // mechanism, in each window's words.
    QTest::newRow("mécanisme absent") << "r.gdl" << texteGraphe("Absent", 3, {deux}) << manquantGraphe("1.bmp")
                                      << pasInstalle << false;
    QTest::newRow("mécanisme ../dehors") << "r.gdl" << texteGraphe("../dehors", 3, {deux}) << manquantGraphe("1.bmp")
                                         << pasInstalle << false;
    QTest::newRow("mécanisme absolu") << "r.gdl" << texteGraphe(dehors, 3, {deux}) << manquantGraphe("1.bmp")
                                      << pasInstalle << false;
    QTest::newRow("mécanisme /etc") << "r.gdl" << texteGraphe("/etc", 1, {}) << manquantGraphe("1.bmp") << pasInstalle
                                    << false;
    QTest::newRow("mécanisme ..\\dehors")
        << "r.gdl" << texteGraphe("..\\dehors", 3, {deux}) << manquantGraphe("1.bmp") << pasInstalle << false;
    QTest::newRow("mécanisme ..") << "r.gdl" << texteGraphe("..", 2, {}) << manquantGraphe("1.bmp") << pasInstalle
                                  << false;
    // Folders named like the exercise's files: missing files.
    QTest::newRow("3.bmp et condition.inf sont des dossiers")
        << "r.gdl" << texteGraphe("Trois", 3, {}) << manquantGraphe("3.bmp") << pasInstalle << false;
}

void TestLectureCommune::fichiersDeGraphe()
{
    QFETCH(QString, nom);
    QFETCH(QString, contenu);
    QFETCH(QString, graphe);
    QFETCH(QString, schema);
    QFETCH(bool, garde);
    const QString chemin = prog + QStringLiteral("ailleurs/") + nom;
    if (!contenu.isEmpty())
        ecrireTexte(chemin, contenu);

    {
        auto f = fenetreGraphe();
        f->OuvrirGDL(prog + QStringLiteral("ailleurs/avant.gdl"));
        QCOMPARE(f->NbrCe, 2);
        DialoguesScript script;
        f->OuvrirGDL(chemin);
        QCOMPARE(script.Textes(), graphe.isEmpty() ? QStringList() : QStringList{graphe});
        QVERIFY(!f->DossierExercice.contains(QStringLiteral("dehors")));
        if (garde) {
            QCOMPARE(f->NbrCe, 2);
            QVERIFY(f->TabCe[2].Image->isVisible());
        } else if (!graphe.isEmpty()) {
            for (int i = 1; i <= MaxCe; ++i)
                QVERIFY(f->TabCe[i].Image->isHidden());
            QCOMPARE(f->NbrLiaison, 0);
        } else {
            QVERIFY(f->TabCe[1].Image->isVisible());
        }
    }
    {
        auto f = fenetreSchema();
        f->OuvrirGDL(prog + QStringLiteral("ailleurs/avant.gdl"));
        QCOMPARE(f->NombreCe(), 2);
        DialoguesScript script;
        f->OuvrirGDL(chemin);
        QCOMPARE(script.Textes(), schema.isEmpty() ? QStringList() : QStringList{schema});
        QVERIFY(!f->DossierExerciceCourant().contains(QStringLiteral("dehors")));
        if (garde) {
            QCOMPARE(f->NombreCe(), 2);
            QVERIFY(!f->Ce(2).Bouton->isHidden());
        } else if (!schema.isEmpty()) {
            for (int i = 1; i <= MaxCe; ++i)
                QVERIFY(f->Ce(i).Bouton->isHidden());
            for (int i = 0; i <= MaxLiaison; ++i)
                QVERIFY(f->Liaison(i).Image->isHidden());
        } else {
            QVERIFY(!f->Ce(1).Bouton->isHidden());
            QVERIFY(!f->Liaison(1).Image->isHidden());
        }
    }
}

void TestLectureCommune::descripteurs_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("graphe");
    QTest::addColumn<QString>("schema");

    QTest::newRow("accepté") << "Meca.sch"
                             << ""
                             << "";
    QTest::newRow("absent") << "Absent.sch" << introuvable.arg("Absent.sch") << introuvable.arg("Absent.sch");
    QTest::newRow("dossier nommé comme un descripteur")
        << "S_dir.sch" << introuvable.arg("S_dir.sch") << introuvable.arg("S_dir.sch");
    QTest::newRow("autre extension") << "Meca.txt" << extension << extension;
    QTest::newRow("exercice fermé") << "Ferme.sch" << interdit << interdit;
    QTest::newRow("condition.inf et correction.gdl sont des dossiers")
        << "Dossiers.sch" << manquantGraphe("condition.inf")
        << "Le fichier \"correction.gdl\" est manquant.\r\rImpossible d'ouvrir le schéma cinématique de ce "
           "mécanisme.";
    QTest::newRow("3.bmp et condition.inf sont des dossiers") << "Trois.sch" << manquantGraphe("3.bmp") << pasInstalle;
}

void TestLectureCommune::descripteurs()
{
    QFETCH(QString, nom);
    QFETCH(QString, graphe);
    QFETCH(QString, schema);
    {
        auto f = fenetreGraphe();
        DialoguesScript script;
        f->OuvrirSCH(prog + nom);
        QCOMPARE(script.Textes(), graphe.isEmpty() ? QStringList() : QStringList{graphe});
        QCOMPARE(f->NbrCe, graphe.isEmpty() ? 3 : 0);
        if (graphe.isEmpty())
            QVERIFY(f->TabCe[3].Image->isVisible());
    }
    {
        auto f = fenetreSchema();
        DialoguesScript script;
        f->OuvrirSCH(prog + nom);
        QCOMPARE(script.Textes(), schema.isEmpty() ? QStringList() : QStringList{schema});
        if (schema.isEmpty())
            QCOMPARE(f->NombreCe(), 3);
    }
}

QTEST_MAIN(TestLectureCommune)
#include "test_lecture_commune.moc"
