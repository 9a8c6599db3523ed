// The presentation's free functions: which part a key colour names, the hint
// text of a part, the centring of the drawing (the addresses the web view may
// reach are tried in test_confinement, on folders with symbolic links).

#include "commun/Centrage.h"
#include "presentation/NumeroPiece.h"
#include "presentation/Presentation.h"
#include "presentation/TexteBulle.h"

#include <QtTest>

class TestFonctions : public QObject
{
    Q_OBJECT
private slots:
    void numeroPiece_data()
    {
        QTest::addColumn<QList<TColor>>("cles"); // key colours of parts 1, 2, …
        QTest::addColumn<int>("nbPieces");
        QTest::addColumn<TColor>("couleur");
        QTest::addColumn<int>("attendu");
        const QList<TColor> trois{clRed, clLime, clBlue};
        QTest::newRow("première") << trois << 3 << clRed << 1;
        QTest::newRow("dernière") << trois << 3 << clBlue << 3;
        QTest::newRow("aucune de cette couleur") << trois << 3 << TColor(0x123456) << -1;
        QTest::newRow("papier blanc") << QList<TColor>{clWhite} << 1 << clWhite << -1;
        QTest::newRow("trait noir") << QList<TColor>{clBlack} << 1 << clBlack << -1;
        QTest::newRow("même couleur : le plus petit numéro") << QList<TColor>{clLime, clRed, clRed} << 3 << clRed << 2;
        QTest::newRow("au-delà du nombre de pièces") << trois << 2 << clBlue << -1;
        QTest::newRow("aucune pièce") << trois << 0 << clRed << -1;
        QTest::newRow("nombre négatif") << trois << -4 << clRed << -1;
        // A system colour is kept as a reference: a pixel of the button face's
        // RGB value is not that reference.
        QTest::newRow("couleur système") << QList<TColor>{clBtnFace} << 1 << ColorToRGB(clBtnFace) << -1;
        QTest::newRow("référence système telle quelle") << QList<TColor>{clBtnFace} << 1 << clBtnFace << 1;
    }
    void numeroPiece()
    {
        QFETCH(QList<TColor>, cles);
        QFETCH(int, nbPieces);
        QFETCH(TColor, couleur);
        QFETCH(int, attendu);
        auto table = std::make_unique<TableZones>();
        for (int i = 0; i < cles.size(); ++i)
            (*table)[i + 1].Couleur = cles[i];
        QCOMPARE(NumeroPiece(*table, nbPieces, couleur), attendu);
    }

    void numeroPieceNeLitRienAuDelaDeLaTable()
    {
        // Every record holds the colour sought but none beyond the table can be
        // read: a count beyond it stops at the last record.
        auto table = std::make_unique<TableZones>();
        (*table)[MaxPieces].Couleur = clRed;
        QCOMPARE(NumeroPiece(*table, MaxPieces + 500, clRed), MaxPieces);
        QCOMPARE(NumeroPiece(*table, MaxPieces + 500, clBlue), -1);
    }

    void numeroPieceDeLaFenetreOuverte()
    {
        QCOMPARE(FormPresentation, nullptr);
        QCOMPARE(NumeroPiece(clRed), -1);
    }

    void texteBulle_data()
    {
        QTest::addColumn<QStringList>("champs");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("complète") << QStringList{"3", "2", "Vis CHc M6", "Acier", "ISO 4762"}
                                  << QStringLiteral("Repère : 3\rNombre : 2\rDésignation : Vis CHc M6\r"
                                                    "Matière : Acier\rObservation : ISO 4762");
        QTest::newRow("vide") << QStringList{"", "", "", "", ""}
                              << QStringLiteral("Repère : \rNombre : \rDésignation : \rMatière : \rObservation : ");
    }
    void texteBulle()
    {
        QFETCH(QStringList, champs);
        QFETCH(QString, attendu);
        TZone zone;
        zone.Repere = champs[0];
        zone.Nombre = champs[1];
        zone.Designation = champs[2];
        zone.Matiere = champs[3];
        zone.Observation = champs[4];
        QCOMPARE(TexteBulle(zone), attendu);
    }

    void positionCentree_data()
    {
        QTest::addColumn<int>("boite");
        QTest::addColumn<int>("dessin");
        QTest::addColumn<int>("attendu");
        QTest::newRow("plus petit") << 500 << 200 << 150;
        QTest::newRow("différence impaire") << 501 << 200 << 150;
        QTest::newRow("même taille") << 200 << 200 << 0;
        QTest::newRow("plus grand") << 200 << 500 << 0;
        QTest::newRow("boîte sans taille") << 0 << 30 << 0;
    }
    void positionCentree()
    {
        QFETCH(int, boite);
        QFETCH(int, dessin);
        QFETCH(int, attendu);
        QCOMPARE(PositionCentree(boite, dessin), attendu);
    }
};

QTEST_MAIN(TestFonctions)
#include "test_fonctions.moc"
