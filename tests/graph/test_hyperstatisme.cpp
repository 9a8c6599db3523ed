#include "graph/Hyperstatisme.h"

#include <QTest>

Q_DECLARE_METATYPE(AnalyseHyperstatisme::Refus)

namespace {

// The static unknowns of the shipped catalogue for the types the tests use.
TableInconnues inconnuesDeTest()
{
    TableInconnues t{};
    t[0] = {9, 9, 9, 9};  // type 0 is not a joint: a loud value shows it is added
    t[1] = {5, 3, 2, 3};  // pivot
    t[2] = {5, 2, 3, 2};  // glissière
    t[6] = {3, 2, 2, 2};  // rotule
    t[10] = {1, 1, 1, 0}; // ponctuelle
    return t;
}

using Liaisons = QList<LiaisonHyperstatisme>;
using Batis = QList<int>;

} // namespace

class TestHyperstatisme : public QObject
{
    Q_OBJECT
private slots:
    void analyse_data();
    void analyse();
    void exempleTravaille();
    void verdicts_data();
    void verdicts();
};

void TestHyperstatisme::analyse_data()
{
    QTest::addColumn<int>("nbrCe");
    QTest::addColumn<Batis>("batis");
    QTest::addColumn<Liaisons>("liaisons");
    QTest::addColumn<AnalyseHyperstatisme::Refus>("refus");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("is");
    QTest::addColumn<bool>("batiPresent");

    QTest::newRow("aucune liaison") << 3 << Batis{1} << Liaisons{} << AnalyseHyperstatisme::PasDeLiaison << 6 << 0 << 0
                                    << false;
    QTest::newRow("spatiale et plane") << 3 << Batis{1} << Liaisons{{1, 2, 1, 0}, {1, 3, 1, 2}}
                                       << AnalyseHyperstatisme::Mixte << 6 << 0 << 0 << false;
    QTest::newRow("exemple spatial") << 3 << Batis{1} << Liaisons{{1, 2, 1, 0}, {1, 3, 2, 0}}
                                     << AnalyseHyperstatisme::Aucun << 6 << 2 << 10 << true;
    QTest::newRow("plane par vue") << 3 << Batis{1} << Liaisons{{1, 2, 1, 1}, {2, 3, 2, 2}}
                                   << AnalyseHyperstatisme::Aucun << 3 << 2 << 6 << true;
    // Class 4 is in no joint: it does not count, even as the bâti.
    QTest::newRow("bati hors liaison") << 4 << Batis{4} << Liaisons{{1, 2, 6, 0}, {2, 3, 6, 0}}
                                       << AnalyseHyperstatisme::Aucun << 6 << 3 << 6 << false;
    QTest::newRow("sans bati") << 3 << Batis{} << Liaisons{{1, 2, 10, 0}} << AnalyseHyperstatisme::Aucun << 6 << 2 << 1
                               << false;
    QTest::newRow("deux batis") << 4 << Batis{1, 3} << Liaisons{{1, 2, 1, 0}, {2, 3, 1, 0}, {3, 4, 1, 0}}
                                << AnalyseHyperstatisme::Aucun << 6 << 2 << 15 << true;
    // A joint whose type was never chosen adds the counts of type 0.
    QTest::newRow("type 0") << 2 << Batis{1} << Liaisons{{1, 2, 0, 0}} << AnalyseHyperstatisme::Aucun << 6 << 1 << 9
                            << true;
    // Values beyond the tables (a damaged file) are left out, never read.
    QTest::newRow("hors tables") << 2 << Batis{1} << Liaisons{{1, 12, 14, 0}, {-1, 2, 1, 0}}
                                 << AnalyseHyperstatisme::Aucun << 6 << 1 << 5 << true;
    // The first type and the first view beyond the catalogue are left out too.
    QTest::newRow("juste au-delà du catalogue")
        << 2 << Batis{1} << Liaisons{{1, 2, NbrTypesLiaison, 0}} << AnalyseHyperstatisme::Aucun << 6 << 1 << 0 << true;
    QTest::newRow("juste au-delà des vues")
        << 2 << Batis{1} << Liaisons{{1, 2, 1, NbrVuesLiaison}} << AnalyseHyperstatisme::Aucun << 3 << 1 << 0 << true;
}

void TestHyperstatisme::analyse()
{
    QFETCH(int, nbrCe);
    QFETCH(Batis, batis);
    QFETCH(Liaisons, liaisons);
    QFETCH(AnalyseHyperstatisme::Refus, refus);

    std::array<bool, MaxCe + 1> bati{};
    for (int b : batis)
        bati[b] = true;
    const AnalyseHyperstatisme a = AnalyserHyperstatisme(nbrCe, bati, liaisons, inconnuesDeTest());
    QCOMPARE(a.refus, refus);
    if (refus != AnalyseHyperstatisme::Aucun)
        return;
    QTEST(a.k, "k");
    QTEST(a.n, "n");
    QTEST(a.is, "is");
    QTEST(a.batiPresent, "batiPresent");
}

void TestHyperstatisme::exempleTravaille()
{
    QCOMPARE(TexteHyperstatismeResultat(6, 1, 0, 10, 2), QStringLiteral("Hyperstatisme spatiale :\r"
                                                                        "h = me + mi + is - 6*n\r"
                                                                        "\r"
                                                                        "me = 1\r"
                                                                        "mi = 0\r"
                                                                        "is = 10\r"
                                                                        "n = 2\r"
                                                                        "\r"
                                                                        "h = -1\r"
                                                                        "\r"
                                                                        "Le système est hypostatique. Oups..."));
}

void TestHyperstatisme::verdicts_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("me");
    QTest::addColumn<int>("is");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("fin");

    QTest::newRow("isostatique") << 6 << 1 << 11 << 2 << "Hyperstatisme spatiale"
                                 << "h = 0\r\rLe système est isostatique.";
    QTest::newRow("hyperstatique 2") << 3 << 0 << 8 << 2 << "Hyperstatisme plane"
                                     << "h = 2\r\rLe système est hyperstatique d'ordre 2.";
    QTest::newRow("negatif") << 3 << -4 << 0 << 0 << "Hyperstatisme plane"
                             << "me = -4\rmi = 0\ris = 0\rn = 0\r\rh = -4\r\r"
                                "Le système est hypostatique. Oups...";
    // Mobilities at the end of the range: the true degree, not a wrapped one.
    QTest::newRow("grand") << 6 << 2147483647 << 5 << 0 << "Hyperstatisme spatiale"
                           << "h = 2147483652\r\rLe système est hyperstatique d'ordre 2147483652.";
}

void TestHyperstatisme::verdicts()
{
    QFETCH(int, k);
    QFETCH(int, me);
    QFETCH(int, is);
    QFETCH(int, n);
    QFETCH(QString, titre);
    QFETCH(QString, fin);
    const QString texte = TexteHyperstatismeResultat(k, me, 0, is, n);
    QVERIFY2(texte.startsWith(titre + " :\rh = me + mi + is - " + QString::number(k) + "*n\r\r"), qPrintable(texte));
    QVERIFY2(texte.endsWith(fin), qPrintable(texte));
}

QTEST_APPLESS_MAIN(TestHyperstatisme)
#include "test_hyperstatisme.moc"
