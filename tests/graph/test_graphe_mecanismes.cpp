// The degree of hyperstatism of each shipped mechanism, computed by the graph
// window from the mechanism's correct graph: as shipped (every joint in its
// plane view) and in space (the same joints without plane views). The window
// showing each correct graph is photographed into the build folder. The status
// bar names each class of the exercise whole, at the window's font.

#include "OutilsFenetre.h"

#include "platform/Application.h"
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
    void classe_nommee_dans_la_barre_data();
    void classe_nommee_dans_la_barre();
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

void TestGrapheMecanismes::classe_nommee_dans_la_barre_data()
{
    QTest::addColumn<QString>("mecanisme");
    for (const char *m : {"Etau", "SerreJoint", "PompePiston"})
        QTest::newRow(m) << QString::fromLatin1(m);
}

// The pupil's exercise as opened from the main window: the mouse on each class
// puts "Classe d'équivalence n : " and its information into the status bar's
// panel, which clips what does not fit.
void TestGrapheMecanismes::classe_nommee_dans_la_barre()
{
    QFETCH(QString, mecanisme);
    auto f = std::make_unique<TFormGrapheDesLiaisons>(nullptr, prog());
    FormGrapheDesLiaisons = f.get();
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    {
        DialoguesScript script;
        f->OuvrirSCH(prog() + mecanisme + QStringLiteral(".sch"));
        QVERIFY2(script.Journal().isEmpty(), qPrintable(script.Textes().join(QLatin1Char('|'))));
    }
    QVERIFY(f->NbrCe >= 2);
    QLabel *panneau = f->StatusPanel1;
    QCOMPARE(panneau->width(), 350);
    for (int i = 1; i <= f->NbrCe; ++i) {
        QEnterEvent entree(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(f->TabCe[i].Image, &entree);
        const QString texte = panneau->text();
        QVERIFY2(texte.startsWith(QStringLiteral("Classe d'équivalence %1 : ").arg(i)), qPrintable(texte));
        // The label's own measure: the text, its indent and the panel's frame.
        const QString message = QStringLiteral("\"%1\" : %2 pixels de texte, %3 pour le panneau de %4")
                                    .arg(texte)
                                    .arg(panneau->fontMetrics().horizontalAdvance(texte))
                                    .arg(panneau->sizeHint().width())
                                    .arg(panneau->width());
        QVERIFY2(panneau->sizeHint().width() <= panneau->width(), qPrintable(message));
        qInfo("%s", qPrintable(message));
    }
    f.reset();
    FormGrapheDesLiaisons = nullptr;
}

// With the programs' application, whose font substitutions give the window's
// texts the widths the pupil sees.
int main(int argc, char **argv)
{
    Application application(argc, argv);
    TestGrapheMecanismes test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_graphe_mecanismes.moc"
