// The description page: the web view shows the local page with its picture, and
// nothing of the page reaches the network (a local server stands for it and
// counts every connection it gets).

#include "FixturePresentation.h"

#include "presentation/NavigateurLocal.h"
#include "presentation/Presentation.h"

#include <QSignalSpy>
#include <QTabWidget>
#include <QTcpServer>
#include <QWebEnginePage>

using namespace fixture;

namespace {

// The result of a script run in the page.
QVariant evaluer(QWebEngineView *vue, const QString &script)
{
    QVariant resultat;
    bool fini = false;
    vue->page()->runJavaScript(script, [&](const QVariant &v) {
        resultat = v;
        fini = true;
    });
    if (!QTest::qWaitFor([&] { return fini; }, 20000))
        return QStringLiteral("(pas de réponse)");
    return resultat;
}

} // namespace

class TestNavigateur : public QObject
{
    Q_OBJECT
private slots:
    void pageLocaleAvecSonImage()
    {
        Programme programme;
        TFormPresentation f;
        f.setWindowState(Qt::WindowNoState);
        f.resize(800, 600);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QSignalSpy chargee(f.WebBrowser1, &QWebEngineView::loadFinished);
        f.Ouvrir(programme.Mecanisme("Meca"));
        QCOMPARE(f.PageControl1->currentWidget(), f.TabSheet1);
        QVERIFY(chargee.wait(30000));
        QCOMPARE(chargee.first().first().toBool(), true);
        QCOMPARE(evaluer(f.WebBrowser1, "document.getElementById('titre').textContent").toString(),
                 QStringLiteral("L'étau"));
        // The picture beside the page is loaded and has its own size.
        QTRY_COMPARE_WITH_TIMEOUT(evaluer(f.WebBrowser1, "document.getElementById('photo').naturalWidth").toInt(), 64,
                                  20000);
        QCOMPARE(evaluer(f.WebBrowser1, "document.getElementById('photo').naturalHeight").toInt(), 48);
        // The page fills its page of the window, and is drawn there with its
        // picture (a plain blue of its own).
        QCOMPARE(f.WebBrowser1->size(), f.TabSheet1->size());
        const auto photoDessinee = [&] {
            const QImage vue = f.WebBrowser1->grab().toImage();
            int bleus = 0;
            for (int y = 0; y < vue.height(); y += 2)
                for (int x = 0; x < vue.width(); x += 2)
                    if (support::pixel(vue, x, y) == qRgb(0x20, 0x60, 0xC0))
                        ++bleus;
            return bleus > 64 * 48 / 4 / 2;
        };
        QTRY_VERIFY_WITH_TIMEOUT(photoDessinee(), 20000);
    }

    void rienDuReseau()
    {
        QTcpServer serveur;
        QVERIFY(serveur.listen(QHostAddress::LocalHost));
        int connexions = 0;
        connect(&serveur, &QTcpServer::newConnection, this, [&] {
            ++connexions;
            delete serveur.nextPendingConnection();
        });
        const QByteArray distant = "http://127.0.0.1:" + QByteArray::number(serveur.serverPort());

        Programme programme;
        Contenu c;
        c.explication = "<html><head><meta charset=\"utf-8\"><link rel=\"stylesheet\" href=\"" + distant +
                        "/style.css\"><script src=\"" + distant + "/script.js\"></script></head><body>" +
                        "<h1 id=\"titre\">Etau</h1><img id=\"loin\" src=\"" + distant + "/photo.png\">" +
                        "<iframe src=\"" + distant + "/cadre.htm\"></iframe>" + "<a id=\"lien\" href=\"" + distant +
                        "/ailleurs.htm\">ailleurs</a>" + "<a id=\"nouvelle\" target=\"_blank\" href=\"" + distant +
                        "/nouvelle.htm\">nouvelle</a>" + "<img id=\"proche\" src=\"photo.png\"></body></html>";
        TFormPresentation f;
        f.setWindowState(Qt::WindowNoState);
        f.resize(800, 600);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QSignalSpy chargee(f.WebBrowser1, &QWebEngineView::loadFinished);
        const QString sch = programme.Mecanisme("Meca", c);
        f.Ouvrir(sch);
        QVERIFY(chargee.wait(30000));
        const QUrl locale = QUrl::fromLocalFile(programme.Racine() + "Meca/presentation/explication.htm");
        // The local picture comes, the remote one does not.
        QTRY_COMPARE_WITH_TIMEOUT(evaluer(f.WebBrowser1, "document.getElementById('proche').naturalWidth").toInt(), 64,
                                  20000);
        QCOMPARE(evaluer(f.WebBrowser1, "document.getElementById('loin').naturalWidth").toInt(), 0);

        // Following the links, or asking the view itself, leads nowhere.
        evaluer(f.WebBrowser1, "document.getElementById('lien').click(); 1");
        evaluer(f.WebBrowser1, "document.getElementById('nouvelle').click(); 1");
        evaluer(f.WebBrowser1, "fetch('" + distant + "/donnees').catch(function(){}); 1");
        f.WebBrowser1->setUrl(QUrl(QString::fromLatin1(distant + "/direct.htm")));
        QTest::qWait(1500);
        QCOMPARE(connexions, 0);
        QCOMPARE(f.WebBrowser1->url(), locale);
        QCOMPARE(evaluer(f.WebBrowser1, "document.getElementById('titre').textContent").toString(),
                 QStringLiteral("Etau"));
    }
};

KINOVEL_TEST_NAVIGATEUR_MAIN(TestNavigateur)
#include "test_navigateur.moc"
