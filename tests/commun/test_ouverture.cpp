// The checks every window makes before it reads a file: a file is there (a
// folder named like it is not), its extension, a descriptor's exercise key.

#include "commun/FichierExiste.h"
#include "commun/MessagesOuverture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestOuverture : public QObject
{
    Q_OBJECT
    QTemporaryDir dossier;
    QString d;

    void ecrire(const QString &nom, const QByteArray &contenu)
    {
        QFile f(d + nom);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dossier.isValid());
        d = dossier.path() + QLatin1Char('/');
        ecrire(QStringLiteral("condition.inf"), "[TRAME]\r\nType=2\r\n");
        ecrire(QStringLiteral("vide.gdl"), "");
        ecrire(QStringLiteral("Etau.sch"), "[EXERCICE]\r\nExo4=1\r\nExo5=0\r\n");
        ecrire(QStringLiteral("ETAU.SCH"), "[exercice]\r\nexo4=$1\r\n");
        ecrire(QStringLiteral("Etau.txt"), "[EXERCICE]\r\nExo4=1\r\n");
        QVERIFY(QDir().mkpath(d + QStringLiteral("3.bmp")));
        QVERIFY(QDir().mkpath(d + QStringLiteral("S_dir.sch")));
        QVERIFY(QDir().mkpath(d + QStringLiteral("dir.gdl")));
        QVERIFY(QFile::link(d + QStringLiteral("condition.inf"), d + QStringLiteral("lien.inf")));
        QVERIFY(QFile::link(d + QStringLiteral("3.bmp"), d + QStringLiteral("lien.bmp")));
        QVERIFY(QFile::link(d + QStringLiteral("absent"), d + QStringLiteral("casse.inf")));
    }

    void fichierExiste_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<bool>("existe");
        QTest::newRow("fichier") << "condition.inf" << true;
        QTest::newRow("fichier vide") << "vide.gdl" << true;
        QTest::newRow("dossier nommé comme un fichier") << "3.bmp" << false;
        QTest::newRow("dossier avec sa barre") << "3.bmp/" << false;
        QTest::newRow("absent") << "absent.inf" << false;
        QTest::newRow("lien vers un fichier") << "lien.inf" << true;
        QTest::newRow("lien vers un dossier") << "lien.bmp" << false;
        QTest::newRow("lien cassé") << "casse.inf" << false;
    }
    void fichierExiste()
    {
        QFETCH(QString, nom);
        QTEST(FichierExiste(d + nom), "existe");
    }
    void cheminVide()
    {
        // Not the current folder, nor anything in it.
        QVERIFY(!FichierExiste(QString()));
    }

    void refus_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("cleExo");  // empty: a graph file, checked for ".gdl"
        QTest::addColumn<QString>("message"); // empty: accepted
        const QString interdit = QStringLiteral("Vous n'avez pas accès à cet exercice de ce mécanisme.");
        const QString extension = QStringLiteral("Vous avez ouvert un fichier qui n'a pas l'extension attendue.");
        QTest::newRow("graphe") << "vide.gdl"
                                << ""
                                << "";
        QTest::newRow("graphe absent") << "absent.gdl"
                                       << ""
                                       << "Impossible d'ouvrir le fichier \"absent.gdl\".";
        QTest::newRow("dossier .gdl") << "dir.gdl"
                                      << ""
                                      << "Impossible d'ouvrir le fichier \"dir.gdl\".";
        QTest::newRow("graphe mal nommé") << "condition.inf"
                                          << "" << extension;
        QTest::newRow("descripteur ouvert") << "Etau.sch"
                                            << "Exo4"
                                            << "";
        QTest::newRow("descripteur en capitales") << "ETAU.SCH"
                                                  << "Exo4"
                                                  << "";
        QTest::newRow("exercice fermé") << "Etau.sch"
                                        << "Exo5" << interdit;
        QTest::newRow("clé absente") << "Etau.sch"
                                     << "Exo1" << interdit;
        QTest::newRow("dossier .sch") << "S_dir.sch"
                                      << "Exo4"
                                      << "Impossible d'ouvrir le fichier \"S_dir.sch\".";
        QTest::newRow("descripteur mal nommé") << "Etau.txt"
                                               << "Exo4" << extension;
        QTest::newRow("descripteur absent, mal nommé") << "Absent.txt"
                                                       << "Exo4"
                                                       << "Impossible d'ouvrir le fichier \"Absent.txt\".";
    }
    void refus()
    {
        QFETCH(QString, nom);
        QFETCH(QString, cleExo);
        const QString message = cleExo.isEmpty() ? RefusFichier(d + nom, QStringLiteral(".gdl"))
                                                 : RefusDescripteur(d + nom, cleExo);
        QTEST(message, "message");
    }

    void dossierDuDescripteur_data()
    {
        QTest::addColumn<QString>("descripteur");
        QTest::addColumn<QString>("dossier");
        QTest::newRow("ordinaire") << "/k/Etau.sch"
                                   << "/k/Etau/graphe_des_liaisons/";
        QTest::newRow("capitales gardées") << "/k/VICE.SCH"
                                           << "/k/VICE/graphe_des_liaisons/";
        QTest::newRow("nom à points") << "/k/v1.2.sch"
                                      << "/k/v1.2/graphe_des_liaisons/";
    }
    void dossierDuDescripteur()
    {
        QFETCH(QString, descripteur);
        QTEST(DossierExerciceDuDescripteur(descripteur, QStringLiteral("graphe_des_liaisons")), "dossier");
    }
};

QTEST_APPLESS_MAIN(TestOuverture)
#include "test_ouverture.moc"
