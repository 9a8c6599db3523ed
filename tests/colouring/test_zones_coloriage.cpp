// Zone look-up, assignments, patterns and the check of the colouring exercises,
// without a window.

#include "colouring/ModesColoriage.h"
#include "colouring/ZonesColoriage.h"
#include "commun/FPti.h"

#include <QTest>
#include <array>

namespace {

// Slot 0 holds an empty string, so the first given text lands at index 1, the numbering
// ActifsApresVerification is handed in these tests.
std::vector<QString> unAN(const QStringList &textes)
{
    std::vector<QString> v{QString()};
    for (const QString &t : textes)
        v.push_back(t);
    return v;
}

// Slot 0 is true in both the input and the expected flags, so each verification row also checks
// that slot 0 comes back true.
std::vector<bool> drapeaux(const QList<bool> &valeurs)
{
    std::vector<bool> v{true};
    for (bool b : valeurs)
        v.push_back(b);
    return v;
}

} // namespace

class TestZonesColoriage : public QObject
{
    Q_OBJECT
private slots:
    void modes()
    {
        // Codes are matched exactly. The lower-case "p" and "ce" give the two shared mode objects,
        // compared by address. Upper-case or empty codes give nullptr.
        QCOMPARE(ModeDeCode("p"), &ModePlan());
        QCOMPARE(ModeDeCode("ce"), &ModeClasses());
        QCOMPARE(ModeDeCode("P"), nullptr);
        QCOMPARE(ModeDeCode("CE"), nullptr);
        QCOMPARE(ModeDeCode(""), nullptr);
        // Legends lead to the same objects. A text that is no mode's legend, such as a form's
        // name, gives nullptr.
        QCOMPARE(ModeDeLegende("Décodage de plan"), &ModePlan());
        QCOMPARE(ModeDeLegende("Classe d'équivalence"), &ModeClasses());
        QCOMPARE(ModeDeLegende("FormColoriage"), nullptr);
        QCOMPARE(ModePlan().cleDescripteur, QStringLiteral("Exo2"));
        QCOMPARE(ModeClasses().cleDescripteur, QStringLiteral("Exo3"));
    }

    void chercher_zone_data()
    {
        // Each row gives a colour to look up and the zone expected from the table of 4 zones built
        // in chercher_zone, with -1 meaning no zone.
        QTest::addColumn<int>("couleur");
        QTest::addColumn<int>("zone");
        QTest::newRow("first zone") << 0x0000FF << 1;
        // 0x00FF00 sits in slots 2 and 3, and the lower index, 2, is expected.
        QTest::newRow("two zones, one key: the lower") << 0x00FF00 << 2;
        // White and black never match, even though white fills slot 4 and every unused slot.
        QTest::newRow("white is no key") << int(clWhite) << -1;
        QTest::newRow("black is no key") << int(clBlack) << -1;
        QTest::newRow("outside the picture") << -1 << -1;
        QTest::newRow("unknown colour") << 0x123456 << -1;
        // 0xABCDEF sits in slot 5, past the count of 4, so it is not found.
        QTest::newRow("beyond the count") << 0xABCDEF << -1;
    }
    void chercher_zone()
    {
        QFETCH(int, couleur);
        QFETCH(int, zone);
        // Zones are numbered from 1 and slot 0 stays white. The table has MaxZones + 1 slots, so
        // index MaxZones is valid.
        std::array<TColor, MaxZones + 1> cles{};
        cles.fill(clWhite);
        cles[1] = 0x0000FF;
        cles[2] = 0x00FF00;
        cles[3] = 0x00FF00;
        cles[4] = clWhite;  // a locked zone
        cles[5] = 0xABCDEF; // beyond nbZones
        // The count of 4 limits the search to slots 1 to 4.
        QCOMPARE(ChercherZone(couleur, cles.data(), 4), zone);
    }

    void chercher_zone_counts_kept_within_the_table()
    {
        std::array<TColor, MaxZones + 1> cles{};
        cles.fill(0x010203);
        // Every slot holds 0x010203, yet a negative count searches nothing and gives -1.
        QCOMPARE(ChercherZone(0x010203, cles.data(), -5), -1);
        QCOMPARE(ChercherZone(0x040506, cles.data(), 5000), -1); // reads 1..1000 only
    }

    void pixel_de_cle()
    {
        // In this 3 × 2 image x runs 0..2 and y 0..1, so (3, 0), (-1, 0) and (0, 2) each lie just
        // outside.
        QImage cle(3, 2, QImage::Format_RGB888);
        cle.fill(Qt::white);
        cle.setPixelColor(2, 1, QColor(0x11, 0x22, 0x33));
        // The channels come back reversed: red 0x11 is in the low byte and blue 0x33 in the high
        // byte of the TColor.
        QCOMPARE(PixelCle(cle, 2, 1), TColor(0x332211));
        QCOMPARE(PixelCle(cle, 0, 0), clWhite);
        // Every point outside the image, and any point of a null image, gives TColor(-1), the
        // value chercher_zone expects for "outside the picture".
        QCOMPARE(PixelCle(cle, 3, 0), TColor(-1));
        QCOMPARE(PixelCle(cle, -1, 0), TColor(-1));
        QCOMPARE(PixelCle(cle, 0, 2), TColor(-1));
        QCOMPARE(PixelCle(QImage(), 0, 0), TColor(-1));
    }

    void calque_survol()
    {
        QImage cle(4, 1, QImage::Format_RGB888);
        cle.setPixelColor(0, 0, QColor(255, 0, 0));
        cle.setPixelColor(1, 0, QColor(0, 255, 0));
        cle.setPixelColor(2, 0, QColor(255, 0, 0));
        cle.setPixelColor(3, 0, QColor(0, 0, 0));
        QImage calque(4, 1, QImage::Format_RGB888);
        calque.fill(QColor(1, 2, 3));
        // The layer's earlier colour (1, 2, 3) must be fully replaced. The red key pixels at x 0
        // and 2 take clGray, read back as 128 grey. Every other pixel, the black one included,
        // turns white.
        CalqueSurvol(cle, calque, clRed, clGray);
        QCOMPARE(calque.pixel(0, 0), qRgb(128, 128, 128));
        QCOMPARE(calque.pixel(1, 0), qRgb(255, 255, 255));
        QCOMPARE(calque.pixel(2, 0), qRgb(128, 128, 128));
        QCOMPARE(calque.pixel(3, 0), qRgb(255, 255, 255));
    }

    // Within the rectangles of the keys, the recolouring gives what the whole
    // picture's pass gives, for every key, one of them in two separate places.
    void recolorer_zone_comme_la_passe_entiere()
    {
        QImage cle(40, 30, QImage::Format_RGB888);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                // k cycles 0..5 over 7 × 5 blocks, shifted by 3 per band of rows. k 1 falls at x
                // 7..13, y 0..4 and again at x 28..34, y 5..9, the two separate places. k 0 is
                // black.
                const int k = (x / 7 + 3 * (y / 5)) % 6;
                cle.setPixel(x, y, k == 0 ? qRgb(0, 0, 0) : qRgb(40 * k, 255 - 30 * k, 17 * k));
            }
        EtenduesCles etendues;
        // Calculer records the rectangle each key colour covers. A colour absent from the picture
        // gives a null QRect.
        etendues.Calculer(cle);
        QCOMPARE(etendues.Etendue(0x123456), QRect());
        for (int k = 1; k < 6; ++k) {
            const TColor c = depuisQColor(QColor(40 * k, 255 - 30 * k, 17 * k));
            QImage entiere(40, 30, QImage::Format_RGB888);
            entiere.fill(Qt::white);
            QImage partielle = entiere;
            // The whole-picture pass is the reference: it paints every pixel of key c with clRed
            // over a white image.
            CopierColorBmpToColorImage(cle, entiere, c, clRed);
            // The pass limited to c's rectangle must give the same image pixel for pixel, so no
            // pixel of c may lie outside that rectangle.
            RecolorerZone(cle, partielle, c, clRed, etendues.Etendue(c));
            QCOMPARE(partielle, entiere);
        }
        QImage calque(40, 30, QImage::Format_RGB888);
        calque.fill(Qt::black);
        // The rectangle reaches past the 40 × 30 layer. Only its part inside, x 35..39 and y
        // 25..29, is filled, and column 34 stays black.
        RemplirRectangle(calque, QRect(35, 25, 10, 10), clWhite);
        QCOMPARE(calque.pixel(39, 29), qRgb(255, 255, 255));
        QCOMPARE(calque.pixel(34, 29), qRgb(0, 0, 0));
    }

    void affectation_attribuer_et_motif()
    {
        TableAffectation a;
        // Every zone 1..4 first goes to item 0. The last argument is 3 in every call here.
        for (int z = 1; z <= 4; ++z)
            a.Attribuer(z, 0, 3);
        // Giving a zone to a new item takes it out of its former one. Zone 4 goes to item 3 and
        // then to item 1, so item 3 keeps zone 2 alone.
        a.Attribuer(2, 3, 3);
        a.Attribuer(4, 3, 3);
        a.Attribuer(4, 1, 3);
        QCOMPARE(a.ItemDeZone(2, 3), 3);
        QCOMPARE(a.ItemDeZone(4, 3), 1);
        QCOMPARE(a.ItemDeZone(1, 3), 0);
        // A pattern has one character per zone, with zone z at position z - 1. Item 3 holds zone
        // 2, giving "0100". Item 0 keeps zones 1 and 3, giving "1010".
        QCOMPARE(a.Motif(3, 4), QStringLiteral("0100"));
        QCOMPARE(a.Motif(1, 4), QStringLiteral("0001"));
        QCOMPARE(a.Motif(2, 4), QStringLiteral("0000"));
        QCOMPARE(a.Motif(0, 4), QStringLiteral("1010"));
        QCOMPARE(a.Motif(1, 0), QString());
        // Nothing is read or written beyond the table.
        a.Fixer(MaxCouleurs + 1, 1, true);
        a.Fixer(1, MaxZones + 1, true);
        a.Fixer(-1, 1, true);
        a.Fixer(1, 0, true);
        // a(item, zone) reads back false for each out-of-range pair: items above MaxCouleurs or
        // below 0, and zones above MaxZones or below 1.
        QVERIFY(!a(MaxCouleurs + 1, 1));
        QVERIFY(!a(1, MaxZones + 1));
        QVERIFY(!a(-1, 1));
        QVERIFY(!a(1, 0));
        // A pattern asked for more zones than the table holds is cut to MaxZones characters.
        QCOMPARE(a.Motif(1, MaxZones + 50).size(), MaxZones);
        // The last valid item and zone, MaxCouleurs and MaxZones, are accepted.
        a.Attribuer(MaxZones, MaxCouleurs, MaxCouleurs);
        QVERIFY(a(MaxCouleurs, MaxZones));
    }

    void verification_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("motifs");
        QTest::addColumn<QStringList>("solutions");
        QTest::addColumn<QList<bool>>("avant");
        QTest::addColumn<QList<bool>>("apres");
        // Each row gives the items' patterns, the solutions, and the flags before and after the
        // check, where true means the item is still to find.
        const QStringList sol{"1100", "0010", "0001"};
        // In mode p, item h is compared with solution h only. Items 1 and 3 match their own
        // solutions, but 0001 does not match 0010.
        QTest::newRow("p: item h against solution h")
            << "p" << QStringList{"1100", "0001", "0001"} << sol << QList<bool>{true, true, true}
            << QList<bool>{false, true, false};
        QTest::newRow("p: two parts exchanged, neither found")
            << "p" << QStringList{"0010", "1100", "0000"} << sol << QList<bool>{true, true, true}
            << QList<bool>{true, true, true};
        // In mode ce, the same exchanged patterns each match some solution, so items 1 and 2 are
        // found. Item 3, all zeros, is not.
        QTest::newRow("ce: two classes exchanged, both found")
            << "ce" << QStringList{"0010", "1100", "0000"} << sol << QList<bool>{true, true, true}
            << QList<bool>{false, false, true};
        // Item 1, already found, stays false even though "0000" matches no solution. Items 2 and 3
        // now match.
        QTest::newRow("a found item stays found") << "p" << QStringList{"0000", "0010", "0001"} << sol
                                                  << QList<bool>{false, true, true} << QList<bool>{false, false, false};
        // The solutions have 5 characters, 3 characters and a trailing space, so none matches,
        // even where the start is alike.
        QTest::newRow("a solution of the wrong length never matches")
            << "p" << QStringList{"1100", "0010", "0001"} << QStringList{"11000", "001", "0001 "}
            << QList<bool>{true, true, true} << QList<bool>{true, true, true};
        // A pattern of zeros matches a solution of zeros, so item 2 is found. Item 1, against
        // "1111", is not.
        QTest::newRow("an item holding no zone, solution of zeros")
            << "p" << QStringList{"0000", "0000"} << QStringList{"1111", "0000"} << QList<bool>{true, true}
            << QList<bool>{true, false};
        // An empty solution finds the empty pattern of item 2 but not "0000".
        QTest::newRow("an empty solution matches an empty pattern only")
            << "ce" << QStringList{"0000", ""} << QStringList{"", ""} << QList<bool>{true, true}
            << QList<bool>{true, false};
    }
    void verification()
    {
        QFETCH(QString, mode);
        QFETCH(QStringList, motifs);
        QFETCH(QStringList, solutions);
        QFETCH(QList<bool>, avant);
        QFETCH(QList<bool>, apres);
        // ModeDeCode's result is dereferenced directly, so every row's code must name a mode.
        const std::vector<bool> obtenu = ActifsApresVerification(*ModeDeCode(mode), unAN(motifs), unAN(solutions),
                                                                 drapeaux(avant));
        QCOMPARE(obtenu, drapeaux(apres));
    }

    void message_compte_excessif()
    {
        // The message quotes the count, the kind and the limit, with two carriage returns before
        // its last sentence.
        QCOMPARE(MessageCompteExcessif(1001, "zones", 1000),
                 QStringLiteral("Le fichier \"condition.inf\" annonce 1001 zones : un exercice en compte au plus "
                                "1000.\r\rImpossible d'ouvrir cet exercice de ce mécanisme."));
        // A negative count read is taken as 0, and other counts pass through unchanged.
        QCOMPARE(CompteLu(-3), 0);
        QCOMPARE(CompteLu(7), 7);
    }
};

QTEST_GUILESS_MAIN(TestZonesColoriage)
#include "test_zones_coloriage.moc"
