// The description page stays in its mechanism's folder: a page written to read
// what lies outside (a script reading files, frames and pictures on files
// outside the folder, directly or through a symbolic link, WebRTC with STUN
// servers) shows nothing of it, and neither the program nor any process of the
// web engine opens a network socket meanwhile. The page of the mechanism, its
// picture, a frame and a link within the folder still work.

#include "FixturePresentation.h"
#include "ScriptPage.h"

#include "presentation/NavigateurLocal.h"
#include "presentation/Presentation.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QSet>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimer>
#include <QWebEngineFindTextResult>

#include <unistd.h>

using namespace fixture;

namespace {

// How many times the text shows in the page, its frames included.
int occurrences(QWebEngineView *vue, const QString &texte)
{
    int n = -1;
    vue->page()->findText(texte, {}, [&](const QWebEngineFindTextResult &r) { n = r.numberOfMatches(); });
    return QTest::qWaitFor([&] { return n >= 0; }, 20000) ? n : -1;
}

// This process and every process below it (the web engine's zygote, renderers,
// GPU and utility processes).
QList<int> processus()
{
    QMultiHash<int, int> enfants;
    for (const QString &nom : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool nombre = false;
        const int pid = nom.toInt(&nombre);
        if (!nombre)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid …": the name may hold blanks and parentheses.
        const QByteArray ligne = stat.readAll();
        const QList<QByteArray> champs = ligne.mid(ligne.lastIndexOf(')') + 2).split(' ');
        if (champs.size() > 1)
            enfants.insert(champs[1].toInt(), pid);
    }
    QList<int> tous{int(getpid())};
    for (int i = 0; i < tous.size(); ++i)
        tous += enfants.values(tous[i]);
    return tous;
}

// The network sockets (IP of any kind, raw, ping and packet sockets) that a
// process holds, each as "table inode"; the local sockets of the engine's own
// messages (Unix, netlink) are not looked at.
QStringList socketsReseau(int pid)
{
    QSet<QByteArray> inodes;
    const QString dossierFd = QStringLiteral("/proc/%1/fd/").arg(pid);
    for (const QString &fd : QDir(dossierFd).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char cible[128] = {};
        const ssize_t n = readlink(QFile::encodeName(dossierFd + fd).constData(), cible, sizeof cible - 1);
        const QByteArray nom(cible, n > 0 ? int(n) : 0);
        if (nom.startsWith("socket:[") && nom.endsWith(']'))
            inodes.insert(nom.mid(8, nom.size() - 9));
    }
    QStringList trouves;
    if (inodes.isEmpty())
        return trouves;
    for (const char *table :
         {"tcp", "tcp6", "udp", "udp6", "udplite", "udplite6", "raw", "raw6", "icmp", "icmp6", "packet"}) {
        // Each process sees the tables of its own network namespace.
        QFile f(QStringLiteral("/proc/%1/net/%2").arg(pid).arg(QLatin1String(table)));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> lignes = f.readAll().split('\n');
        const bool paquets = qstrcmp(table, "packet") == 0;
        for (int i = 1; i < lignes.size(); ++i) {
            const QList<QByteArray> champs = lignes[i].simplified().split(' ');
            const int colonne = paquets ? 8 : 9;
            if (champs.size() > colonne && inodes.contains(champs[colonne]))
                trouves += QStringLiteral("%1 %2 (processus %3)").arg(QLatin1String(table), champs[colonne]).arg(pid);
        }
    }
    return trouves;
}

// Watches the process tree while it lives: every network socket seen, and how
// many processes were looked at.
struct Veille
{
    QTimer minuterie;
    QStringList sockets;
    QSet<int> vus;
    Veille()
    {
        QObject::connect(&minuterie, &QTimer::timeout, [this] { regarder(); });
        minuterie.start(100);
    }
    void regarder()
    {
        for (int pid : processus()) {
            vus.insert(pid);
            for (const QString &s : socketsReseau(pid))
                if (!sockets.contains(s))
                    sockets += s;
        }
    }
};

const QByteArray Secret = "CONFIDENTIEL-HORS-DOSSIER";

// A page made to reach outside its folder. Each text it could show is written
// in the page in pieces, so that only what the page reads would show it whole.
const QByteArray PageHostile =
    "<html><head><meta charset=\"windows-1252\"><script>\n"
    "document.addEventListener('DOMContentLoaded', function () {\n"
    "  document.getElementById('marque').textContent = 'SCRIPT' + '-ACTIF';\n"
    "  ['file:///etc/passwd', '../../secret.txt', 'lien.txt'].forEach(function (a) {\n"
    "    var x = new XMLHttpRequest();\n"
    "    x.onload = function () { document.getElementById('vol').textContent += x.responseText; };\n"
    "    x.open('GET', a); x.send();\n"
    "  });\n"
    "  var pc = new RTCPeerConnection({iceServers: [{urls: 'stun:192.0.2.1:3478'},\n"
    "                                               {urls: 'stun:stun.l.google.com:19302'}]});\n"
    "  pc.createDataChannel('d');\n"
    "  pc.createOffer().then(function (o) { return pc.setLocalDescription(o); });\n"
    "});\n"
    "</script></head><body>\n"
    "<h1 id=\"titre\">Page du mécanisme</h1>\n"
    "<p id=\"marque\"></p><pre id=\"vol\"></pre>\n"
    "<img id=\"photo\" src=\"photo.png\"><img id=\"photoLiee\" src=\"photoliee.png\"><img id=\"photoDehors\" src=\"../../photo.png\">\n"
    "<iframe src=\"file:///etc/passwd\"></iframe><iframe src=\"../../secret.txt\"></iframe><iframe src=\"lien.txt\"></iframe>\n"
    "<iframe src=\"../aide/aide.htm\"></iframe>\n"
    "<a id=\"voisine\" href=\"voisine.htm\">voisine</a> <a id=\"dehors\" href=\"../../dehors.htm\">dehors</a>\n"
    "</body></html>";

// A presentation window shown on the hostile page, with files outside the
// mechanism's folder: a secret text and a picture, each also reached from
// inside through a symbolic link.
struct Montage
{
    Programme programme;
    TFormPresentation f;
    QString dossier; // the presentation folder
    bool pret = false;

    Montage()
    {
        Contenu c;
        c.explication = PageHostile;
        const QString sch = programme.Mecanisme("Meca", c);
        dossier = programme.Racine() + "Meca/presentation/";
        const QString racine = programme.Racine();
        ecrireTexte(racine + "secret.txt", Secret);
        ecrireTexte(racine + "dehors.htm", "<html><body>PAGE-" + QByteArray("DEHORS") + "</body></html>");
        QVERIFY(QFile::copy(dossier + "photo.png", racine + "photo.png"));
        QVERIFY(QFile::link(racine + "secret.txt", dossier + "lien.txt"));
        QVERIFY(QFile::link(racine + "photo.png", dossier + "photoliee.png"));
        ecrireTexte(dossier + "voisine.htm", "<html><body><p>PAGE-VOISINE</p></body></html>");
        QDir().mkpath(racine + "Meca/aide");
        ecrireTexte(racine + "Meca/aide/aide.htm", "<html><body>AIDE-DU-MECANISME</body></html>");

        f.setWindowState(Qt::WindowNoState);
        f.resize(900, 700);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QSignalSpy chargee(f.WebBrowser1, &QWebEngineView::loadFinished);
        f.Ouvrir(sch);
        QVERIFY(chargee.wait(60000));
        QVERIFY(chargee.first().first().toBool());
        QCOMPARE(f.PageControl1->currentWidget(), f.TabSheet1);
        pret = true;
    }
};

QString premiereLigne(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLocal8Bit(f.readLine()).trimmed();
}

} // namespace

class TestConfinement : public QObject
{
    Q_OBJECT
private slots:
    void adresseDansDossier_data()
    {
        QTest::addColumn<QString>("adresse"); // "@" stands for the temporary folder
        QTest::addColumn<bool>("permise");
        QTest::newRow("page du dossier") << "file://@/Meca/presentation/explication.htm" << true;
        QTest::newRow("autre dossier du mécanisme") << "file://@/Meca/aide/aide.htm" << true;
        QTest::newRow("remontée restant dedans") << "file://@/Meca/presentation/../aide/aide.htm" << true;
        QTest::newRow("lien restant dedans") << "file://@/Meca/presentation/interne.htm" << true;
        QTest::newRow("avec ancre et requête") << "file://@/Meca/aide/aide.htm?a=1#b" << true;
        QTest::newRow("schéma en capitales") << "FILE://@/Meca/aide/aide.htm" << true;
        QTest::newRow("lien vers dehors") << "file://@/Meca/presentation/lien.txt" << false;
        QTest::newRow("remontée hors du mécanisme") << "file://@/Meca/presentation/../../secret.txt" << false;
        QTest::newRow("remontée encodée") << "file://@/Meca/presentation/%2e%2e/%2e%2e/secret.txt" << false;
        QTest::newRow("dossier voisin au même début") << "file://@/Meca2/page.htm" << false;
        QTest::newRow("le dossier lui-même") << "file://@/Meca" << false;
        QTest::newRow("fichier absent") << "file://@/Meca/presentation/absent.htm" << false;
        QTest::newRow("fichier du système") << "file:///etc/passwd" << false;
        QTest::newRow("autre machine") << "file://serveur@/Meca/aide/aide.htm" << false;
        QTest::newRow("http") << "http://127.0.0.1/Meca/aide/aide.htm" << false;
        QTest::newRow("données") << "data:text/html,bonjour" << false;
        QTest::newRow("sans schéma") << "explication.htm" << false;
    }
    void adresseDansDossier()
    {
        QFETCH(QString, adresse);
        QFETCH(bool, permise);
        QTemporaryDir temporaire;
        QVERIFY(temporaire.isValid());
        const QString t = QFileInfo(temporaire.path()).canonicalFilePath();
        for (const char *d : {"Meca/presentation", "Meca/aide", "Meca2"})
            QDir().mkpath(t + "/" + d);
        for (const char *n : {"Meca/presentation/explication.htm", "Meca/aide/aide.htm", "Meca2/page.htm", "secret.txt"})
            ecrireTexte(t + "/" + n, "x");
        QVERIFY(QFile::link(t + "/secret.txt", t + "/Meca/presentation/lien.txt"));
        QVERIFY(QFile::link(t + "/Meca/aide/aide.htm", t + "/Meca/presentation/interne.htm"));

        const QString dossier = DossierDuMecanisme(t + "/Meca/presentation/explication.htm");
        QCOMPARE(dossier, t + "/Meca");
        QCOMPARE(AdresseDansDossier(QUrl(adresse.replace(QLatin1Char('@'), t)), dossier), permise);
    }

    void dossierDuMecanisme()
    {
        // Found through a link to the presentation folder, the folder is where
        // the files really are; a page at the root opens nothing.
        QTemporaryDir temporaire;
        const QString t = QFileInfo(temporaire.path()).canonicalFilePath();
        QDir().mkpath(t + "/vrai/Meca/presentation");
        QVERIFY(QFile::link(t + "/vrai/Meca", t + "/Meca"));
        QCOMPARE(DossierDuMecanisme(t + "/Meca/presentation/explication.htm"), t + "/vrai/Meca");
        QCOMPARE(DossierDuMecanisme("/presentation/explication.htm"), QString());
        QCOMPARE(DossierDuMecanisme(t + "/absent/presentation/explication.htm"), QString());
        QVERIFY(!AdresseDansDossier(QUrl::fromLocalFile("/etc/passwd"), QString()));
    }

    void rienDuDehors()
    {
        Veille veille;
        Montage m;
        QVERIFY(m.pret);
        NavigateurLocal *vue = m.f.WebBrowser1;
        QCOMPARE(vue->DossierPermis(), QFileInfo(m.programme.Racine() + "Meca").canonicalFilePath());

        // The frame of the mechanism's own folder is drawn, and found by the same
        // search that finds nothing of what lies outside.
        QTRY_COMPARE_WITH_TIMEOUT(occurrences(vue, "AIDE-DU-MECANISME"), 1, 20000);
        QCOMPARE(lireElement(vue, "photo", "naturalWidth").toInt(), 64);
        // Time for whatever the page would have done by itself.
        QTest::qWait(2000);
        const QString passwd = premiereLigne("/etc/passwd");
        QVERIFY(!passwd.isEmpty());
        QCOMPARE(occurrences(vue, passwd), 0);
        QCOMPARE(occurrences(vue, QString::fromLatin1(Secret)), 0);
        QCOMPARE(occurrences(vue, "SCRIPT-ACTIF"), 0);
        QCOMPARE(lireElement(vue, "vol", "textContent").toString(), QString());
        QCOMPARE(lireElement(vue, "photoLiee", "naturalWidth").toInt(), 0);
        QCOMPARE(lireElement(vue, "photoDehors", "naturalWidth").toInt(), 0);
        // No English error page stands in a refused frame.
        QCOMPARE(occurrences(vue, "ERR_"), 0);

        // A link to a page of the folder leads there; one leading outside, or an
        // address given to the view, leads nowhere.
        QSignalSpy chargee(vue, &QWebEngineView::loadFinished);
        cliquerLien(vue, "voisine");
        QVERIFY(chargee.wait(30000));
        const QUrl voisine = QUrl::fromLocalFile(m.dossier + "voisine.htm");
        QCOMPARE(vue->url(), voisine);
        QTRY_COMPARE_WITH_TIMEOUT(occurrences(vue, "PAGE-VOISINE"), 1, 20000);
        vue->back();
        QTRY_COMPARE_WITH_TIMEOUT(vue->url(), QUrl::fromLocalFile(m.dossier + "explication.htm"), 30000);
        // The page itself is back (the search through its frames, done above, can
        // come back empty while a restored frame is being laid out again).
        QTRY_VERIFY_WITH_TIMEOUT(lireElement(vue, "titre", "textContent").toString().startsWith(QStringLiteral("Page du m")),
                                 20000);
        cliquerLien(vue, "dehors");
        QTest::qWait(1000);
        QCOMPARE(vue->url(), QUrl::fromLocalFile(m.dossier + "explication.htm"));
        vue->setUrl(QUrl::fromLocalFile("/etc/passwd"));
        QTest::qWait(1000);
        QCOMPARE(occurrences(vue, passwd), 0);
        QCOMPARE(occurrences(vue, "PAGE-DEHORS"), 0);

        // The engine ran in processes of its own, all looked at, none with a
        // network socket.
        veille.regarder();
        QVERIFY2(veille.vus.size() > 1, "aucun processus du moteur n'a été vu");
        QVERIFY2(veille.sockets.isEmpty(), qPrintable(veille.sockets.join(QStringLiteral(", "))));
    }
};

KINOVEL_TEST_NAVIGATEUR_MAIN(TestConfinement)
#include "test_confinement.moc"
