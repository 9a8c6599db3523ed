// The folder of a running program alone, as one account sees it; what another
// account can do to it is tested with the graph's hand-over, which uses it.

#include "platform/DossierDuProcessus.h"
#include "tests/support/SupportTests.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Runs a preparation in the shell, with R the test's folder and APP the
// program's own sub-folder of a cache folder.
bool preparer(const QString &r, const QString &script)
{
    const QString app = QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
                            .mid(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation).size());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("R"), r);
    env.insert(QStringLiteral("APP"), app);
    return support::ExecuterScript(script, env);
}

void ecrire(const QString &chemin)
{
    QFile f(chemin);
    if (f.open(QIODevice::WriteOnly))
        f.write("contenu");
}

} // namespace

class TestDossierProcessus : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> racine;

    QString r(const QString &relatif) const { return racine->path() + relatif; }

private slots:
    void init()
    {
        racine = std::make_unique<QTemporaryDir>();
        qputenv("HOME", r(QStringLiteral("/home")).toUtf8());
        qputenv("XDG_RUNTIME_DIR", r(QStringLiteral("/run")).toUtf8());
        qputenv("XDG_CACHE_HOME", r(QStringLiteral("/home/.cache")).toUtf8());
        QVERIFY(QDir().mkpath(r(QStringLiteral("/home"))));
        QVERIFY(QDir().mkdir(r(QStringLiteral("/run")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    void lieu_du_dossier_data()
    {
        QTest::addColumn<QString>("cache"); // XDG_CACHE_HOME below the test's folder
        QTest::addColumn<QString>("preparation");
        QTest::addColumn<QString>("attendu"); // the parent of the folder made

        QTest::newRow("cache de la maison") << "/home/.cache" << "" << "/home/.cache$APP";
        QTest::newRow("cache par un lien de l'utilisateur")
            << "/home/cache" << "mkdir $R/ailleurs; ln -s $R/ailleurs $R/home/cache" << "/ailleurs$APP";
        QTest::newRow("dossier du programme par un lien")
            << "/home/.cache" << "mkdir -p $R/ailleurs $R/home/.cache$APP; rmdir $R/home/.cache$APP; "
                                 "ln -s $R/ailleurs $R/home/.cache$APP"
            << "/run";
        QTest::newRow("dossier du programme ouvert à tous")
            << "/home/.cache" << "mkdir -p $R/home/.cache$APP; chmod 777 $R/home/.cache$APP" << "/run";
        // The program's cache folder is made only inside a folder of the user
        // alone: not in a shared one, where another account could have made
        // the name first; one of the user's own already there is fine.
        QTest::newRow("dossier partagé collant") << "/partage" << "mkdir -m 1777 $R/partage" << "/run";
        QTest::newRow("dossier partagé collant, celui du programme à soi")
            << "/partage" << "mkdir -m 1777 $R/partage; mkdir -m 700 $R/partage$APP" << "/partage$APP";
        QTest::newRow("cache à faire au bout d'un lien vers un dossier partagé")
            << "/home/lien/cache" << "mkdir -m 1777 $R/partage; ln -s $R/partage $R/home/lien" << "/run";
        QTest::newRow("dossier partagé sans bit collant") << "/partage" << "mkdir -m 777 $R/partage" << "/run";
    }
    void lieu_du_dossier()
    {
        QFETCH(QString, cache);
        QFETCH(QString, preparation);
        QFETCH(QString, attendu);
        qputenv("XDG_CACHE_HOME", r(cache).toUtf8());
        QVERIFY(preparer(racine->path(), preparation));
        const QString app = QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
                                .mid(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation).size());
        attendu.replace(QStringLiteral("$APP"), app);

        const QString dossier = CreerDossierDuProcessus();
        QVERIFY(dossier.endsWith(QLatin1Char('/')));
        // Nothing made in a shared folder.
        if (QFileInfo::exists(r(QStringLiteral("/partage"))) && !attendu.startsWith(QStringLiteral("/partage")))
            QVERIFY(QDir(r(QStringLiteral("/partage")))
                        .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        const QFileInfo info(dossier.chopped(1));
        QCOMPARE(info.path(), QFileInfo(r(attendu)).canonicalFilePath());
        QVERIFY(QRegularExpression(QStringLiteral("^processus-%1-[A-Za-z0-9]{6}$")
                                       .arg(QCoreApplication::applicationPid()))
                    .match(info.fileName())
                    .hasMatch());
        struct stat st{};
        QCOMPARE(::lstat(QFile::encodeName(info.filePath()).constData(), &st), 0);
        QVERIFY(S_ISDIR(st.st_mode));
        QCOMPARE(st.st_uid, geteuid());
        QCOMPARE(st.st_mode & 07777, mode_t(0700));
        QVERIFY(QDir(dossier).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
        // Each hand-over has a folder of its own, made new.
        const QString second = CreerDossierDuProcessus();
        QVERIFY(!second.isEmpty());
        QVERIFY(second != dossier);
    }

    void aucun_lieu_a_soi_seul()
    {
        // Both places open to every account: no folder.
        qputenv("XDG_CACHE_HOME", r(QStringLiteral("/partage")).toUtf8());
        qputenv("XDG_RUNTIME_DIR", r(QStringLiteral("/partage/run")).toUtf8());
        QVERIFY(preparer(racine->path(), QStringLiteral("mkdir -m 777 $R/partage; mkdir -m 700 $R/partage/run")));
        QCOMPARE(CreerDossierDuProcessus(), QString());
        QVERIFY(QDir(r(QStringLiteral("/partage/run"))).isEmpty());
    }

    void dossiers_des_executions_disparues()
    {
        // A process that has ended: its number no longer runs.
        QProcess fini;
        fini.start(QStringLiteral("/bin/true"), {});
        QVERIFY(fini.waitForStarted(30000));
        const QString mort = QString::number(fini.processId());
        QVERIFY(fini.waitForFinished(30000));
        const QString vivant = QString::number(QCoreApplication::applicationPid());
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QLatin1Char('/');
        QVERIFY(QDir().mkpath(cache));
        QVERIFY(QDir().mkpath(r(QStringLiteral("/victime/garde"))));
        ecrire(r(QStringLiteral("/precieux.txt")));
        ecrire(r(QStringLiteral("/victime/garde/x")));

        const QString tue = cache + QStringLiteral("processus-") + mort + QStringLiteral("-abcdef");
        const QString ancien = cache + QStringLiteral("processus-") + mort;
        const QString enCours = cache + QStringLiteral("processus-") + vivant + QStringLiteral("-ghijkl");
        const QString avecSousDossier = cache + QStringLiteral("processus-") + mort + QStringLiteral("-sousdo");
        const QString lien = cache + QStringLiteral("processus-") + mort + QStringLiteral("-lienxx");
        // The runtime folder, where a hand-over went when the cache folder did not pass.
        const QString ailleurs = r(QStringLiteral("/run/processus-")) + mort + QStringLiteral("-runxyz");
        for (const QString &d : {tue, ancien, enCours, avecSousDossier, ailleurs})
            QVERIFY(QDir().mkdir(d, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        for (const QString &d : {tue, ancien, enCours, avecSousDossier, ailleurs})
            ecrire(d + QStringLiteral("/sauvegarde automatique.gdl"));
        QVERIFY(QFile::link(r(QStringLiteral("/precieux.txt")), tue + QStringLiteral("/lien")));
        QVERIFY(QDir().mkpath(avecSousDossier + QStringLiteral("/garde")));
        ecrire(avecSousDossier + QStringLiteral("/garde/x"));
        QVERIFY(QFile::link(r(QStringLiteral("/victime")), lien));

        QVERIFY(!CreerDossierDuProcessus().isEmpty());
        // The folders of the run that ended are gone, the link in one of them
        // as a link; a sub-folder keeps its folder; nothing reached through a
        // link and nothing of a run still going is touched.
        QVERIFY(!QFileInfo::exists(tue));
        QVERIFY(!QFileInfo::exists(ancien));
        QVERIFY(!QFileInfo::exists(ailleurs));
        QVERIFY(QFileInfo(r(QStringLiteral("/precieux.txt"))).isFile());
        QVERIFY(QFileInfo(enCours + QStringLiteral("/sauvegarde automatique.gdl")).isFile());
        QVERIFY(QFileInfo(avecSousDossier + QStringLiteral("/garde/x")).isFile());
        QVERIFY(!QFileInfo::exists(avecSousDossier + QStringLiteral("/sauvegarde automatique.gdl")));
        QVERIFY(QFileInfo(lien).isSymLink());
        QVERIFY(QFileInfo(r(QStringLiteral("/victime/garde/x"))).isFile());
    }
};

QTEST_GUILESS_MAIN(TestDossierProcessus)
#include "test_dossier_processus.moc"
