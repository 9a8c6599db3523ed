// The checks every window makes before it reads a file: a file is there (a
// folder named like it is not), its extension, a descriptor's exercise key.

#include "commun/FichierExiste.h"
#include "commun/MessagesOuverture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestOuverture : public QObject
{
    Q_OBJECT
    QTemporaryDir dossier; // the installation
    QTemporaryDir ailleurs; // a folder outside it
    QString d, a;

    // A name of the table: below the installation, or "ailleurs:" and a name
    // below the folder outside it.
    QString chemin(const QString &nom) const
    {
        return nom.startsWith(QLatin1String("ailleurs:")) ? a + nom.mid(9) : d + nom;
    }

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
        QVERIFY(ailleurs.isValid());
        d = dossier.path() + QLatin1Char('/');
        a = ailleurs.path() + QLatin1Char('/');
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
        // Links that lead out of the installation, and some that stay in it.
        QVERIFY(QDir().mkpath(d + QStringLiteral("sous")));
        QVERIFY(QDir().mkpath(a + QStringLiteral("dossier")));
        ecrire(QStringLiteral("sous/plan.bmp"), "BM");
        QFile f(a + QStringLiteral("secret.inf"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[SECRET]\r\n");
        f.close();
        QVERIFY(QFile::link(QStringLiteral("/etc/passwd"), d + QStringLiteral("explication.htm")));
        QVERIFY(QFile::link(a + QStringLiteral("secret.inf"), d + QStringLiteral("dehors.inf")));
        QVERIFY(QFile::link(a + QStringLiteral("secret.inf"), d + QStringLiteral("dehors.gdl")));
        QVERIFY(QFile::link(a + QStringLiteral("dossier"), d + QStringLiteral("lien.inf.d")));
        QVERIFY(QFile::link(QStringLiteral("sous/../condition.inf"), d + QStringLiteral("relatif.inf")));
        QVERIFY(QFile::link(QStringLiteral("../../") + QFileInfo(ailleurs.path()).fileName() +
                                QStringLiteral("/secret.inf"),
                            d + QStringLiteral("sous/relatif_dehors.inf")));
        QVERIFY(QFile::link(a, d + QStringLiteral("presentation")));
        QVERIFY(QFile::link(d + QStringLiteral("sous"), d + QStringLiteral("sous_lien")));
        QVERIFY(QFile::link(d + QStringLiteral("condition.inf"), a + QStringLiteral("vers_dedans.inf")));
        QVERIFY(QFile::link(a + QStringLiteral("secret.inf"), a + QStringLiteral("vers_ailleurs.gdl")));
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
        QTest::newRow("lien vers /etc/passwd") << "explication.htm" << false;
        QTest::newRow("lien vers un fichier hors de l'installation") << "dehors.inf" << false;
        QTest::newRow("lien vers un dossier hors de l'installation") << "lien.inf.d" << false;
        QTest::newRow("lien relatif restant dedans") << "relatif.inf" << true;
        QTest::newRow("lien relatif qui en sort") << "sous/relatif_dehors.inf" << false;
        QTest::newRow("dans un dossier-lien qui en sort") << "presentation/secret.inf" << false;
        QTest::newRow("dans un dossier-lien resté dedans") << "sous_lien/plan.bmp" << true;
        // The pupil's own files, outside the installation.
        QTest::newRow("fichier ordinaire ailleurs") << "ailleurs:secret.inf" << true;
        QTest::newRow("lien d'ailleurs vers l'installation") << "ailleurs:vers_dedans.inf" << true;
        QTest::newRow("lien d'ailleurs vers ailleurs") << "ailleurs:vers_ailleurs.gdl" << false;
    }
    void fichierExiste()
    {
        QFETCH(QString, nom);
        QTEST(FichierExiste(chemin(nom), d), "existe");
    }
    void installationParUnAutreChemin()
    {
        // The same installation named through a link to it, or with a doubled
        // separator: the links inside it stay inside.
        QTemporaryDir autre;
        const QString vers = autre.path() + QStringLiteral("/installation");
        QVERIFY(QFile::link(dossier.path(), vers));
        QVERIFY(FichierExiste(vers + QStringLiteral("/relatif.inf"), vers + QLatin1Char('/')));
        QVERIFY(!FichierExiste(vers + QStringLiteral("/dehors.inf"), vers + QLatin1Char('/')));
        QVERIFY(FichierExiste(d + QStringLiteral("/lien.inf"), d + QStringLiteral("/")));
        QVERIFY(!FichierExiste(d + QStringLiteral("/explication.htm"), d + QStringLiteral("/")));
    }
    // A path built from what a content file says, written below the
    // installation: it counts only where it really leads inside.
    void cheminDuContenu_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<bool>("fichier"); // FichierDeLInstallation
        QTest::addColumn<bool>("present"); // DansLInstallation: a file or a folder
        const QString dehors = QStringLiteral("../") + QFileInfo(ailleurs.path()).fileName();
        QTest::newRow("fichier") << "condition.inf" << true << true;
        QTest::newRow("absent") << "absent.inf" << false << false;
        QTest::newRow("dossier") << "sous/" << false << true;
        QTest::newRow("l'installation elle-même") << "" << false << true;
        QTest::newRow(".. resté dedans") << "sous/../condition.inf" << true << true;
        QTest::newRow(".. qui sort") << "sous/../" + dehors + "/secret.inf" << false << false;
        QTest::newRow(".. qui sort vers un dossier") << dehors + "/dossier" << false << false;
        QTest::newRow(".. jusqu'à la racine") << "sous/../../../../../../../../etc/passwd" << false << false;
        QTest::newRow("chemin absolu écrit dessous") << "/etc/passwd" << false << false;
        QTest::newRow("lien qui sort") << "dehors.inf" << false << false;
        QTest::newRow("dans un dossier-lien qui sort") << "presentation/secret.inf" << false << false;
        QTest::newRow("lien resté dedans") << "lien.inf" << true << true;
        QTest::newRow("dans un dossier-lien resté dedans") << "sous_lien/plan.bmp" << true << true;
        QTest::newRow("adresse file:") << "file:///etc/passwd" << false << false;
    }
    void cheminDuContenu()
    {
        QFETCH(QString, nom);
        QTEST(FichierDeLInstallation(d + nom, d), "fichier");
        QTEST(DansLInstallation(d + nom, d), "present");
        // A file outside, named as it is: not one of the installation.
        QVERIFY(!FichierDeLInstallation(a + QStringLiteral("secret.inf"), d));
    }

    void cheminVide()
    {
        // Not the current folder, nor anything in it.
        QVERIFY(!FichierExiste(QString(), d));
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
        QTest::newRow("graphe par un lien qui sort") << "dehors.gdl"
                                                     << ""
                                                     << "Impossible d'ouvrir le fichier \"dehors.gdl\".";
        QTest::newRow("graphe ailleurs par un lien qui sort") << "ailleurs:vers_ailleurs.gdl"
                                                              << ""
                                                              << "Impossible d'ouvrir le fichier \"vers_ailleurs.gdl\".";
        QTest::newRow("descripteur absent, mal nommé") << "Absent.txt"
                                                       << "Exo4"
                                                       << "Impossible d'ouvrir le fichier \"Absent.txt\".";
    }
    void refus()
    {
        QFETCH(QString, nom);
        QFETCH(QString, cleExo);
        const QString message = cleExo.isEmpty() ? RefusFichier(chemin(nom), QStringLiteral(".gdl"), d)
                                                 : RefusDescripteur(chemin(nom), cleExo, d);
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
