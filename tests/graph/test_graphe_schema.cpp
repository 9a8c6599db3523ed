// The hand-over of the graph to the kinematic-diagram window.

#include "OutilsFenetre.h"

#include "diagram/SchemaCinematique.h"
#include "platform/ErreurPlateforme.h"

#include <QDirIterator>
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

    bool dansLaCorbeille() const
    {
        QDirIterator it(maison.path() + QStringLiteral("/data/Trash/files"));
        while (it.hasNext())
            if (it.next().contains(QStringLiteral("sauvegarde automatique")))
                return true;
        return false;
    }

private slots:
    void initTestCase()
    {
        isolerDossiersUtilisateur(maison.path());
        inst.complete();
        ecrireImage(inst.prog() + QStringLiteral("ressource/SchemaCinematique/vide.bmp"), imageCe(16, 16));
        ecrireTexte(inst.prog() + QStringLiteral("Meca/schema_cinematique/condition.inf"),
                    QStringLiteral("[TRAME]\r\nType=0\r\n"));
    }
    void cleanup() { FormGrapheDesLiaisons = nullptr; }
    void transmis();
    void erreurDuSchema();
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
    QVERIFY(dansLaCorbeille());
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

QTEST_MAIN(TestGrapheSchema)
#include "test_graphe_schema.moc"
