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
    QTemporaryDir dossier;  // the installation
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
        QVERIFY(QDir().mkpath(d + QStringLiteral("aide.htm..")));
        ecrire(QStringLiteral("tab\t.inf"), "[TRAME]\r\n");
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
    // installation: it counts only where it really leads to a file inside, and
    // then as that file's real path, which is what is read or handed on.
    void cheminDuContenu_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("reel"); // the file found, below the installation; empty: none
        const QString dehors = QStringLiteral("../") + QFileInfo(ailleurs.path()).fileName();
        QTest::newRow("fichier") << "condition.inf"
                                 << "condition.inf";
        QTest::newRow("absent") << "absent.inf"
                                << "";
        QTest::newRow("dossier") << "sous/"
                                 << "";
        QTest::newRow("l'installation elle-même") << ""
                                                  << "";
        QTest::newRow(".") << "."
                           << "";
        QTest::newRow(".. qui remonte à l'installation") << "sous/.."
                                                         << "";
        QTest::newRow(".. resté dedans") << "sous/../condition.inf"
                                         << "condition.inf";
        QTest::newRow(".. qui sort") << "sous/../" + dehors + "/secret.inf"
                                     << "";
        QTest::newRow(".. qui sort vers un dossier") << dehors + "/dossier"
                                                     << "";
        QTest::newRow(".. jusqu'à la racine") << "sous/../../../../../../../../etc/passwd"
                                              << "";
        QTest::newRow("chemin absolu écrit dessous") << "/etc/passwd"
                                                     << "";
        QTest::newRow("lien qui sort") << "dehors.inf"
                                       << "";
        QTest::newRow("dans un dossier-lien qui sort") << "presentation/secret.inf"
                                                       << "";
        QTest::newRow("lien resté dedans : le fichier qu'il nomme") << "lien.inf"
                                                                    << "condition.inf";
        QTest::newRow("dans un dossier-lien resté dedans") << "sous_lien/plan.bmp"
                                                           << "sous/plan.bmp";
        QTest::newRow("adresse file:") << "file:///etc/passwd"
                                       << "";
        // The system reads the name up to the NUL, the desktop drops it: beside
        // a folder "aide.htm..", the text would lead to /etc/passwd.
        QTest::newRow("NUL puis .. qui sort")
            << QStringLiteral("aide.htm") + QChar(0) + QStringLiteral("../../../../../../../../etc/passwd") << "";
        QTest::newRow("NUL après un fichier présent") << QStringLiteral("condition.inf") + QChar(0) << "";
        QTest::newRow("tabulation dans un nom présent") << "tab\t.inf"
                                                        << "";
    }
    void cheminDuContenu()
    {
        QFETCH(QString, nom);
        QFETCH(QString, reel);
        const QString attendu = reel.isEmpty() ? QString() : QFileInfo(d + reel).canonicalFilePath();
        QVERIFY(reel.isEmpty() || !attendu.isEmpty());
        QCOMPARE(FichierDeLInstallation(d + nom, d), attendu);
        // A file outside, named as it is: not one of the installation.
        QVERIFY(FichierDeLInstallation(a + QStringLiteral("secret.inf"), d).isEmpty());
    }

    // An exercise folder belongs to the installation of its mechanism's
    // descriptor: the program folder, or the folder of a descriptor opened
    // from elsewhere.
    void fichierDeLExercice_data()
    {
        QTest::addColumn<QString>("exercice"); // "ailleurs:" for a folder outside the program folder
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("reel"); // below the program folder, or "ailleurs:"; empty: none
        QTest::newRow("fichier de l'exercice") << "sous/coloriage_p/"
                                               << "c.inf"
                                               << "sous/coloriage_p/c.inf";
        QTest::newRow("séparateur doublé") << "/sous//coloriage_p/"
                                           << "c.inf"
                                           << "sous/coloriage_p/c.inf";
        QTest::newRow(".. vers l'installation") << "sous/coloriage_p/"
                                                << "../../condition.inf"
                                                << "condition.inf";
        QTest::newRow(".. qui sort") << "sous/coloriage_p/"
                                     << "../../../" + QFileInfo(ailleurs.path()).fileName() + "/secret.inf"
                                     << "";
        QTest::newRow("exercice d'ailleurs") << "ailleurs:meca/coloriage_p/"
                                             << "c.inf"
                                             << "ailleurs:meca/coloriage_p/c.inf";
        QTest::newRow("d'ailleurs vers le dossier au-dessus") << "ailleurs:meca/coloriage_p/"
                                                              << "../../secret.inf"
                                                              << "ailleurs:secret.inf";
        QTest::newRow("pas d'exercice") << ""
                                        << "condition.inf"
                                        << "";
    }
    void fichierDeLExercice()
    {
        QFETCH(QString, exercice);
        QFETCH(QString, nom);
        QFETCH(QString, reel);
        QVERIFY(QDir().mkpath(d + QStringLiteral("sous/coloriage_p")));
        ecrire(QStringLiteral("sous/coloriage_p/c.inf"), {});
        QDir().mkpath(a + QStringLiteral("meca/coloriage_p"));
        QFile c(a + QStringLiteral("meca/coloriage_p/c.inf"));
        QVERIFY(c.open(QIODevice::WriteOnly));
        c.close();
        const QString dossierExercice = exercice.isEmpty() ? QString() : chemin(exercice);
        const QString attendu = reel.isEmpty() ? QString() : QFileInfo(chemin(reel)).canonicalFilePath();
        QCOMPARE(FichierDeLExercice(dossierExercice, nom), attendu);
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
        QTest::newRow("graphe ailleurs par un lien qui sort")
            << "ailleurs:vers_ailleurs.gdl"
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
