// The hand-over of the graph to the kinematic-diagram window.

#include "OutilsFenetre.h"

#include "diagram/SchemaCinematique.h"
#include "platform/ErreurPlateforme.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QDirIterator>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

using namespace fixture;
using namespace outils;

namespace {

// The installation as the Debian package lays it out: nothing in it can be
// written by the pupil's account. Writable again when the test ends.
class LectureSeule
{
public:
    explicit LectureSeule(const QString &prog)
    {
        QDirIterator it(prog, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            m_dossiers << it.next();
        m_dossiers << prog;
        const auto lectureSeule = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                  QFile::ReadOther | QFile::ExeOther;
        for (const QString &d : std::as_const(m_dossiers))
            QFile::setPermissions(d, lectureSeule);
    }
    ~LectureSeule()
    {
        for (const QString &d : std::as_const(m_dossiers))
            QFile::setPermissions(d, QFile::permissions(d) | QFile::WriteOwner);
    }
    LectureSeule(const LectureSeule &) = delete;
    LectureSeule &operator=(const LectureSeule &) = delete;

private:
    QStringList m_dossiers;
};

// Each file of the folder with its contents and time, links as links.
QStringList inventaire(const QString &dossier)
{
    QStringList liste;
    QDirIterator it(dossier, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo i(it.next());
        QFile f(i.filePath());
        const QByteArray contenu = !i.isSymLink() && i.isFile() && f.open(QIODevice::ReadOnly) ? f.readAll() : "";
        liste << i.filePath() + QLatin1Char(' ') + i.symLinkTarget() + QLatin1Char(' ') + QLatin1String(contenu) +
                     QLatin1Char(' ') + QString::number(i.lastModified().toMSecsSinceEpoch());
    }
    liste.sort();
    return liste;
}

} // namespace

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
    void entreDeuxComptes_data();
    void entreDeuxComptes();
    void remiseDuCompteEleve();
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
    const LectureSeule lectureSeule(inst.prog());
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
    const QStringList avant = inventaire(inst.prog());
    const int corbeille = dansLaCorbeille();

    // This program's own folders, in the user's cache folder.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const QString prefixe = QStringLiteral("processus-%1-").arg(QCoreApplication::applicationPid());
    const auto propres = [&] {
        return QDir(cache).entryList({prefixe + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot);
    };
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
        QCOMPARE(propres().size(), 1);
        QVERIFY(QFileInfo(cache + QLatin1Char('/') + propres().constFirst() +
                          QStringLiteral("/sauvegarde automatique.gdl"))
                    .isFile());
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
    QCOMPARE(propres(), QStringList());
    QCOMPARE(inventaire(inst.prog()), avant);
}

namespace {

// The two accounts of the test: the pupil's, and another one of the same
// machine that tries to reach the pupil's files through the hand-over folder.
constexpr uid_t Eleve = 65534;
constexpr uid_t Autre = 65533;
const QString NomRemise = QStringLiteral("sauvegarde automatique.gdl");

QStringList commeCompte(uid_t compte)
{
    const QString id = QString::number(compte);
    return {QStringLiteral("--reuid=") + id, QStringLiteral("--regid=") + id, QStringLiteral("--clear-groups"),
            QStringLiteral("--inh-caps=-all"), QStringLiteral("--")};
}

// Runs a shell script as that account in its home; R, APP and the numbers of
// processes in its environment.
bool executerComme(uid_t compte, const QString &maison, const QString &script, QProcessEnvironment env)
{
    if (script.isEmpty())
        return true;
    QProcess sh;
    env.insert(QStringLiteral("HOME"), maison);
    sh.setProcessEnvironment(env);
    sh.start(QStringLiteral("setpriv"), commeCompte(compte) << QStringLiteral("/bin/sh") << QStringLiteral("-ec")
                                                           << script);
    const bool fini = sh.waitForFinished(30000) && sh.exitStatus() == QProcess::NormalExit && sh.exitCode() == 0;
    if (!fini)
        qWarning("%s: %s", qPrintable(script), sh.readAllStandardError().constData());
    return fini;
}

bool donnerA(const QString &chemin, uid_t compte, QFile::Permissions droits)
{
    return ::chown(QFile::encodeName(chemin).constData(), compte, compte) == 0 &&
           QFile::setPermissions(chemin, droits);
}

// Every hand-over file below the folder, none reached through a link.
QStringList fichiersDeRemise(const QString &dossier)
{
    QStringList liste;
    QDirIterator it(dossier, {NomRemise}, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        liste << it.next();
    return liste;
}

// One line of the pupil's run, as "remise: <word> <rest>".
QString ligneDe(QProcess &p, QByteArray &tampon)
{
    for (;;) {
        const int fin = tampon.indexOf('\n');
        if (fin >= 0) {
            const QString ligne = QString::fromUtf8(tampon.left(fin));
            tampon.remove(0, fin + 1);
            if (ligne.startsWith(QStringLiteral("remise: ")))
                return ligne.mid(8);
            continue;
        }
        if (!p.waitForReadyRead(60000))
            return QString();
        tampon += p.readAllStandardOutput();
    }
}

} // namespace

void TestGrapheSchema::entreDeuxComptes_data()
{
    // Set-ups of the other account before the pupil's program starts and once
    // its process number is known; of the pupil before it starts. The pupil's
    // home is $R/eleve, its runtime folder $R/eleve/run; $R/partage is shared
    // by every account and sticky, as /tmp.
    QTest::addColumn<QString>("cache");        // XDG_CACHE_HOME below $R; empty: unset
    QTest::addColumn<QString>("runtime");      // XDG_RUNTIME_DIR below $R
    QTest::addColumn<QString>("autreAvant");   // as the other account
    QTest::addColumn<QString>("eleveAvant");   // as the pupil
    QTest::addColumn<QString>("autreApres");   // as the other account, $PID the pupil's program
    QTest::addColumn<QString>("attendu");      // where the hand-over folder lies; empty: nowhere
    QTest::addColumn<QStringList>("gardes");   // still there afterwards
    QTest::addColumn<QStringList>("partis");   // gone afterwards

    const QString partage = QStringLiteral("mkdir -p -m 777 \"$R/partage$APP\"");
    QTest::newRow("cache de l'élève à lui seul")
        << "" << "/eleve/run" << "" << "" << "" << "/eleve/.cache$APP" << QStringList() << QStringList();
    QTest::newRow("lien planté vers les Documents")
        << "/partage" << "/eleve/run" << partage << ""
        << "ln -s \"$R/eleve/Documents\" \"$R/partage$APP/processus-$PID\"" << "/eleve/run"
        << QStringList{"/partage$APP/processus-$PID"} << QStringList();
    QTest::newRow("dossier du programme lien vers les Documents")
        << "/partage" << "/eleve/run" << "mkdir -p \"$(dirname \"$R/partage$APP\")\"; "
                                         "ln -s \"$R/eleve/Documents\" \"$R/partage$APP\""
        << "" << "" << "/eleve/run" << QStringList{"/partage$APP"} << QStringList();
    QTest::newRow("dossier du processus fait par l'autre")
        << "/partage" << "/eleve/run" << partage << "" << "mkdir -m 777 \"$R/partage$APP/processus-$PID\""
        << "/eleve/run" << QStringList{"/partage$APP/processus-$PID"} << QStringList();
    QTest::newRow("cache de l'élève par un lien chez l'autre")
        << "" << "/eleve/run" << "mkdir -m 777 \"$R/partage/caches\""
        << "ln -s \"$R/partage/caches\" \"$R/eleve/.cache\"" << "" << "/eleve/run" << QStringList()
        << QStringList();
    // The runtime folder is the pupil's, but in a folder that the other
    // account can change.
    QTest::newRow("aucun dossier à l'élève seul")
        << "/partage" << "/partage/ouvert/run" << partage + "; mkdir -m 777 \"$R/partage/ouvert\""
        << "mkdir -m 700 \"$R/partage/ouvert/run\"" << "" << "" << QStringList() << QStringList();
    QTest::newRow("dossiers laissés par des exécutions")
        << "" << "/eleve/run" << ""
        << "for d in processus-$MORT-abcdef processus-$MORT processus-$VIVANT-ghijkl; do "
           "mkdir -p -m 700 \"$R/eleve/.cache$APP/$d\"; echo x > \"$R/eleve/.cache$APP/$d/" + NomRemise +
               "\"; done"
        << "" << "/eleve/.cache$APP" << QStringList{"/eleve/.cache$APP/processus-$VIVANT-ghijkl/" + NomRemise}
        << QStringList{"/eleve/.cache$APP/processus-$MORT-abcdef", "/eleve/.cache$APP/processus-$MORT"};
}

void TestGrapheSchema::entreDeuxComptes()
{
    QFETCH(QString, cache);
    QFETCH(QString, runtime);
    QFETCH(QString, autreAvant);
    QFETCH(QString, eleveAvant);
    QFETCH(QString, autreApres);
    QFETCH(QString, attendu);
    QFETCH(QStringList, gardes);
    QFETCH(QStringList, partis);
    if (geteuid() != 0)
        QSKIP("Acting as two accounts needs root (as CI runs).");
    if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        QSKIP("setpriv is missing.");

    QTemporaryDir racine;
    const QString r = racine.path();
    const auto tous = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                      QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    const auto seul = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    QVERIFY(QFile::setPermissions(r, tous));
    for (const char *d : {"/eleve/Documents", "/eleve/run", "/autre", "/partage"})
        QVERIFY(QDir().mkpath(r + QLatin1String(d)));
    ecrireTexte(r + QStringLiteral("/eleve/Documents/devoir.txt"), QStringLiteral("mon devoir"));
    ecrireTexte(r + QStringLiteral("/eleve/Documents/") + NomRemise, QStringLiteral("mon graphe"));
    for (const char *f : {"/eleve", "/eleve/Documents", "/eleve/Documents/devoir.txt"})
        QVERIFY(donnerA(r + QLatin1String(f), Eleve, tous));
    QVERIFY(donnerA(r + QStringLiteral("/eleve/Documents/") + NomRemise, Eleve, tous));
    QVERIFY(donnerA(r + QStringLiteral("/eleve/run"), Eleve, seul));
    QVERIFY(donnerA(r + QStringLiteral("/autre"), Autre, tous));
    QVERIFY(::chmod(QFile::encodeName(r + QStringLiteral("/partage")).constData(), 01777) == 0);
    const QStringList documents = inventaire(r + QStringLiteral("/eleve/Documents"));

    // A process that has ended, and one that still runs (this one, another
    // account's, which the pupil cannot signal).
    QProcess fini;
    fini.start(QStringLiteral("/bin/true"), {});
    QVERIFY(fini.waitForStarted(30000));
    const QString mort = QString::number(fini.processId());
    QVERIFY(fini.waitForFinished(30000));
    const QString app = QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
                            .mid(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation).size());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("R"), r);
    env.insert(QStringLiteral("APP"), app);
    env.insert(QStringLiteral("MORT"), mort);
    env.insert(QStringLiteral("VIVANT"), QString::number(QCoreApplication::applicationPid()));
    const QString maisonEleve = r + QStringLiteral("/eleve");
    const QString maisonAutre = r + QStringLiteral("/autre");
    QVERIFY(executerComme(Autre, maisonAutre, autreAvant, env));
    QVERIFY(executerComme(Eleve, maisonEleve, eleveAvant, env));

    QProcessEnvironment envEleve = env;
    envEleve.insert(QStringLiteral("REMISE_ELEVE"), QStringLiteral("1"));
    envEleve.insert(QStringLiteral("REMISE_HOME"), maisonEleve);
    envEleve.insert(QStringLiteral("REMISE_XDG_DOCUMENTS_DIR"), r + QStringLiteral("/eleve/Documents"));
    envEleve.insert(QStringLiteral("REMISE_XDG_RUNTIME_DIR"), r + runtime);
    if (!cache.isEmpty())
        envEleve.insert(QStringLiteral("REMISE_XDG_CACHE_HOME"), r + cache);
    QProcess eleve;
    eleve.setProcessEnvironment(envEleve);
    eleve.setProcessChannelMode(QProcess::SeparateChannels);
    eleve.start(QStringLiteral("setpriv"), commeCompte(Eleve) << QCoreApplication::applicationFilePath()
                                                               << QStringLiteral("remiseDuCompteEleve"));
    QVERIFY(eleve.waitForStarted(30000));
    struct Fin
    {
        QProcess &p;
        ~Fin()
        {
            if (p.state() != QProcess::NotRunning) {
                p.kill();
                p.waitForFinished(30000);
            }
        }
    } fin{eleve};
    QByteArray tampon;
    const QString pid = ligneDe(eleve, tampon);
    QVERIFY2(pid.startsWith(QStringLiteral("pid ")), qPrintable(pid + eleve.readAllStandardError()));
    env.insert(QStringLiteral("PID"), pid.mid(4));
    QVERIFY(executerComme(Autre, maisonAutre, autreApres, env));
    eleve.write("\n");

    const auto remplacer = [&](QString chemin) {
        for (const char *v : {"APP", "PID", "MORT", "VIVANT"})
            chemin.replace(QLatin1Char('$') + QLatin1String(v), env.value(QLatin1String(v)));
        return r + chemin;
    };
    QString ligne = ligneDe(eleve, tampon);
    if (attendu.isEmpty()) {
        // Nowhere to write: the platform's message, as on a read-only
        // installation of old, and no diagram.
        QVERIFY2(ligne.startsWith(QStringLiteral("erreur Impossible d'écrire dans le fichier « ")), qPrintable(ligne));
        QVERIFY(ligne.endsWith(QStringLiteral("/Meca/graphe_des_liaisons/") + NomRemise + QStringLiteral(" ».")));
    } else {
        // While the diagram is open: one hand-over file, in a folder of the
        // pupil's alone, made new in the place expected.
        QCOMPARE(ligne, QStringLiteral("ouvert"));
        QStringList remis = fichiersDeRemise(r);
        remis.removeAll(r + QStringLiteral("/eleve/Documents/") + NomRemise);
        for (const QString &garde : std::as_const(gardes))
            remis.removeAll(remplacer(garde));
        QCOMPARE(remis.size(), 1);
        const QFileInfo dossier(QFileInfo(remis.constFirst()).path());
        QCOMPARE(dossier.path(), QFileInfo(remplacer(attendu)).canonicalFilePath());
        QVERIFY(dossier.fileName().startsWith(QStringLiteral("processus-") + env.value(QStringLiteral("PID")) +
                                              QLatin1Char('-')));
        struct stat st{};
        QCOMPARE(::lstat(QFile::encodeName(dossier.filePath()).constData(), &st), 0);
        QVERIFY(S_ISDIR(st.st_mode));
        QCOMPARE(st.st_uid, Eleve);
        QCOMPARE(st.st_mode & 07777, mode_t(0700));
        QCOMPARE(inventaire(r + QStringLiteral("/eleve/Documents")), documents);
        eleve.write("\n");
        ligne = ligneDe(eleve, tampon);
        QVERIFY2(ligne == QStringLiteral("ferme"), qPrintable(ligne));
    }
    QVERIFY(eleve.waitForFinished(60000));
    QVERIFY2(eleve.exitCode() == 0, eleve.readAllStandardOutput() + eleve.readAllStandardError());

    // Afterwards: the pupil's documents as they were, no hand-over file and
    // no folder of the pupil's program left, and nothing of others deleted.
    QCOMPARE(inventaire(r + QStringLiteral("/eleve/Documents")), documents);
    QStringList restes = fichiersDeRemise(r);
    restes.removeAll(r + QStringLiteral("/eleve/Documents/") + NomRemise);
    for (const QString &garde : std::as_const(gardes))
        restes.removeAll(remplacer(garde));
    QCOMPARE(restes, QStringList());
    QDirIterator it(r, {QStringLiteral("processus-") + env.value(QStringLiteral("PID")) + QStringLiteral("-*")},
                    QDir::Dirs | QDir::NoSymLinks | QDir::Hidden, QDirIterator::Subdirectories);
    QVERIFY2(!it.hasNext(), qPrintable(it.hasNext() ? it.next() : QString()));
    for (const QString &garde : std::as_const(gardes))
        QVERIFY2(QFileInfo::exists(remplacer(garde)) || QFileInfo(remplacer(garde)).isSymLink(), qPrintable(garde));
    for (const QString &parti : std::as_const(partis))
        QVERIFY2(!QFileInfo::exists(remplacer(parti)), qPrintable(parti));
}

// The pupil's side of entreDeuxComptes, run by it as the pupil's account.
void TestGrapheSchema::remiseDuCompteEleve()
{
    if (!qEnvironmentVariableIsSet("REMISE_ELEVE"))
        QSKIP("Run by entreDeuxComptes as the pupil's account.");
    // The pupil's folders that the other side made, in place of this test's own.
    for (const char *v : {"HOME", "XDG_DOCUMENTS_DIR", "XDG_RUNTIME_DIR", "XDG_CACHE_HOME"}) {
        const QByteArray valeur = qgetenv(QByteArray("REMISE_") + v);
        if (valeur.isEmpty())
            qunsetenv(v);
        else
            qputenv(v, valeur);
    }
    const LectureSeule lectureSeule(inst.prog());
    auto f = fenetre(inst);
    DialoguesScript script;
    f->OuvrirSCH(inst.prog() + QStringLiteral("Meca.sch"));
    colorerTout(*f);
    creerLiaison(*f, 1, 2, 1, 1);
    // The other side acts once this program runs, then lets it go on.
    const auto dire = [](const QString &ligne) {
        std::printf("remise: %s\n", ligne.toUtf8().constData());
        std::fflush(stdout);
    };
    const auto attendre = [] {
        for (int c = std::getchar(); c != '\n' && c != EOF; c = std::getchar()) {
        }
    };
    dire(QStringLiteral("pid %1").arg(QCoreApplication::applicationPid()));
    attendre();
    QTimer::singleShot(0, this, [&] {
        if (!FormSchemaCinematique)
            return;
        dire(QStringLiteral("ouvert"));
        attendre();
        FormSchemaCinematique->MenuFermerClick();
    });
    try {
        f->MenuSchemaClick();
        dire(QStringLiteral("ferme"));
    } catch (const ErreurPlateforme &e) {
        dire(QStringLiteral("erreur ") + e.message());
    }
}

QTEST_MAIN(TestGrapheSchema)
#include "test_graphe_schema.moc"
