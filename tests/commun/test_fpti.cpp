#include "commun/FPti.h"
#include "commun/Rotation.h"
#include "platform/Dialogues.h"
#include "platform/TImage.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTest>
#include <cmath>

namespace {

QImage uni(int w, int h, QColor c)
{
    QImage image(w, h, QImage::Format_RGB888);
    image.fill(c);
    return image;
}

// Each pixel its own colour: red = x, green = y.
QImage numerotee(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixelColor(x, y, QColor(x, y, 7));
    return image;
}

TColor enTColor(QColor c)
{
    return c.red() | c.green() << 8 | c.blue() << 16;
}

} // namespace

class TestFPti : public QObject
{
    Q_OBJECT
private slots:
    void recolorer_selon_la_cle_data()
    {
        QTest::addColumn<QColor>("pixelCle");
        QTest::addColumn<bool>("remplace");
        QTest::newRow("même couleur") << QColor(0xFF, 0xAD, 0xAD) << true;
        QTest::newRow("rouge d'une unité") << QColor(0xFE, 0xAD, 0xAD) << false;
        QTest::newRow("vert d'une unité") << QColor(0xFF, 0xAE, 0xAD) << false;
        QTest::newRow("bleu d'une unité") << QColor(0xFF, 0xAD, 0xAC) << false;
    }
    void recolorer_selon_la_cle()
    {
        QFETCH(QColor, pixelCle);
        QFETCH(bool, remplace);
        QImage cle = uni(3, 2, Qt::white);
        cle.setPixelColor(1, 1, pixelCle);
        QImage cible = uni(3, 2, Qt::gray);
        CopierColorBmpToColorImage(cle, cible, 0x00ADADFF, 0x00FF0000); // $ADADFF by blue
        QCOMPARE(cible.pixelColor(1, 1), remplace ? QColor(Qt::blue) : QColor(Qt::gray));
        QCOMPARE(cible.pixelColor(0, 0), QColor(Qt::gray));
        QCOMPARE(cle.pixelColor(1, 1), pixelCle);
    }

    void recolorer_une_image_en_elle_meme_data()
    {
        QTest::addColumn<QColor>("ancienne");
        QTest::addColumn<QColor>("nouvelle");
        // The picture holds $ADADFF at x 0, $87D0FF at x 1, white at x 2.
        const QColor c1(0xFF, 0xAD, 0xAD), c2(0xFF, 0xD0, 0x87);
        QTest::newRow("vers une couleur absente") << c1 << QColor(Qt::red);
        QTest::newRow("vers une couleur déjà là") << c1 << c2;
        QTest::newRow("vers le fond") << c2 << QColor(Qt::white);
        QTest::newRow("vers elle-même") << c1 << c1;
    }
    void recolorer_une_image_en_elle_meme()
    {
        QFETCH(QColor, ancienne);
        QFETCH(QColor, nouvelle);
        QImage image(3, 2, QImage::Format_RGB888);
        const QColor avant[3] = {QColor(0xFF, 0xAD, 0xAD), QColor(0xFF, 0xD0, 0x87), QColor(Qt::white)};
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 2; ++y)
                image.setPixelColor(x, y, avant[x]);
        const QImage copieTenue = image; // someone else holding the picture keeps it
        CopierColorBmpToColorImage(image, image, enTColor(ancienne), enTColor(nouvelle));
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 2; ++y) {
                QCOMPARE(image.pixelColor(x, y), avant[x] == ancienne ? nouvelle : avant[x]);
                QCOMPARE(copieTenue.pixelColor(x, y), avant[x]);
            }
    }

    void recolorer_une_grande_image_data()
    {
        QTest::addColumn<QSize>("taille");
        QTest::addColumn<QPoint>("debut"); // no pixel of the key has the colour before it
        QTest::addColumn<bool>("enElleMeme");
        // Widths on both sides of the pass' blocks of pixels, and a first matched
        // pixel in a later row, late in it.
        for (const bool enElleMeme : {false, true})
            for (const QSize taille : {QSize(31, 3), QSize(32, 2), QSize(33, 4), QSize(100, 7), QSize(161, 5)})
                for (const QPoint debut :
                     {QPoint(0, 0), QPoint(taille.width() - 1, taille.height() - 1), QPoint(taille.width() / 2, 1)})
                    QTest::addRow("%dx%d dès %d,%d%s", taille.width(), taille.height(), debut.x(), debut.y(),
                                  enElleMeme ? " en elle-même" : "")
                        << taille << debut << enElleMeme;
    }
    void recolorer_une_grande_image()
    {
        // Each pixel against the rule applied plainly: the matched colour, the same
        // colour one unit away in one channel, or another colour.
        QFETCH(QSize, taille);
        QFETCH(QPoint, debut);
        QFETCH(bool, enElleMeme);
        const QColor ancienne(0xFF, 0xAD, 0xAD), nouvelle(0x12, 0x34, 0x56);
        const QColor voisines[5] = {ancienne, QColor(0xFE, 0xAD, 0xAD), QColor(0xFF, 0xAC, 0xAD),
                                    QColor(0xFF, 0xAD, 0xAE), QColor(0x10, 0x20, 0x30)};
        const int w = taille.width(), h = taille.height();
        QImage cle(w, h, QImage::Format_RGB888);
        QImage cible(w, h, QImage::Format_RGB888);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int sorte = (x * 7 + y * 3 + x / 5) % 5;
                if (sorte == 0 && (y < debut.y() || (y == debut.y() && x < debut.x())))
                    sorte = 4;
                if (QPoint(x, y) == debut)
                    sorte = 0;
                cle.setPixelColor(x, y, voisines[sorte]);
                cible.setPixelColor(x, y, QColor(x % 256, y, 200));
            }
        if (enElleMeme)
            cible = cle;
        const QImage avant = cible;
        CopierColorBmpToColorImage(cle, enElleMeme ? cle : cible, enTColor(ancienne), enTColor(nouvelle));
        const QImage &resultat = enElleMeme ? cle : cible;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool remplace = (enElleMeme ? avant : cle).pixelColor(x, y) == ancienne;
                QVERIFY2(resultat.pixelColor(x, y) == (remplace ? nouvelle : avant.pixelColor(x, y)),
                         qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
            }
    }

    void la_face_des_boutons_est_comparee_en_rgb()
    {
        const QColor face = QGuiApplication::palette().color(QPalette::Button);
        QImage image = uni(2, 1, Qt::black);
        image.setPixelColor(1, 0, face);
        CopierColorBmpToColorImage(image, image, clBtnFace, clWhite);
        QCOMPARE(image.pixelColor(1, 0), QColor(Qt::white));
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::black));
    }

    void des_tailles_differentes_sont_refusees_data()
    {
        QTest::addColumn<QSize>("cle");
        QTest::newRow("largeur") << QSize(4, 3);
        QTest::newRow("hauteur") << QSize(3, 4);
    }
    void des_tailles_differentes_sont_refusees()
    {
        QFETCH(QSize, cle);
        QImage cible = uni(3, 3, Qt::white).convertToFormat(QImage::Format_RGB32);
        const QImage avant = cible;
        DialoguesScript script;
        CopierColorBmpToColorImage(uni(cle.width(), cle.height(), Qt::white), cible, clWhite, clBlack);
        QCOMPARE(script.Textes(), QStringList{QStringLiteral("La procedure \"CopierColorBmpToColorImage\" ne peut "
                                                             "être utilisé.\rLa taille des images est différente !")});
        QCOMPARE(cible, avant);
        QCOMPARE(cible.format(), QImage::Format_RGB32);
    }

    void rotation_nulle_n_est_pas_une_copie()
    {
        // 4 × 3: hw 2, hh 1. Columns left of hw show the column one to their right,
        // the row above hh the row below it; from hw and hh on, unchanged.
        QImage cible;
        RotationBmpToImage(numerotee(4, 3), cible, clWhite, 0.0);
        QCOMPARE(cible.size(), QSize(4, 3));
        QCOMPARE(cible.format(), QImage::Format_RGB888);
        const int colonne[4] = {1, 2, 2, 3}, ligne[3] = {1, 1, 2};
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                QCOMPARE(cible.pixelColor(x, y), QColor(colonne[x], ligne[y], 7));
    }

    void rotation_d_une_marque_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<QPoint>("marque");  // in the source
        QTest::addColumn<QPoint>("arrivee"); // in the target
        // 11 × 11: centre (5, 5). The truncating div may double a row or a column
        // next to the centre, so the mark lands on its place or one pixel beside it.
        QTest::newRow("90° : dessous passe à droite") << 90.0 << QPoint(5, 8) << QPoint(8, 5);
        QTest::newRow("-90° : dessous passe à gauche") << -90.0 << QPoint(5, 8) << QPoint(1, 5);
        QTest::newRow("180° : dessous passe dessus") << 180.0 << QPoint(5, 8) << QPoint(5, 1);
        QTest::newRow("90° : droite passe dessus") << 90.0 << QPoint(8, 5) << QPoint(5, 1);
    }
    void rotation_d_une_marque()
    {
        QFETCH(double, angle);
        QFETCH(QPoint, marque);
        QFETCH(QPoint, arrivee);
        QImage source = uni(11, 11, Qt::white);
        source.setPixelColor(marque, Qt::black);
        QImage cible;
        RotationBmpToImage(source, cible, clWhite, angle);
        QCOMPARE(cible.pixelColor(arrivee), QColor(Qt::black));
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < 11; ++x)
                if (cible.pixelColor(x, y) == QColor(Qt::black))
                    QVERIFY2((QPoint(x, y) - arrivee).manhattanLength() <= 1,
                             qPrintable(QStringLiteral("mark at %1, %2").arg(x).arg(y)));
    }

    void rotation_pixel_par_pixel_data()
    {
        QTest::addColumn<QSize>("taille");
        QTest::addColumn<double>("angle");
        // Sizes across the tiles of the pass and the picture's last bytes.
        for (const QSize taille : {QSize(150, 97), QSize(64, 64), QSize(65, 2), QSize(1, 1), QSize(3, 130)})
            for (const double angle : {0.0, 17.5, 45.0, 90.0, -133.0, 180.0})
                QTest::addRow("%dx%d à %g°", taille.width(), taille.height(), angle) << taille << angle;
    }
    void rotation_pixel_par_pixel()
    {
        // Each target pixel against the arithmetic of the rotation done plainly.
        QFETCH(QSize, taille);
        QFETCH(double, angle);
        const int w = taille.width(), h = taille.height();
        QImage source(w, h, QImage::Format_RGB888);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                source.setPixelColor(x, y, QColor(x % 256, y % 256, (x * 7 + y) % 256));
        QImage cible;
        RotationBmpToImage(source, cible, 0x00332211, angle);
        const int hw = w / 2, hh = h / 2;
        const double a = angle * M_PI / 180.0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int X2 = 2 * (x - hw) + 1, Y2 = 2 * (y - hh) + 1;
                const int u = int(std::nearbyint(std::cos(a) * X2 - std::sin(a) * Y2));
                const int v = int(std::nearbyint(std::sin(a) * X2 + std::cos(a) * Y2));
                const int sx = hw + u / 2, sy = hh + v / 2;
                const QColor attendu = sx >= 0 && sx < w && sy >= 0 && sy < h ? source.pixelColor(sx, sy)
                                                                              : QColor(0x11, 0x22, 0x33);
                QVERIFY2(cible.pixelColor(x, y) == attendu, qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
            }
    }

    void rotation_a_45_degres_coupe_les_coins()
    {
        QImage cible = uni(1, 1, Qt::green); // replaced whole
        RotationBmpToImage(uni(20, 20, Qt::black), cible, 0x00FF0000, 45.0);
        QCOMPARE(cible.size(), QSize(20, 20));
        for (const QPoint coin : {QPoint(0, 0), QPoint(19, 0), QPoint(0, 19), QPoint(19, 19)})
            QCOMPARE(cible.pixelColor(coin), QColor(Qt::blue));
        QCOMPARE(cible.pixelColor(10, 10), QColor(Qt::black));
        QCOMPARE(cible.pixelColor(10, 0), QColor(Qt::black));
    }

    void rotation_sur_elle_meme()
    {
        QImage image = uni(11, 11, Qt::white);
        image.setPixelColor(5, 8, Qt::black);
        RotationBmpToImage(image, image, clWhite, 90.0);
        QCOMPARE(image.pixelColor(8, 5), QColor(Qt::black));
        QCOMPARE(image.pixelColor(5, 8), QColor(Qt::white));
    }

    void transparence_par_canal_data()
    {
        QTest::addColumn<int>("pourcentage");
        QTest::addColumn<QList<int>>("avant");
        QTest::addColumn<QList<int>>("apres");
        QTest::newRow("-50 à mi-chemin") << -50 << QList<int>{0, 2, 255} << QList<int>{128, 128, 255};
        QTest::newRow("-100 tout blanc") << -100 << QList<int>{0, 77, 254} << QList<int>{255, 255, 255};
        QTest::newRow("0 inchangé") << 0 << QList<int>{0, 77, 254} << QList<int>{0, 77, 254};
        QTest::newRow("+100 assombrit, borné") << 100 << QList<int>{100, 200, 255} << QList<int>{0, 145, 255};
        QTest::newRow("-30 arrondi") << -30 << QList<int>{11, 101, 201} << QList<int>{84, 147, 217};
    }
    void transparence_par_canal()
    {
        QFETCH(int, pourcentage);
        QFETCH(QList<int>, avant);
        QFETCH(QList<int>, apres);
        // A 32-bit picture: it comes back in 24 bits in every case.
        QImage image = uni(2, 2, QColor(avant[0], avant[1], avant[2])).convertToFormat(QImage::Format_RGB32);
        TransparenceImage(image, pourcentage);
        QCOMPARE(image.format(), QImage::Format_RGB888);
        QCOMPARE(image.pixelColor(1, 1), QColor(apres[0], apres[1], apres[2]));
    }

    void contraste_avec_gain_data()
    {
        QTest::addColumn<int>("pivot");
        QTest::addColumn<double>("gain");
        QTest::addColumn<double>("facteur");
        QTest::addColumn<QList<int>>("avant");
        QTest::addColumn<QList<int>>("apres");
        QTest::newRow("gain 2 borné à 255") << 0 << 2.0 << 0.0 << QList<int>{100, 200, 0} << QList<int>{200, 255, 0};
        QTest::newRow("gain 0,5 arrondi au pair") << 0 << 0.5 << 0.0 << QList<int>{1, 3, 5} << QList<int>{0, 2, 2};
        QTest::newRow("contraste autour de 128")
            << 128 << 1.0 << 1.0 << QList<int>{0, 128, 200} << QList<int>{0, 128, 255};
        QTest::newRow("gain négatif borné à 0") << 0 << -1.0 << 0.0 << QList<int>{1, 50, 255} << QList<int>{0, 0, 0};
    }
    void contraste_avec_gain()
    {
        QFETCH(int, pivot);
        QFETCH(double, gain);
        QFETCH(double, facteur);
        QFETCH(QList<int>, avant);
        QFETCH(QList<int>, apres);
        QImage image = uni(3, 1, QColor(avant[0], avant[1], avant[2]));
        ContrasteLuminositeImage(pivot, image, gain, facteur);
        QCOMPARE(image.pixelColor(2, 0), QColor(apres[0], apres[1], apres[2]));
    }

    void copie_avec_mode_data()
    {
        QTest::addColumn<quint32>("mode");
        QTest::addColumn<QColor>("source");
        QTest::addColumn<QColor>("attendu");
        const QColor fond(0x30, 0x90, 0xF0);
        QTest::newRow("ET d'un blanc garde la cible") << SRCAND << QColor(Qt::white) << fond;
        QTest::newRow("ET d'un noir noircit") << SRCAND << QColor(Qt::black) << QColor(Qt::black);
        QTest::newRow("ET bit à bit") << SRCAND << QColor(0x1F, 0xF0, 0x0F) << QColor(0x10, 0x90, 0x00);
        QTest::newRow("copie") << SRCCOPY << QColor(0x1F, 0xF0, 0x0F) << QColor(0x1F, 0xF0, 0x0F);
    }
    void copie_avec_mode()
    {
        QFETCH(quint32, mode);
        QFETCH(QColor, source);
        QFETCH(QColor, attendu);
        QImage cible = uni(5, 4, QColor(0x30, 0x90, 0xF0));
        CopierImageMode(uni(5, 4, source), cible, mode);
        QCOMPARE(cible.size(), QSize(5, 4));
        QCOMPARE(cible.pixelColor(4, 3), attendu);
        QCOMPARE(cible.pixelColor(0, 0), attendu);
    }

    void la_cible_prend_la_taille_de_la_source()
    {
        QImage cible = uni(2, 2, Qt::red);
        CopierImageMode(uni(4, 3, Qt::white), cible, SRCAND);
        QCOMPARE(cible.size(), QSize(4, 3));
        QCOMPARE(cible.pixelColor(1, 1), QColor(Qt::red));   // kept, ANDed with white
        QCOMPARE(cible.pixelColor(3, 2), QColor(Qt::white)); // new part: white
    }

    void remplir_un_controle_data()
    {
        QTest::addColumn<bool>("vide");
        QTest::newRow("contrôle vidé") << true;
        QTest::newRow("contrôle avec image") << false;
    }
    void remplir_un_controle()
    {
        QFETCH(bool, vide);
        TImage image;
        image.resize(40, 30);
        image.SetPicture(vide ? QImage() : uni(40, 30, Qt::black));
        RemplirImage(image, clBtnFace);
        const QColor face = QGuiApplication::palette().color(QPalette::Button);
        QCOMPARE(image.Picture().size(), QSize(40, 30));
        QCOMPARE(image.Picture().pixelColor(0, 0), face);
        QCOMPARE(image.Picture().pixelColor(39, 29), face);
        QCOMPARE(image.Canvas().Brush.Color, clBtnFace);
    }
};

QTEST_MAIN(TestFPti)
#include "test_fpti.moc"
