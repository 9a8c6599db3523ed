// The degree of hyperstatism of each shipped mechanism, computed by the graph
// window from the mechanism's correct graph: as shipped (every joint in its
// plane view) and in space (the same joints without plane views). The window
// showing each correct graph is photographed into the build folder.

#include "OutilsFenetre.h"

#include "platform/IniFile.h"

#include <QFile>

using namespace fixture;
using namespace outils;

class TestGrapheMecanismes : public QObject
{
    Q_OBJECT
    QTemporaryDir maison;

    static QString prog() { return QStringLiteral(KINOVEL_DIR "/"); }

private slots:
    void initTestCase() { isolerDossiersUtilisateur(maison.path()); }
    void hyperstatisme_data();
    void hyperstatisme();
};

void TestGrapheMecanismes::hyperstatisme_data()
{
    QTest::addColumn<QString>("mecanisme");
    QTest::addColumn<bool>("espace");
    QTest::addColumn<int>("me");
    QTest::addColumn<int>("mi");
    QTest::addColumn<int>("is");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("h");

    // The vice: the jaw guided twice (slide, and helical joint plus pivot through
    // the screw); the lever slides and turns in the screw's head.
    QTest::newRow("Etau plan") << "Etau" << false << 1 << 1 << 9 << 3 << 2;
    QTest::newRow("Etau espace") << "Etau" << true << 1 << 2 << 19 << 3 << 4;
    // The bar clamp, an open chain: jaw sliding and screw turning; in space the
    // pad's three rotations on its ball, in the plane only the one about z.
    QTest::newRow("SerreJoint plan") << "SerreJoint" << false << 2 << 1 << 6 << 3 << 0;
    QTest::newRow("SerreJoint espace") << "SerreJoint" << true << 2 << 3 << 13 << 3 << 0;
    // The pump, one loop (the slider-crank): isostatic in the plane; in space
    // the piston cannot turn about its axis (the rod, held by the crank pin's
    // pivot, would have to turn with it), so mi = 0 and h = 2.
    QTest::newRow("PompePiston plan") << "PompePiston" << false << 1 << 0 << 8 << 3 << 0;
    QTest::newRow("PompePiston espace") << "PompePiston" << true << 1 << 0 << 19 << 3 << 2;
}

void TestGrapheMecanismes::hyperstatisme()
{
    QFETCH(QString, mecanisme);
    QFETCH(bool, espace);
    QFETCH(int, me);
    QFETCH(int, mi);
    QFETCH(int, is);
    QFETCH(int, n);
    QFETCH(int, h);

    QString graphe = prog() + mecanisme + QStringLiteral("/schema_cinematique/correction.gdl");
    QVERIFY2(QFileInfo::exists(graphe), qPrintable(graphe));
    if (espace) {
        // A copy elsewhere: the window takes the mechanism from the file's
        // Mecanisme key, not from where the file lies.
        const QString copie = maison.path() + QStringLiteral("/espace.gdl");
        QFile::remove(copie);
        QVERIFY(QFile::copy(graphe, copie));
        QFile::setPermissions(copie, QFile::ReadOwner | QFile::WriteOwner);
        IniFile gdl(copie);
        const int liaisons = gdl.ReadInteger("MECANISME", "NbrLiaison", 0);
        QVERIFY(liaisons > 0);
        for (int j = 1; j <= liaisons; ++j) {
            gdl.WriteInteger(QStringLiteral("Liaison%1").arg(j), "Liaison2D", 0);
            gdl.WriteInteger(QStringLiteral("Liaison%1").arg(j), "Inclineaison", 0);
        }
        graphe = copie;
    }

    auto f = std::make_unique<TFormGrapheDesLiaisons>(nullptr, prog());
    FormGrapheDesLiaisons = f.get();
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    {
        DialoguesScript script;
        f->OuvrirGDL(graphe);
        QVERIFY2(script.Journal().isEmpty(), qPrintable(script.Textes().join(QLatin1Char('|'))));
    }
    QCOMPARE(etat(*f), QStringLiteral("repos"));
    if (!espace) {
        f->resize(1280, 1000);
        QVERIFY(f->grab().save(QStringLiteral(CAPTURES_DIR "/graphe_corrige_%1.png").arg(mecanisme.toLower())));
    }

    DialoguesScript script;
    script.Texte(QString::number(me));
    script.Texte(QString::number(mi));
    f->BoutonHyperstatisme->click();
    const int k = espace ? 6 : 3;
    const QString verdict = h < 0    ? QStringLiteral("Le système est hypostatique. Oups...")
                            : h == 0 ? QStringLiteral("Le système est isostatique.")
                                     : QStringLiteral("Le système est hyperstatique d'ordre %1.").arg(h);
    const QString attendu = QStringLiteral("%1 :\rh = me + mi + is - %2*n\r\rme = %3\rmi = %4\ris = %5\rn = %6\r\r"
                                           "h = %7\r\r%8")
                                .arg(espace ? QStringLiteral("Hyperstatisme spatiale")
                                            : QStringLiteral("Hyperstatisme plane"))
                                .arg(k)
                                .arg(me)
                                .arg(mi)
                                .arg(is)
                                .arg(n)
                                .arg(h)
                                .arg(verdict);
    // No bâti warning: the bâti takes part in the joints.
    QCOMPARE(script.Textes().size(), 3);
    QCOMPARE(script.Dernier().texte, attendu);
    QCOMPARE(script.ReponsesRestantes(), 0);
    f.reset();
    FormGrapheDesLiaisons = nullptr;
}

QTEST_MAIN(TestGrapheMecanismes)
#include "test_graphe_mecanismes.moc"
