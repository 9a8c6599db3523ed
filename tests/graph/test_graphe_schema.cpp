// The hand-over of the graph to the kinematic-diagram window.

#include "OutilsFenetre.h"

#include "diagram/SchemaCinematique.h"
#include "platform/ErreurPlateforme.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QStandardPaths>
#include <QTimer>

using namespace fixture;
using namespace outils;

class TestGrapheSchema : public QObject
{
    Q_OBJECT
    QTemporaryDir maison;
    Installation inst;

    QString fichierTransfert() const
    {
        return inst.prog() + QStringLiteral("Meca/graphe_des_liaisons/sauvegarde automatique.gdl");
    }

    int dansLaCorbeille() const
    {
        int n = 0;
        QDirIterator it(maison.path() + QStringLiteral("/data/Trash/files"));
        while (it.hasNext())
            if (it.next().contains(QStringLiteral("sauvegarde automatique")))
                ++n;
        return n;
    }

    // Every file and folder of the installation, with its size and time.
    QStringList inventaire() const
    {
        QStringList liste;
        QDirIterator it(inst.prog(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo i(it.next());
            liste << i.filePath() + QLatin1Char(' ') + QString::number(i.size()) + QLatin1Char(' ') +
                         QString::number(i.lastModified().toMSecsSinceEpoch());
        }
        liste.sort();
        return liste;
    }

private slots:
    void initTestCase()
    {
        isolerDossiersUtilisateur(maison.path());
        inst.complete();
        ecrireImage(inst.prog() + QStringLiteral("ressource/SchemaCinematique/vide.bmp"), imageCe(16, 16));
        for (const char *m : {"Meca", "sansmecanisme"})
            ecrireTexte(inst.prog() + QLatin1String(m) + QStringLiteral("/schema_cinematique/condition.inf"),
                        QStringLiteral("[TRAME]\r\nType=0\r\n"));
    }
    void cleanup() { FormGrapheDesLiaisons = nullptr; }
    void transmis();
    void erreurDuSchema();
    void installationEnLectureSeule_data();
    void installationEnLectureSeule();
};

void TestGrapheSchema::transmis()
{
    auto f = fenetre(inst);
    f->OuvrirSCH(inst.prog() + QStringLiteral("Meca.sch"));
    colorerTout(*f);
    creerLiaison(*f, 1, 2, 1, 1);
    creerLiaison(*f, 1, 3, 6, 2);
    f->BoutonBati->click();
    cliquer(f->TabCe[1].Image);

    // While the diagram window is shown it holds the graph, and the hand-over
    // file is in the exercise folder.
    bool vu = false;
    QTimer::singleShot(0, this, [&] {
        QVERIFY(FormSchemaCinematique);
        QVERIFY(FormSchemaCinematique->isVisible());
        QVERIFY(FormSchemaCinematique->parent() == f.get());
        QVERIFY(QFileInfo::exists(fichierTransfert()));
        QCOMPARE(FormSchemaCinematique->NombreCe(), 3);
        QCOMPARE(FormSchemaCinematique->NombreLiaisons(), 2);
        QCOMPARE(FormSchemaCinematique->Liaison(2).Ce1, 3);
        QCOMPARE(FormSchemaCinematique->Liaison(2).Liaison3D, 6);
        QCOMPARE(FormSchemaCinematique->DossierExerciceCourant(),
                 inst.prog() + QStringLiteral("Meca/schema_cinematique/"));
        vu = true;
        FormSchemaCinematique->MenuFermerClick();
    });
    DialoguesScript script;
    f->MenuSchemaClick();
    QVERIFY(vu);
    QVERIFY(script.Journal().isEmpty());
    QVERIFY(!FormSchemaCinematique);
    // Gone from the exercise folder, into the trash; the graph window's graph unchanged.
    QVERIFY(!QFileInfo::exists(fichierTransfert()));
    QCOMPARE(dansLaCorbeille(), 1);
    QCOMPARE(f->NbrLiaison, 2);
    QVERIFY(f->TabCe[1].Bati);
    QCOMPARE(etat(*f), QStringLiteral("repos"));
}

void TestGrapheSchema::erreurDuSchema()
{
    // The diagram window cannot be made (its class-button glyph is missing):
    // the platform's error is reported, and the hand-over file does not stay.
    const QString glyphe = inst.prog() + QStringLiteral("ressource/SchemaCinematique/vide.bmp");
    QVERIFY(QFile::rename(glyphe, glyphe + QStringLiteral(".cache")));
    auto f = fenetre(inst);
    f->OuvrirSCH(inst.prog() + QStringLiteral("Meca.sch"));
    bool erreur = false;
    try {
        f->MenuSchemaClick();
    } catch (const ErreurPlateforme &e) {
        erreur = e.message().contains(QStringLiteral("vide.bmp"));
    }
    QVERIFY(QFile::rename(glyphe + QStringLiteral(".cache"), glyphe));
    QVERIFY(erreur);
    QVERIFY(!QFileInfo::exists(fichierTransfert()));
    QVERIFY(!FormSchemaCinematique);
    QCOMPARE(f->NbrCe, 3);
}

void TestGrapheSchema::installationEnLectureSeule_data()
{
    QTest::addColumn<QString>("mecanisme"); // empty: "Schéma cinématique sans mécanisme"
    QTest::addColumn<int>("nbrCe");
    QTest::newRow("graphe d'un mécanisme") << "Meca" << 3;
    QTest::newRow("sans mécanisme") << "" << 4;
}

void TestGrapheSchema::installationEnLectureSeule()
{
    QFETCH(QString, mecanisme);
    QFETCH(int, nbrCe);
    // The installation as the Debian package lays it out: nothing in it can be
    // written by the pupil's account.
    const auto lectureSeule = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                              QFile::ReadOther | QFile::ExeOther;
    QStringList dossiers;
    QDirIterator it(inst.prog(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        dossiers << it.next();
    dossiers << inst.prog();
    struct Retour
    {
        QStringList dossiers;
        ~Retour()
        {
            for (const QString &d : dossiers)
                QFile::setPermissions(d, QFile::permissions(d) | QFile::WriteOwner);
        }
    } retour{dossiers};
    for (const QString &d : dossiers)
        QVERIFY(QFile::setPermissions(d, lectureSeule));
    const QString exercice = inst.prog() + (mecanisme.isEmpty() ? QStringLiteral("sansmecanisme") : mecanisme) +
                             QStringLiteral("/graphe_des_liaisons/");
    if (QFileInfo(exercice).isWritable())
        QSKIP("This account writes into read-only folders (root): graph_test_graphe_schema_eleve runs this "
              "test as an unprivileged account.");

    auto f = fenetre(inst);
    DialoguesScript script;
    if (mecanisme.isEmpty()) {
        script.Texte(QString::number(nbrCe));
        f->MenuNouveau->trigger();
    } else {
        f->OuvrirSCH(inst.prog() + mecanisme + QStringLiteral(".sch"));
    }
    QCOMPARE(f->NbrCe, nbrCe);
    colorerTout(*f);
    creerLiaison(*f, 1, 2, 1, 1);
    script.Vider();
    const QStringList avant = inventaire();
    const int corbeille = dansLaCorbeille();

    // This program's own folder, in the user's cache folder.
    const QString propre = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                           QStringLiteral("/processus-") + QString::number(QCoreApplication::applicationPid()) +
                           QLatin1Char('/');
    bool vu = false;
    QTimer::singleShot(0, this, [&] {
        QVERIFY(FormSchemaCinematique);
        QVERIFY(FormSchemaCinematique->isVisible());
        // The diagram holds the graph and takes its exercise folder from the
        // graph's mechanism, wherever the file lay.
        QCOMPARE(FormSchemaCinematique->NombreCe(), nbrCe);
        QCOMPARE(FormSchemaCinematique->NombreLiaisons(), 1);
        QCOMPARE(FormSchemaCinematique->DossierExerciceCourant(),
                 inst.prog() + (mecanisme.isEmpty() ? QStringLiteral("sansmecanisme") : mecanisme) +
                     QStringLiteral("/schema_cinematique/"));
        QVERIFY(QFileInfo(propre + QStringLiteral("sauvegarde automatique.gdl")).isFile());
        QVERIFY(!QFileInfo::exists(exercice + QStringLiteral("sauvegarde automatique.gdl")));
        vu = true;
        FormSchemaCinematique->MenuFermerClick();
    });
    f->MenuSchemaClick();
    QVERIFY(vu);
    // No message: the hand-over worked.
    QVERIFY2(script.Journal().isEmpty(), qPrintable(script.Textes().join(QLatin1Char('|'))));
    QVERIFY(!FormSchemaCinematique);
    // The file went to the trash, its folder is gone, and nothing of the
    // installation changed.
    QCOMPARE(dansLaCorbeille(), corbeille + 1);
    QVERIFY(!QFileInfo::exists(propre));
    QCOMPARE(inventaire(), avant);
}

QTEST_MAIN(TestGrapheSchema)
#include "test_graphe_schema.moc"
