/*
 * Runs the desktop-shell helpers inside a throwaway home. main points HOME and the XDG folders
 * into a temporary directory before QApplication exists, so the user's folders resolve there.
 * OuvrirDocument receives files, links, folders, relative paths and web addresses while a
 * BureauTemoin is alive, and the bureau's adresses list is compared with each row's expectation,
 * where an empty expectation means nothing was handed. DemarrerProgramme starts a small shell
 * script that records its working directory, and must return false for a path that does not exist.
 */
#include "platform/Shell.h"
#include "tests/support/BureauTemoin.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <cstdio>

namespace {

// Every folder of the user that the tests could touch lies in here.
QTemporaryDir *racine = nullptr;

// Parent folders are created first so nested paths can be written. A failed open writes nothing,
// and the later comparison is the check that then fails.
void ecrire(const QString &chemin, const QByteArray &contenu)
{
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    if (f.open(QIODevice::WriteOnly))
        f.write(contenu);
}

} // namespace

class TestShell : public QObject
{
    Q_OBJECT
private slots:
    void les_dossiers_de_l_utilisateur_sont_ceux_du_test()
    {
        // This holds only because main set HOME before the application started.
        QCOMPARE(DossierDocuments(), racine->filePath(QStringLiteral("home/Documents")));
    }

    // The desktop gets a document only as a regular file named by its real
    // path: a link, a ".." or a folder on the way is refused, not followed.
    void ouvrir_un_document_ou_une_adresse_data()
    {
        QTest::addColumn<QString>("texte");    // "@" the real path of the test's folder
        QTest::addColumn<QString>("attendue"); // the address handed; empty: nothing
        QTest::newRow("fichier") << "@/docs/plan é.pdf"
                                 << "file:@/docs/plan é.pdf";
        QTest::newRow("nom avec deux-points") << "@/docs/a:b.pdf"
                                              << "file:@/docs/a:b.pdf";
        QTest::newRow("adresse file: d'un fichier") << "file://@/docs/a:b.pdf"
                                                    << "file:@/docs/a:b.pdf";
        QTest::newRow("adresse https") << "https://www.orbanel.fr/kinovel"
                                       << "https://www.orbanel.fr/kinovel";
        QTest::newRow("adresse http") << "http://www.orbanel.fr/kinovel"
                                      << "http://www.orbanel.fr/kinovel";
        QTest::newRow("vide") << ""
                              << "";
        QTest::newRow("fichier absent") << "@/docs/absent.pdf"
                                        << "";
        QTest::newRow("dossier") << "@/docs"
                                 << "";
        QTest::newRow("dossier avec sa barre") << "@/docs/"
                                               << "";
        QTest::newRow("lien vers le fichier") << "@/docs/lien.pdf"
                                              << "";
        QTest::newRow("dans un dossier-lien") << "@/lien-docs/plan é.pdf"
                                              << "";
        // The ".." resolves to the same existing file, yet the path must still be refused.
        QTest::newRow(".. sur le chemin") << "@/docs/../docs/plan é.pdf"
                                          << "";
        QTest::newRow("chemin relatif") << "plan é.pdf"
                                        << "";
        // An embedded NUL must not cut the path short and open the file that lies before it.
        QTest::newRow("NUL après le fichier") << QStringLiteral("@/docs/plan é.pdf") + QChar(0) + "/../../x"
                                              << "";
        QTest::newRow("périphérique") << "/dev/null"
                                      << "";
    }
    void ouvrir_un_document_ou_une_adresse()
    {
        QFETCH(QString, texte);
        QFETCH(QString, attendue);
        // The canonical root is used because rows expect refusal whenever a link lies on the path,
        // so the test's own folder must not reach through one.
        const QString reel = QFileInfo(racine->path()).canonicalFilePath();
        ecrire(reel + QStringLiteral("/docs/plan é.pdf"), "%PDF");
        ecrire(reel + QStringLiteral("/docs/a:b.pdf"), "%PDF");
        // Every row runs this setup. Once a link exists, QFile::link returns false and the
        // existing link stays as it is.
        QFile::link(reel + QStringLiteral("/docs/plan é.pdf"), reel + QStringLiteral("/docs/lien.pdf"));
        QFile::link(reel + QStringLiteral("/docs"), reel + QStringLiteral("/lien-docs"));
        // The relative file really exists in the current folder, so its refusal comes from the
        // path being relative, not from the file being absent.
        if (texte == QLatin1String("plan é.pdf"))
            QDir::setCurrent(reel + QStringLiteral("/docs"));
        // The bureau is created before the call so it records any address handed during it.
        const support::BureauTemoin bureau;
        OuvrirDocument(texte.replace(QLatin1Char('@'), reel));
        QList<QUrl> attendues;
        // Expected file addresses are built with fromLocalFile, so the space and the é are encoded
        // exactly as QUrl does it, not parsed from text.
        if (attendue.startsWith(QLatin1String("file:")))
            attendues << QUrl::fromLocalFile(attendue.mid(5).replace(QLatin1Char('@'), reel));
        else if (!attendue.isEmpty())
            attendues << QUrl(attendue);
        QCOMPARE(bureau.adresses, attendues);
    }

    void demarrer_un_programme_par_son_chemin()
    {
        // The folder name contains a space, which checks that the path reaches the program as a
        // single argument.
        const QString dossier = racine->filePath(QStringLiteral("Jointara dir"));
        const QString programme = dossier + QStringLiteral("/Jointara");
        // Writes the folder it runs in, so the test sees that it ran and where.
        ecrire(programme, "#!/bin/sh\npwd > \"$0.lance\"\n");
        QFile::setPermissions(programme, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(DemarrerProgramme(programme));
        // The script may still be running when DemarrerProgramme returns, so the test polls for up
        // to 30 seconds until its output appears.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(programme + QStringLiteral(".lance")).size() > 0, 30000);
        QFile lance(programme + QStringLiteral(".lance"));
        QVERIFY(lance.open(QIODevice::ReadOnly));
        // The program must run with its own folder as the working directory.
        QCOMPARE(QString::fromUtf8(lance.readAll()).trimmed(), dossier);
    }

    void demarrer_un_programme_absent_donne_faux()
    {
        QVERIFY(!DemarrerProgramme(racine->filePath(QStringLiteral("Jointara/absent"))));
    }
};

int main(int argc, char **argv)
{
    // The folder lives until main returns, so it covers every test slot; racine only points at it.
    QTemporaryDir dossier;
    racine = &dossier;
    qputenv("HOME", dossier.filePath(QStringLiteral("home")).toUtf8());
    qputenv("XDG_DATA_HOME", dossier.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", dossier.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", dossier.filePath(QStringLiteral("run")).toUtf8());
    QDir().mkpath(dossier.filePath(QStringLiteral("home")));
    QDir().mkpath(dossier.filePath(QStringLiteral("run")));
    // The runtime folder is made owner-only, the mode XDG requires, so Qt accepts it.
    QFile::setPermissions(dossier.filePath(QStringLiteral("run")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Created after the environment is set so that Qt's standard paths read the test folders.
    QApplication app(argc, argv);
    TestShell test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_shell.moc"
