/*
 * Tests the colour conversions. Named colours go from TColor to text and back, and reading ignores
 * case; colours without a name are written as "$" and eight hex digits. Reading also accepts
 * several number forms, and rejected texts raise ErreurPlateforme with a fixed French message. The
 * file also covers conversion to and from QColor, and how ColorToRGB resolves system colours,
 * first with no application and then from a QGuiApplication palette. TColor keeps red in its low
 * byte: 0x0000FF is clRed.
 */
#include "platform/Couleur.h"
#include "platform/ErreurPlateforme.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTest>

#include <memory>

class TestCouleur : public QObject
{
    Q_OBJECT
private slots:
    void noms_data()
    {
        QTest::addColumn<TColor>("couleur");
        QTest::addColumn<QString>("nom");
        QTest::newRow("noir") << clBlack << "clBlack";
        QTest::newRow("bordeaux") << TColor(0x000080) << "clMaroon";
        QTest::newRow("vert") << TColor(0x008000) << "clGreen";
        QTest::newRow("olive") << TColor(0x008080) << "clOlive";
        QTest::newRow("marine") << TColor(0x800000) << "clNavy";
        QTest::newRow("pourpre") << TColor(0x800080) << "clPurple";
        QTest::newRow("sarcelle") << TColor(0x808000) << "clTeal";
        QTest::newRow("gris") << TColor(0x808080) << "clGray";
        QTest::newRow("argent") << TColor(0xC0C0C0) << "clSilver";
        QTest::newRow("rouge") << TColor(0x0000FF) << "clRed";
        QTest::newRow("citron vert") << TColor(0x00FF00) << "clLime";
        QTest::newRow("jaune") << TColor(0x00FFFF) << "clYellow";
        QTest::newRow("bleu") << TColor(0xFF0000) << "clBlue";
        QTest::newRow("fuchsia") << TColor(0xFF00FF) << "clFuchsia";
        QTest::newRow("aqua") << TColor(0xFFFF00) << "clAqua";
        QTest::newRow("blanc") << TColor(0xFFFFFF) << "clWhite";
        QTest::newRow("vert monnaie") << TColor(0xC0DCC0) << "clMoneyGreen";
        QTest::newRow("bleu ciel") << TColor(0xF0CAA6) << "clSkyBlue";
        QTest::newRow("gris moyen") << TColor(0xA4A0A0) << "clMedGray";
        QTest::newRow("crème") << TColor(0xF0FBFF) << "clCream";
        // In these rows, the named system colours have 0xFF as their high byte and an index below
        // it.
        QTest::newRow("face de bouton") << TColor(0xFF00000F) << "clBtnFace";
        QTest::newRow("fenêtre") << TColor(0xFF000005) << "clWindow";
        QTest::newRow("texte de fenêtre") << TColor(0xFF000008) << "clWindowText";
        QTest::newRow("fond d'info-bulle") << TColor(0xFF000018) << "clInfoBk";
        QTest::newRow("barre de menu") << TColor(0xFF00001E) << "clMenuBar";
        QTest::newRow("aucune") << TColor(0x1FFFFFFF) << "clNone";
        QTest::newRow("par défaut") << TColor(0x20000000) << "clDefault";
    }
    void noms()
    {
        QFETCH(TColor, couleur);
        QFETCH(QString, nom);
        // Each name must convert both ways, and reading must accept it in upper and lower case as
        // well.
        QCOMPARE(ColorToString(couleur), nom);
        QCOMPARE(StringToColor(nom), couleur);
        QCOMPARE(StringToColor(nom.toUpper()), couleur);
        QCOMPARE(StringToColor(nom.toLower()), couleur);
    }

    void sans_nom_data()
    {
        QTest::addColumn<TColor>("couleur");
        QTest::addColumn<QString>("texte");
        // Values without a name are written with eight upper-case digits, zero-padded: TColor(1)
        // gives "$00000001", and -2 gives its 32-bit form "$FFFFFFFE". An unknown system value
        // such as 0xFF000019 is written the same way.
        QTest::newRow("azur du dialogue") << TColor(0x00FF8000) << "$00FF8000";
        QTest::newRow("rose de la première classe") << TColor(0xADADFF) << "$00ADADFF";
        QTest::newRow("chiffres hexadécimaux en majuscules") << TColor(0x00ABCDEF) << "$00ABCDEF";
        QTest::newRow("un de plus que le noir") << TColor(1) << "$00000001";
        QTest::newRow("système inconnu") << TColor(0xFF000019) << "$FF000019";
        QTest::newRow("négatif quelconque") << TColor(-2) << "$FFFFFFFE";
    }
    void sans_nom()
    {
        QFETCH(TColor, couleur);
        QFETCH(QString, texte);
        QCOMPARE(ColorToString(couleur), texte);
        QCOMPARE(StringToColor(texte), couleur);
    }

    void texte_vers_couleur_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<TColor>("couleur");
        QTest::newRow("défaut des lecteurs ClWhite") << "ClWhite" << clWhite;
        QTest::newRow("défaut des lecteurs ClBlack") << "ClBlack" << clBlack;
        QTest::newRow("casse mêlée") << "cLrEd" << clRed;
        QTest::newRow("système en minuscules") << "clbtnface" << clBtnFace;
        // The extra forms are accepted only when reading. "255" is decimal, 0x0000FF, which is
        // clRed; "0x", "x" and a short "$" all read hex.
        QTest::newRow("décimal") << "255" << clRed;
        QTest::newRow("0x") << "0xFF0000" << clBlue;
        QTest::newRow("x") << "x8000" << TColor(0x8000);
        QTest::newRow("dollar court") << "$FF" << clRed;
        QTest::newRow("blancs devant un nombre") << "  $FF" << clRed;
    }
    void texte_vers_couleur()
    {
        QFETCH(QString, texte);
        QFETCH(TColor, couleur);
        QCOMPARE(StringToColor(texte), couleur);
    }

    void pas_une_couleur_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::newRow("vide") << "";
        QTest::newRow("mot") << "xyz";
        QTest::newRow("nom mal écrit") << "clRouge";
        QTest::newRow("nom sans cl") << "Red";
        // Blanks are allowed before a number, but not before or after a name.
        QTest::newRow("blanc devant un nom") << " clRed";
        QTest::newRow("blanc derrière un nom") << "clRed ";
        QTest::newRow("hexadécimal sans préfixe") << "FF8000";
        // Nine hex digits do not fit in 32 bits, so the text is rejected.
        QTest::newRow("trop de chiffres") << "$100000000";
    }
    void pas_une_couleur()
    {
        QFETCH(QString, texte);
        TColor c = 7;
        QVERIFY(!EssayerStringToColor(texte, c));
        // StringToColor must throw, and the message must quote the rejected text; QFAIL is reached
        // only if it does not throw.
        try {
            StringToColor(texte);
            QFAIL("StringToColor accepted a text that is no colour");
        } catch (const ErreurPlateforme &e) {
            QCOMPARE(e.message(), QStringLiteral("'%1' n'est pas une valeur de couleur correcte.").arg(texte));
        }
    }

    void qcolor()
    {
        // versQColor reverses the byte order. depuisQColor drops alpha: QColor(255, 173, 173, 10)
        // gives 0xADADFF.
        QCOMPARE(versQColor(TColor(0x00FF8000)), QColor(0x00, 0x80, 0xFF));
        QCOMPARE(depuisQColor(QColor(0x00, 0x80, 0xFF)), TColor(0x00FF8000));
        QCOMPARE(depuisQColor(QColor(255, 173, 173, 10)), TColor(0xADADFF));
        // clNone becomes white when turned into a QColor, while ColorToRGB returns it unchanged.
        QCOMPARE(versQColor(clNone), QColor(255, 255, 255));
    }

    // Before any application object exists.
    void systeme_sans_application()
    {
        // QTEST_APPLESS_MAIN leaves no application, so ColorToRGB gives clBtnFace a fixed 0xF0F0F0
        // and returns ordinary colours unchanged.
        QVERIFY(!QCoreApplication::instance());
        QCOMPARE(ColorToRGB(clBtnFace), TColor(0xF0F0F0));
        QCOMPARE(ColorToRGB(clRed), clRed);
    }

    void systeme_par_la_palette()
    {
        int argc = 1;
        char nom[] = "test_couleur";
        char *argv[] = {nom, nullptr};
        // argc and argv live in this slot for as long as the application, which is destroyed when
        // the slot ends.
        QGuiApplication app(argc, argv);
        QPalette p = QGuiApplication::palette();
        p.setColor(QPalette::Active, QPalette::Button, QColor(10, 20, 30));
        p.setColor(QPalette::Active, QPalette::Base, QColor(1, 2, 3));
        p.setColor(QPalette::Active, QPalette::Text, QColor(4, 5, 6));
        p.setColor(QPalette::Active, QPalette::Highlight, QColor(7, 8, 9));
        QGuiApplication::setPalette(p);

        // clBtnFace comes from the Active Button colour (10, 20, 30): 10 = 0x0A goes to the low
        // byte, then 20 = 0x14 and 30 = 0x1E, giving 0x1E140A. Window, WindowText and Highlight
        // map to Base, Text and Highlight in the same way.
        QCOMPARE(ColorToRGB(clBtnFace), TColor(0x1E140A));
        QCOMPARE(ColorToRGB(clWindow), TColor(0x030201));
        QCOMPARE(ColorToRGB(clWindowText), TColor(0x060504));
        QCOMPARE(ColorToRGB(clHighlight), TColor(0x090807));
        QCOMPARE(versQColor(clBtnFace), QColor(10, 20, 30));
        // An unknown system index resolves to clBlack; clNone and ordinary colours pass through
        // unchanged.
        QCOMPARE(ColorToRGB(TColor(0xFF000019)), clBlack);
        QCOMPARE(ColorToRGB(clNone), clNone);
        QCOMPARE(ColorToRGB(TColor(0x00FF8000)), TColor(0x00FF8000));
    }
};

QTEST_APPLESS_MAIN(TestCouleur)
#include "test_couleur.moc"
