/*
 * Data-driven tests pin down the integer rounding and text-to-integer parsing helpers. Arrondi
 * must round exact halves to the even neighbour, saturate at the int limits, map NaN to 0 and
 * leave the floating-point rounding mode as it found it. Each parse row goes through
 * EssayerStrToInt, StrToIntDef and StrToInt, so the three must agree. On success all three give
 * the same value; on failure StrToIntDef gives its default and StrToInt throws ErreurPlateforme
 * with a French message that quotes the text.
 */
#include "platform/ErreurPlateforme.h"
#include "platform/Nombres.h"

#include <QTest>

#include <cfenv>
#include <limits>

class TestNombres : public QObject
{
    Q_OBJECT
private slots:
    // Only exact ties go to the even neighbour: 127.5 gives 128, 128.5 gives 128 and -2.5 gives
    // -2. Values a hair off the tie, such as 0.49999 or 2.50001, round to the nearest integer.
    void arrondi_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("attendu");
        QTest::newRow("127.5 vers le pair au-dessus") << 127.5 << 128;
        QTest::newRow("128.5 vers le pair au-dessous") << 128.5 << 128;
        QTest::newRow("-0.5 donne 0") << -0.5 << 0;
        QTest::newRow("-1.5 donne -2") << -1.5 << -2;
        QTest::newRow("-2.5 donne -2") << -2.5 << -2;
        QTest::newRow("0.49999 donne 0") << 0.49999 << 0;
        QTest::newRow("2.50001 donne 3") << 2.50001 << 3;
        QTest::newRow("-7.6 donne -8") << -7.6 << -8;
        // Magnitudes past the int range clamp to the nearest limit instead of wrapping around.
        QTest::newRow("au-delà du haut de int") << 1e12 << std::numeric_limits<int>::max();
        QTest::newRow("au-delà du bas de int") << -1e12 << std::numeric_limits<int>::min();
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0;
    }
    void arrondi()
    {
        QFETCH(double, x);
        QFETCH(int, attendu);
        QCOMPARE(Arrondi(x), attendu);
    }

    // 2.5 is a tie, so its result depends on the rounding mode; the check is that Arrondi leaves
    // the mode unchanged for whatever runs afterwards.
    void arrondi_laisse_le_mode_d_arrondi()
    {
        const int avant = std::fegetround();
        Arrondi(2.5);
        QCOMPARE(std::fegetround(), avant);
    }

    // Accepted texts are leading blanks, at most one sign, then either decimal digits or hex
    // digits after $, x, X, 0x or 0X. Anything trailing, a missing digit part and non-ASCII digits
    // are refused.
    void entier_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("nombre");
        QTest::addColumn<int>("valeur");
        QTest::newRow("décimal") << "42" << true << 42;
        QTest::newRow("zéro") << "0" << true << 0;
        QTest::newRow("négatif") << "-45" << true << -45;
        QTest::newRow("plus") << "+7" << true << 7;
        QTest::newRow("blancs devant") << "  \t12" << true << 12;
        QTest::newRow("dollar") << "$1F" << true << 31;
        QTest::newRow("x minuscule") << "x1f" << true << 31;
        QTest::newRow("X majuscule") << "X10" << true << 16;
        QTest::newRow("0x") << "0x10" << true << 16;
        QTest::newRow("0X") << "0XfF" << true << 255;
        QTest::newRow("signe devant l'hexadécimal") << "-$10" << true << -16;
        QTest::newRow("couleur sur huit chiffres") << "$00FF8000" << true << 0x00FF8000;
        // Hex texts of up to 32 bits are taken as a bit pattern and reinterpreted as int, so
        // $FFFFFFFF gives -1. The decimal form is range-checked, so 2147483648 fails.
        QTest::newRow("hexadécimal de 32 bits") << "$FFFFFFFF" << true << -1;
        QTest::newRow("référence système") << "$FF00000F" << true << int(0xFF00000Fu);
        QTest::newRow("plus grand décimal") << "2147483647" << true << 2147483647;
        QTest::newRow("plus petit décimal") << "-2147483648" << true << std::numeric_limits<int>::min();
        QTest::newRow("zéros devant") << "007" << true << 7;
        QTest::newRow("décimal trop grand") << "2147483648" << false << 0;
        QTest::newRow("décimal trop petit") << "-2147483649" << false << 0;
        QTest::newRow("hexadécimal de 33 bits") << "$100000000" << false << 0;
        QTest::newRow("très long") << "99999999999999999999999" << false << 0;
        QTest::newRow("vide") << "" << false << 0;
        QTest::newRow("blancs seuls") << "   " << false << 0;
        QTest::newRow("signe seul") << "-" << false << 0;
        QTest::newRow("dollar seul") << "$" << false << 0;
        QTest::newRow("0x seul") << "0x" << false << 0;
        QTest::newRow("blanc derrière") << "12 " << false << 0;
        QTest::newRow("lettres derrière") << "12abc" << false << 0;
        QTest::newRow("virgule") << "1,5" << false << 0;
        QTest::newRow("hexadécimal sans préfixe") << "1F" << false << 0;
        QTest::newRow("double signe") << "--1" << false << 0;
        QTest::newRow("blanc après le signe") << "- 1" << false << 0;
        QTest::newRow("signe après le dollar") << "$-1" << false << 0;
        QTest::newRow("mot") << "abc" << false << 0;
        QTest::newRow("chiffres arabes d'ailleurs") << QString::fromUtf8("١٢") << false << 0;
    }
    void entier()
    {
        QFETCH(QString, texte);
        QFETCH(bool, nombre);
        QFETCH(int, valeur);

        // The seed is not among the expected values, so a parse that leaves lu untouched fails the
        // comparison, even for "0". On failure lu is not checked.
        int lu = 12345;
        QCOMPARE(EssayerStrToInt(texte, lu), nombre);
        if (nombre) {
            QCOMPARE(lu, valeur);
            QCOMPARE(StrToIntDef(texte, -99), valeur);
            QCOMPARE(StrToInt(texte), valeur);
        } else {
            // -99 is no row's value, so it can only come back as the default.
            QCOMPARE(StrToIntDef(texte, -99), -99);
            try {
                StrToInt(texte);
                QFAIL("StrToInt accepted a text that is no number");
            } catch (const ErreurPlateforme &e) {
                QCOMPARE(e.message(), QStringLiteral("'%1' n'est pas une valeur entière correcte.").arg(texte));
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestNombres)
#include "test_nombres.moc"
