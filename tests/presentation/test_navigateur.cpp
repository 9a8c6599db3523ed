// The description page: the web view shows the local page with its picture, and
// nothing of the page reaches the network (a local server stands for it and
// counts every connection it gets).

#include "FixturePresentation.h"
#include "ScriptPage.h"

#include "presentation/NavigateurLocal.h"
#include "presentation/Presentation.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTcpServer>
#include <QWebEnginePage>

using namespace fixture;

namespace {

// The menu a right click on the page shows: its entries (the separators left
// out) with their states, "+" enabled and "-" disabled. The menu stays open.
QMenu *menuDuClic(NavigateurLocal *vue, QPoint point)
{
    QTest::mouseClick(vue->focusProxy(), Qt::RightButton, {}, point);
    QMenu *menu = nullptr;
    const bool ouvert = QTest::qWaitFor(
        [&] {
            menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            return menu != nullptr;
        },
        20000);
    return ouvert ? menu : nullptr;
}

QStringList entrees(const QMenu *menu)
{
    QStringList textes;
    if (!menu)
        return {QStringLiteral("(pas de menu)")};
    for (const QAction *a : menu->actions())
        if (!a->isSeparator())
            textes += (a->isEnabled() ? QStringLiteral("+") : QStringLiteral("-")) + a->text();
    return textes;
}

// Chooses that entry of the open menu, as the pupil would.
void choisir(QMenu *menu, const QString &texte)
{
    for (QAction *a : menu->actions())
        if (a->text() == texte) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
            return;
        }
    QFAIL(qPrintable(QStringLiteral("pas d'entrée « %1 »").arg(texte)));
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
        QCOMPARE(lireElement(f.WebBrowser1, "titre", "textContent").toString(),
                 QStringLiteral("L'étau"));
        // The picture beside the page is loaded and has its own size.
        QTRY_COMPARE_WITH_TIMEOUT(lireElement(f.WebBrowser1, "photo", "naturalWidth").toInt(), 64,
                                  20000);
        QCOMPARE(lireElement(f.WebBrowser1, "photo", "naturalHeight").toInt(), 48);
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

    void menuContextuelFrancais()
    {
        // Only what works on a page of the installation, in French, each entry
        // enabled when it can act.
        Programme programme;
        Contenu c;
        c.explication = "<html><head><meta charset=\"windows-1252\"></head><body><h1 id=\"titre\">Étau</h1>"
                        "<p><a id=\"lien\" href=\"suite.htm\">La suite</a></p></body></html>";
        const QString sch = programme.Mecanisme("Meca", c);
        ecrireTexte(programme.Racine() + "Meca/presentation/suite.htm",
                    "<html><body><p>Page suivante</p></body></html>");
        TFormPresentation f;
        f.setWindowState(Qt::WindowNoState);
        f.resize(800, 600);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QSignalSpy chargee(f.WebBrowser1, &QWebEngineView::loadFinished);
        f.Ouvrir(sch);
        QVERIFY(chargee.wait(30000));
        NavigateurLocal *vue = f.WebBrowser1;
        const QPoint vide(400, 400);

        QMenu *menu = menuDuClic(vue, vide);
        QCOMPARE(entrees(menu), (QStringList{"-Précédent", "-Suivant", "+Actualiser", "-Copier", "+Tout sélectionner"}));
        choisir(menu, "Tout sélectionner");
        QTRY_VERIFY_WITH_TIMEOUT(vue->hasSelection(), 20000);
        menu = menuDuClic(vue, vide);
        QCOMPARE(entrees(menu), (QStringList{"-Précédent", "-Suivant", "+Actualiser", "+Copier", "+Tout sélectionner"}));
        QGuiApplication::clipboard()->clear();
        choisir(menu, "Copier");
        QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::clipboard()->text().contains("Étau"), 20000);

        // After a link, back and forth through the history: each step is the
        // menu as it shows, the entry chosen and the page that entry leads to.
        chargee.clear();
        cliquerLien(vue, "lien");
        QVERIFY(chargee.wait(30000));
        struct Pas
        {
            QStringList menu;
            QString entree;
            QString page;
        };
        const Pas pas[] = {
            {{"+Précédent", "-Suivant", "+Actualiser", "-Copier", "+Tout sélectionner"}, "Précédent", "explication.htm"},
            {{"-Précédent", "+Suivant", "+Actualiser", "-Copier", "+Tout sélectionner"}, "Suivant", "suite.htm"},
            {{"+Précédent", "-Suivant", "+Actualiser", "-Copier", "+Tout sélectionner"}, "Actualiser", "suite.htm"},
        };
        for (const Pas &p : pas) {
            menu = menuDuClic(vue, vide);
            QCOMPARE(entrees(menu), p.menu);
            chargee.clear();
            choisir(menu, p.entree);
            QVERIFY2(chargee.wait(30000), qPrintable(p.entree));
            QCOMPARE(vue->url().fileName(), p.page);
        }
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
        QTRY_COMPARE_WITH_TIMEOUT(lireElement(f.WebBrowser1, "proche", "naturalWidth").toInt(), 64,
                                  20000);
        QCOMPARE(lireElement(f.WebBrowser1, "loin", "naturalWidth").toInt(), 0);

        // Following the links, or asking the view itself, leads nowhere.
        evaluer(f.WebBrowser1, "document.getElementById('lien').click(); 1");
        evaluer(f.WebBrowser1, "document.getElementById('nouvelle').click(); 1");
        evaluer(f.WebBrowser1, "fetch('" + distant + "/donnees').catch(function(){}); 1");
        f.WebBrowser1->setUrl(QUrl(QString::fromLatin1(distant + "/direct.htm")));
        QTest::qWait(1500);
        QCOMPARE(connexions, 0);
        QCOMPARE(f.WebBrowser1->url(), locale);
        QCOMPARE(lireElement(f.WebBrowser1, "titre", "textContent").toString(),
                 QStringLiteral("Etau"));
    }
};

KINOVEL_TEST_NAVIGATEUR_MAIN(TestNavigateur)
#include "test_navigateur.moc"
