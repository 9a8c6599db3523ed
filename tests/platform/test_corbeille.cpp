// The user's trash, as one account sees it; what another account can do to
// it is tested with the graph's hand-over, which uses it.

#include "platform/Corbeille.h"
#include "tests/support/SupportTests.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <sys/stat.h>

using support::ecrireTexte;

namespace {

// Every folder of the user that the tests could touch lies in here.
QTemporaryDir *racine = nullptr;

// Appends relatif to the temporary root, which has no trailing slash, so relatif starts with "/":
// r("/data") gives "<root>/data". main sets racine before any test runs.
QString r(const QString &relatif)
{
    return racine->path() + relatif;
}

// Runs a preparation in the shell, with R the test's folder.
bool preparer(const QString &script)
{
    // Copies the current environment and adds R, so scripts can write $R/data/Trash; the result of
    // support::ExecuterScript is returned to the caller's QVERIFY.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("R"), racine->path());
    return support::ExecuterScript(script, env);
}

// lstat reports the mode of a link itself rather than of its target. Masking with 07777 keeps the
// permission, setuid, setgid and sticky bits and drops the type bits, and a missing path gives 0,
// so checking for 0700 also fails when the trash is absent.
mode_t mode(const QString &chemin)
{
    struct stat st{};
    return ::lstat(QFile::encodeName(chemin).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

} // namespace

class TestCorbeille : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test and every data row. It removes both folders, so each case starts with
    // no trash, and restores XDG_DATA_HOME, which corbeille_qui_n_est_pas_a_soi_seul changes.
    void init()
    {
        QDir(r(QStringLiteral("/data"))).removeRecursively();
        QDir(r(QStringLiteral("/partage"))).removeRecursively();
        qputenv("XDG_DATA_HOME", r(QStringLiteral("/data")).toUtf8());
    }

    void envoyer_a_la_corbeille_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<bool>("dossier");
        QTest::newRow("fichier") << QStringLiteral("sauvegarde automatique.gdl") << false;
        QTest::newRow("dossier plein") << QStringLiteral("exercice") << true;
    }
    void envoyer_a_la_corbeille()
    {
        QFETCH(QString, nom);
        QFETCH(bool, dossier);
        // Neither the trash nor the data folder exists yet: both are made,
        // the trash for this user alone, and not a trash in "/".
        QTemporaryDir travail(r(QStringLiteral("/travail-XXXXXX")));
        const QString chemin = travail.filePath(nom);
        if (dossier)
            ecrireTexte(chemin + QStringLiteral("/sous/trame.bmp"), QStringLiteral("BM"));
        else
            ecrireTexte(chemin, QStringLiteral("[MECANISME]\r\n"));
        // The canonical path has to be taken before the move, because QFileInfo returns an empty
        // canonical path for a file that no longer exists.
        const QString ou = QFileInfo(chemin).canonicalFilePath();
        QVERIFY(EnvoyerALaCorbeille(chemin));
        QVERIFY(!QFileInfo::exists(chemin));
        const QString corbeille = r(QStringLiteral("/data/Trash"));
        // Exactly 0700: the trash is made for this user alone.
        QCOMPARE(mode(corbeille), mode_t(0700));
        const QString jete = corbeille + QStringLiteral("/files/") + nom;
        QVERIFY(QFileInfo::exists(dossier ? jete + QStringLiteral("/sous/trame.bmp") : jete));
        // Where it came from, for the file manager to restore it.
        QFile info(corbeille + QStringLiteral("/info/") + nom + QStringLiteral(".trashinfo"));
        QVERIFY(info.open(QIODevice::ReadOnly));
        // Path= is percent-encoded, so the space in "sauvegarde automatique.gdl" is stored as %20;
        // decoding lets it be compared with the plain path.
        const QString texte = QUrl::fromPercentEncoding(info.readAll());
        // The header, Path and DeletionDate must come in this order; the date's value is not
        // checked.
        QVERIFY(texte.startsWith(QStringLiteral("[Trash Info]\nPath=") + ou +
                                 QStringLiteral("\nDeletionDate=")));
    }

    void deux_fichiers_du_meme_nom()
    {
        QTemporaryDir travail(r(QStringLiteral("/travail-XXXXXX")));
        const QString chemin = travail.filePath(QStringLiteral("sauvegarde automatique.gdl"));
        ecrireTexte(chemin, QStringLiteral("premier"));
        QVERIFY(EnvoyerALaCorbeille(chemin));
        ecrireTexte(chemin, QStringLiteral("second"));
        QVERIFY(EnvoyerALaCorbeille(chemin));
        const QString fichiers = r(QStringLiteral("/data/Trash/files/"));
        QFile premier(fichiers + QStringLiteral("sauvegarde automatique.gdl"));
        // The first file keeps its name, and the second, with the same name, gets ".2" in the
        // files folder and in its .trashinfo name.
        QFile second(fichiers + QStringLiteral("sauvegarde automatique.gdl.2"));
        QVERIFY(premier.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
        QCOMPARE(premier.readAll(), QByteArray("premier"));
        QCOMPARE(second.readAll(), QByteArray("second"));
        QVERIFY(QFileInfo::exists(r(QStringLiteral("/data/Trash/info/sauvegarde automatique.gdl.2.trashinfo"))));
    }

    // A trash that others can read or change, or reach through a link of
    // theirs, is never used: the file stays where it is.
    void corbeille_qui_n_est_pas_a_soi_seul_data()
    {
        QTest::addColumn<QString>("donnees"); // XDG_DATA_HOME below the test's folder
        QTest::addColumn<QString>("preparation");
        // Each row makes the trash, or the folder it would be made in, reachable by others: open
        // to all, readable by all, a files subfolder open to all, or a link to a shared 777
        // folder.
        QTest::newRow("corbeille ouverte à tous")
            << "/data" << "mkdir -p -m 777 $R/data/Trash; chmod 777 $R/data/Trash";
        QTest::newRow("corbeille lisible par tous") << "/data" << "mkdir -p $R/data/Trash; chmod 755 $R/data/Trash";
        QTest::newRow("fichiers de la corbeille ouverts à tous")
            << "/data" << "mkdir -p -m 700 $R/data/Trash; mkdir -m 777 $R/data/Trash/files";
        QTest::newRow("corbeille lien vers un dossier ouvert")
            << "/data" << "mkdir -p $R/data $R/partage/Trash; chmod 777 $R/partage/Trash; "
                          "ln -s $R/partage/Trash $R/data/Trash";
        // In these two rows no trash exists yet; it would have to be made below $R/partage, which
        // anyone can write into, with the sticky bit in the second row.
        QTest::newRow("données dans un dossier partagé") << "/partage/data" << "mkdir -m 777 $R/partage";
        QTest::newRow("données dans un dossier partagé collant") << "/partage/data" << "mkdir -m 1777 $R/partage";
    }
    void corbeille_qui_n_est_pas_a_soi_seul()
    {
        QFETCH(QString, donnees);
        QFETCH(QString, preparation);
        // Set after init, so the next row starts again from "/data".
        qputenv("XDG_DATA_HOME", r(donnees).toUtf8());
        QVERIFY(preparer(preparation));
        QTemporaryDir travail(r(QStringLiteral("/travail-XXXXXX")));
        const QString chemin = travail.filePath(QStringLiteral("sauvegarde automatique.gdl"));
        ecrireTexte(chemin, QStringLiteral("[MECANISME]\r\n"));
        // The refusal must leave the file in place, with no info entry and no copy in files.
        QVERIFY(!EnvoyerALaCorbeille(chemin));
        QVERIFY(QFileInfo(chemin).isFile());
        QVERIFY(!QFileInfo::exists(r(donnees) + QStringLiteral("/Trash/info/sauvegarde automatique.gdl.trashinfo")));
        QVERIFY(!QFileInfo::exists(r(donnees) + QStringLiteral("/Trash/files/sauvegarde automatique.gdl")));
    }

    void un_chemin_absent_donne_faux()
    {
        // A path that does not exist and an empty path both give false.
        QVERIFY(!EnvoyerALaCorbeille(r(QStringLiteral("/rien/du/tout.gdl"))));
        QVERIFY(!EnvoyerALaCorbeille(QString()));
    }

    // A link goes to the trash as a link: what it points to stays.
    void un_lien_va_a_la_corbeille_comme_lien()
    {
        QTemporaryDir travail(r(QStringLiteral("/travail-XXXXXX")));
        ecrireTexte(r(QStringLiteral("/precieux.txt")), QStringLiteral("précieux"));
        const QString lien = travail.filePath(QStringLiteral("sauvegarde automatique.gdl"));
        QVERIFY(QFile::link(r(QStringLiteral("/precieux.txt")), lien));
        QVERIFY(EnvoyerALaCorbeille(lien));
        // The trash holds the link itself, and the file it pointed to stays in place.
        QVERIFY(QFileInfo(r(QStringLiteral("/data/Trash/files/sauvegarde automatique.gdl"))).isSymLink());
        QVERIFY(QFileInfo(r(QStringLiteral("/precieux.txt"))).isFile());
    }
};

int main(int argc, char **argv)
{
    // racine points at a local of main; it stays valid because all tests run inside qExec, before
    // main returns.
    QTemporaryDir dossier;
    racine = &dossier;
    // HOME is moved into the temporary folder and created there, so nothing done under HOME leaves
    // that folder.
    qputenv("HOME", dossier.filePath(QStringLiteral("home")).toUtf8());
    QDir().mkpath(dossier.filePath(QStringLiteral("home")));
    QCoreApplication app(argc, argv);
    TestCorbeille test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_corbeille.moc"
