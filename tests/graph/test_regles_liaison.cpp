#include "graph/ReglesLiaison.h"

#include <QTest>

using Paires = QList<PaireCe>;
Q_DECLARE_METATYPE(ReponseNombreCe::Genre)

class TestReglesLiaison : public QObject
{
    Q_OBJECT
private slots:
    void choisirCe_data();
    void choisirCe();
    void nombreCe_data();
    void nombreCe();
    void textes();
};

void TestReglesLiaison::choisirCe_data()
{
    QTest::addColumn<Paires>("paires");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("accepte");
    QTest::addColumn<int>("messages");
    QTest::addColumn<int>("ce1");
    QTest::addColumn<int>("ce2");

    QTest::newRow("premier clic") << Paires{{0, 0}} << 1 << 3 << true << 0 << 3 << 0;
    QTest::newRow("second clic") << Paires{{3, 0}} << 1 << 5 << true << 0 << 5 << 3;
    QTest::newRow("troisieme clic") << Paires{{5, 3}} << 1 << 2 << true << 0 << 2 << 5;
    QTest::newRow("meme premiere classe") << Paires{{5, 3}} << 1 << 5 << false << 0 << 5 << 3;
    QTest::newRow("meme seconde classe") << Paires{{5, 3}} << 1 << 3 << false << 0 << 5 << 3;
    // Joint 2 would link 1 and 2, which joint 1 links already.
    QTest::newRow("paire existante") << Paires{{1, 2}, {2, 0}} << 2 << 1 << false << 1 << 2 << 0;
    QTest::newRow("paire existante inversee") << Paires{{2, 1}, {2, 0}} << 2 << 1 << false << 1 << 2 << 0;
    // The message comes once for each joint that has the pair.
    QTest::newRow("deux liaisons existantes") << Paires{{1, 2}, {2, 1}, {2, 0}} << 3 << 1 << false << 2 << 2 << 0;
    QTest::newRow("autre paire libre") << Paires{{1, 2}, {2, 0}} << 2 << 3 << true << 0 << 3 << 2;
}

void TestReglesLiaison::choisirCe()
{
    QFETCH(Paires, paires);
    QFETCH(int, a);
    QFETCH(int, n);
    const ResultatClicCe r = ChoisirCe(paires, a, n);
    QTEST(r.Accepte, "accepte");
    QTEST(r.NbrLiaisonsExistantes, "messages");
    QTEST(r.Resultat.Ce1, "ce1");
    QTEST(r.Resultat.Ce2, "ce2");
}

void TestReglesLiaison::nombreCe_data()
{
    QTest::addColumn<QString>("reponse");
    QTest::addColumn<ReponseNombreCe::Genre>("genre");
    QTest::addColumn<int>("nombre");

    QTest::newRow("vide (annule)") << "" << ReponseNombreCe::Ignoree << 0;
    QTest::newRow("abc") << "abc" << ReponseNombreCe::Ignoree << 0;
    QTest::newRow("5x") << "5x" << ReponseNombreCe::Ignoree << 0;
    QTest::newRow("blanc 4") << " 4" << ReponseNombreCe::Acceptee << 4;
    QTest::newRow("1") << "1" << ReponseNombreCe::HorsLimites << 1;
    QTest::newRow("12") << "12" << ReponseNombreCe::HorsLimites << 12;
    QTest::newRow("2") << "2" << ReponseNombreCe::Acceptee << 2;
    QTest::newRow("9") << "9" << ReponseNombreCe::Acceptee << 9;
    QTest::newRow("hexa $6") << "$6" << ReponseNombreCe::Acceptee << 6;
}

void TestReglesLiaison::nombreCe()
{
    QFETCH(QString, reponse);
    const ReponseNombreCe r = LireNombreCe(reponse);
    QTEST(r.genre, "genre");
    if (r.genre != ReponseNombreCe::Ignoree)
        QTEST(r.nombre, "nombre");
}

void TestReglesLiaison::textes()
{
    QCOMPARE(TexteNombreCeHorsLimites(), QStringLiteral("On ne peut pas avoir qu'entre 2 et 9 classes d'équivalence."));
    QCOMPARE(TexteTropDeLiaisons(20), QStringLiteral("On ne peut pas créer plus de 20 liaisons."));
}

QTEST_APPLESS_MAIN(TestReglesLiaison)
#include "test_regles_liaison.moc"
