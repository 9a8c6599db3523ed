/*
 * Qt Test suite for the Bitmap functions ChargerBitmap, EnregistrerBitmap, EnregistrerImage and
 * NouveauBitmap, each test working in its own QTemporaryDir. Loading must return RGB888 for BMP or
 * JPEG picked by content, and must raise ErreurPlateforme, naming the path, for other formats and
 * for damaged or truncated BMPs. Saving writes 24-bit BMP, or the format given by the file's
 * extension. A failed save, whether from an empty image, a read-only folder or a file-size limit,
 * must leave the old file's bytes untouched and no extra file beside it. support::bitsParPixel
 * reads back the bit depth of a written file.
 */
#include "platform/Bitmap.h"
#include "platform/ErreurPlateforme.h"
#include "tests/support/SupportTests.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {

// Builds a 5 × 3 test picture: red grows 40 per column, green 60 per row, and blue alternates
// 0/255 as a checkerboard; for example, (2, 1) gives (80, 60, 255) because 2 + 1 is odd.
QImage damier(QImage::Format format)
{
    QImage image(5, 3, format);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            image.setPixelColor(x, y, QColor(40 * x, 60 * y, (x + y) % 2 ? 255 : 0));
    return image;
}

using support::bitsParPixel;

} // namespace

class TestBitmap : public QObject
{
    Q_OBJECT
private slots:
    void aller_retour_en_24_bits_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("24 bits") << int(QImage::Format_RGB888);
        QTest::newRow("32 bits") << int(QImage::Format_RGB32);
        QTest::newRow("ARGB") << int(QImage::Format_ARGB32);
    }
    void aller_retour_en_24_bits()
    {
        QFETCH(int, format);
        QTemporaryDir dossier;
        // An accented name with a space checks that the path reaches the file system intact.
        const QString chemin = dossier.filePath(QStringLiteral("é image.bmp"));
        const QImage original = damier(QImage::Format(format));
        EnregistrerBitmap(original, chemin);
        // The written file is 24-bit whatever the input format, including one with alpha.
        QCOMPARE(bitsParPixel(chemin), 24);
        const QImage relue = ChargerBitmap(chemin);
        QCOMPARE(relue.format(), QImage::Format_RGB888);
        // The round trip is exact once the original is converted to RGB888.
        QCOMPARE(relue, original.convertToFormat(QImage::Format_RGB888));
    }

    void une_image_qt_chargee_de_32_bits_devient_24_bits()
    {
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("a.bmp"));
        // The file is written by Qt itself at 32 bits, not by EnregistrerBitmap, yet the loader
        // must still return RGB888.
        QVERIFY(damier(QImage::Format_RGB32).save(chemin, "BMP"));
        QCOMPARE(ChargerBitmap(chemin).format(), QImage::Format_RGB888);
    }

    void un_jpeg_se_lit_aussi()
    {
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("logo.jpg"));
        QImage bleu(8, 8, QImage::Format_RGB32);
        bleu.fill(QColor(0, 0, 255));
        // Only size and format are compared below, since JPEG pixels come back lossy.
        QVERIFY(bleu.save(chemin, "JPEG"));
        const QImage lue = ChargerBitmap(chemin);
        QCOMPARE(lue.size(), QSize(8, 8));
        QCOMPARE(lue.format(), QImage::Format_RGB888);
    }

    // Only the programs' two formats are decoded, told by the content: a picture
    // in any other format under a ".bmp" name is not read. Above all not an SVG
    // drawing, which Qt's SVG decoder would draw with the pictures it links to,
    // wherever they lie.
    void seuls_bmp_et_jpeg_se_lisent_data()
    {
        QTest::addColumn<QByteArray>("format"); // written by Qt; "svg" a drawing showing a picture outside
        QTest::newRow("svg qui montre une image d'ailleurs") << QByteArray("svg");
        QTest::newRow("png") << QByteArray("png");
        QTest::newRow("ppm") << QByteArray("ppm");
    }
    void seuls_bmp_et_jpeg_se_lisent()
    {
        QFETCH(QByteArray, format);
        // The red picture is saved in a separate temporary folder from the file under test, so
        // reading it would mean following a path outside.
        QTemporaryDir dossier, ailleurs;
        QImage rouge(8, 8, QImage::Format_RGB32);
        rouge.fill(QColor(255, 0, 0));
        const QString secret = ailleurs.filePath(QStringLiteral("secret.png"));
        QVERIFY(rouge.save(secret, "PNG"));
        // The name says BMP whatever the content, so only content-based refusal can pass.
        const QString chemin = dossier.filePath(QStringLiteral("pivot-3d1.bmp"));
        if (format == "svg") {
            // Without the SVG plugin this row would pass without proving anything, so it fails
            // instead.
            QVERIFY2(QImageReader::supportedImageFormats().contains("svg"),
                     "Qt's SVG image plugin is missing (libqt6svg6, which ./dev.sh installs): the decoder kept "
                     "out here is not there to be kept out");
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The drawing shows the red PNG through its absolute, file-system-encoded path.
            f.write("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                    "width=\"8\" height=\"8\"><image x=\"0\" y=\"0\" width=\"8\" height=\"8\" xlink:href=\"" +
                    QFile::encodeName(secret) + "\"/></svg>\n");
            f.close();
            // Decoded as its content says, it would show the picture outside.
            QImageReader lecteur(chemin);
            lecteur.setDecideFormatFromContent(true);
            // Control case: a content-driven reader really does draw the outside red picture, so
            // ChargerBitmap refusing the file below is meaningful.
            QCOMPARE(lecteur.read().pixelColor(4, 4), QColor(255, 0, 0));
        } else {
            QVERIFY(rouge.save(chemin, format.constData()));
        }
        try {
            ChargerBitmap(chemin);
            // Reached only if ChargerBitmap returned, which no row allows.
            QFAIL("no error raised");
        } catch (const ErreurPlateforme &e) {
            // The message must begin with the read-error prefix naming the path; the reason after
            // it is free.
            QVERIFY2(
                e.message().startsWith(QStringLiteral("Le fichier image \"%1\" ne peut pas être lu : ").arg(chemin)),
                qPrintable(e.message()));
        }
    }

    void un_fichier_manquant_ou_abime_leve_l_erreur_qui_le_nomme_data()
    {
        QTest::addColumn<bool>("existe");
        QTest::addColumn<QByteArray>("contenu");
        QTest::newRow("manquant") << false << QByteArray();
        // The rows cover a missing file, an empty one, plain text and a BMP cut inside its header.
        QTest::newRow("vide") << true << QByteArray();
        QTest::newRow("texte") << true << QByteArray("ceci n'est pas une image");
        QTest::newRow("entête BMP tronqué") << true << QByteArray("BM\x36\x00\x00\x00\x00\x00", 8);
        // A header of 13 bytes in a 28-byte file: its bit count would lie past the end.
        QTest::newRow("en-tête de 13 octets")
            << true
            << QByteArray("BM\x1C\x00\x00\x00\x00\x00\x00\x00\x1B\x00\x00\x00\x0D\x00\x00\x00"
                          "\x01\x00\x00\x00\x01\x00\x00\x00\x01\x00",
                          28);
    }
    void un_fichier_manquant_ou_abime_leve_l_erreur_qui_le_nomme()
    {
        QFETCH(bool, existe);
        QFETCH(QByteArray, contenu);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("trame.bmp"));
        if (existe) {
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(contenu);
        }
        try {
            ChargerBitmap(chemin);
            QFAIL("no error raised");
        } catch (const ErreurPlateforme &e) {
            // Only the path is required in the message here, so the reason text is free.
            QVERIFY2(e.message().contains(chemin), qPrintable(e.message()));
        }
    }

    // A BMP file whose header names more than the file holds is damaged, even
    // where Qt's reader would give what it decoded so far.
    void un_bmp_plus_court_que_son_entete_est_refuse_data()
    {
        QTest::addColumn<int>("longueur");      // bytes kept of the 75 × 75 picture; -1 all
        QTest::addColumn<int>("octet");         // a header byte to change (-1 none)…
        QTest::addColumn<QByteArray>("valeur"); // …to these bytes
        QTest::addColumn<bool>("lisible");
        // Rows marked readable must load as the full 75 × 75 picture, while all the others must
        // raise the read error.
        QTest::newRow("entière") << -1 << -1 << QByteArray() << true;
        QTest::newRow("taille du fichier nulle dans l'en-tête") << -1 << 2 << QByteArray(4, '\0') << true;
        QTest::newRow("lignes de haut en bas, entière") << -1 << 22 << QByteArray("\xB5\xFF\xFF\xFF", 4) << true;
        QTest::newRow("coupée à 1000 octets") << 1000 << -1 << QByteArray() << false;
        QTest::newRow("coupée d'un octet") << 17153 << -1 << QByteArray() << false;
        QTest::newRow("coupée dans l'en-tête") << 27 << -1 << QByteArray() << false;
        QTest::newRow("coupée avant la taille de l'en-tête") << 16 << -1 << QByteArray() << false;
        QTest::newRow("taille du fichier plus grande") << -1 << 2 << QByteArray("\x00\x50\x00\x00", 4) << false;
        QTest::newRow("pixels au-delà de la fin") << -1 << 10 << QByteArray("\x00\x50\x00\x00", 4) << false;
        QTest::newRow("pixels dans l'en-tête") << -1 << 10 << QByteArray("\x10\x00\x00\x00", 4) << false;
        QTest::newRow("hauteur démesurée") << -1 << 22 << QByteArray("\x00\x05\x00\x00", 4) << false;
        QTest::newRow("largeur démesurée") << -1 << 18 << QByteArray("\xFF\x32\x00\x00", 4) << false;
    }
    void un_bmp_plus_court_que_son_entete_est_refuse()
    {
        QFETCH(int, longueur);
        QFETCH(int, octet);
        QFETCH(QByteArray, valeur);
        QFETCH(bool, lisible);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("liaison 3.bmp"));
        QImage image(75, 75, QImage::Format_RGB888);
        image.fill(QColor(0xFF, 0xAD, 0xAD));
        EnregistrerBitmap(image, chemin);
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray octets = f.readAll();
        f.close();
        // The exact size pins the layout that the row lengths and offsets were chosen for; for
        // example, 17153 leaves the file one byte short.
        QCOMPARE(octets.size(), 17154);
        if (longueur >= 0)
            octets.truncate(longueur);
        // Overwrites valeur.size() bytes at the given offset, keeping the file's length.
        if (octet >= 0)
            octets.replace(octet, valeur.size(), valeur);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(octets), octets.size());
        f.close();
        try {
            const QImage lue = ChargerBitmap(chemin);
            // A load that succeeds on an unreadable row fails here, giving the size that was
            // decoded.
            QVERIFY2(lisible, qPrintable(QStringLiteral("loaded as %1 × %2").arg(lue.width()).arg(lue.height())));
            QCOMPARE(lue.size(), QSize(75, 75));
            // The last pixel is checked too, so a picture decoded only partway is not accepted as
            // whole.
            QCOMPARE(lue.pixelColor(74, 74), QColor(0xFF, 0xAD, 0xAD));
        } catch (const ErreurPlateforme &e) {
            QVERIFY2(!lisible, qPrintable(e.message()));
            QVERIFY2(
                e.message().startsWith(QStringLiteral("Le fichier image \"%1\" ne peut pas être lu : ").arg(chemin)),
                qPrintable(e.message()));
        }
    }

    void un_echec_d_ecriture_leve_l_erreur_et_garde_l_ancien_fichier_data()
    {
        QTest::addColumn<bool>("dossierEnLecture");
        QTest::addColumn<QImage>("nouvelle");
        // An empty image must fail to save without any change of permissions.
        QTest::newRow("image vide") << false << QImage();
        QTest::newRow("dossier en lecture seule") << true << QImage(2, 2, QImage::Format_RGB888);
    }
    void un_echec_d_ecriture_leve_l_erreur_et_garde_l_ancien_fichier()
    {
        QFETCH(bool, dossierEnLecture);
        QFETCH(QImage, nouvelle);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("schema.bmp"));
        const QImage ancienne = damier(QImage::Format_RGB888);
        EnregistrerBitmap(ancienne, chemin);
        if (dossierEnLecture)
            QFile::setPermissions(dossier.path(), QFile::ReadOwner | QFile::ExeOwner);
        bool leve = false;
        try {
            EnregistrerBitmap(nouvelle, chemin);
        } catch (const ErreurPlateforme &e) {
            leve = e.message().contains(chemin);
        }
        // Permissions are restored before any check can return early, so the temporary folder can
        // still be removed.
        QFile::setPermissions(dossier.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Root ignores folder permissions; if the new 2 × 2 picture was written, the case cannot
        // be tested and is skipped.
        if (!leve && dossierEnLecture && ChargerBitmap(chemin).size() == QSize(2, 2))
            QSKIP("the folder stays writable (running as root)");
        QVERIFY(leve);
        // The old picture must read back pixel for pixel.
        QCOMPARE(ChargerBitmap(chemin), ancienne);
    }

    // The disk fills up before or in the middle of a save (a file-size limit,
    // which binds root too): the error names the file, the old picture stays
    // whole and no temporary file is left beside it. For the diagram's exports
    // (EnregistrerBitmap) and the coloured drawing (EnregistrerImage).
    void disque_plein_garde_l_ancienne_image_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<bool>("selonExtension");
        QTest::addColumn<int>("limite"); // of the file size; -1: just past the old file
        QTest::newRow("export, disque plein") << "schema.bmp" << false << 0;
        QTest::newRow("export, écriture coupée") << "schema.bmp" << false << -1;
        QTest::newRow("dessin jpg, écriture coupée") << "plan.jpg" << true << -1;
        QTest::newRow("dessin bmp, écriture coupée") << "plan.bmp" << true << -1;
    }
    void disque_plein_garde_l_ancienne_image()
    {
        QFETCH(QString, nom);
        QFETCH(bool, selonExtension);
        QFETCH(int, limite);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(nom);
        const auto enregistrer = [&](const QImage &image) {
            // selonExtension picks EnregistrerImage, which chooses the format from the name, over
            // EnregistrerBitmap.
            selonExtension ? EnregistrerImage(image, chemin) : EnregistrerBitmap(image, chemin);
        };
        QImage ancienne(8, 8, QImage::Format_RGB888);
        ancienne.fill(Qt::blue);
        enregistrer(ancienne);
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray octets = f.readAll();
        f.close();
        // A 300 × 200 picture of varied colours makes the new file much larger than the old 8 × 8
        // one, so it hits the limit.
        QImage nouvelle(300, 200, QImage::Format_RGB888);
        for (int y = 0; y < nouvelle.height(); ++y)
            for (int x = 0; x < nouvelle.width(); ++x)
                nouvelle.setPixelColor(x, y, QColor((x * 7) % 256, (y * 13) % 256, (x * y) % 256));

        rlimit avant{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &avant), 0);
        rlimit petite = avant;
        // Limit 0 stops the first byte; -1 allows the old size plus 100 bytes, so the write starts
        // and is cut partway. For example, an old file of N bytes gives a limit of N + 100.
        petite.rlim_cur = rlim_t(limite >= 0 ? limite : octets.size() + 100);
        // Ignoring SIGXFSZ makes an over-limit write fail with an error instead of ending the
        // process; the previous handler is kept for restoring.
        const auto signalAvant = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &petite), 0);
        QString message;
        try {
            enregistrer(nouvelle);
        } catch (const ErreurPlateforme &e) {
            message = e.message();
        }
        // Limit and handler are restored before the checks, since a failing QVERIFY returns at
        // once and would leave them in place.
        setrlimit(RLIMIT_FSIZE, &avant);
        std::signal(SIGXFSZ, signalAvant);

        QVERIFY2(
            message.startsWith(QStringLiteral("Le fichier image \"%1\" ne peut pas être enregistré : ").arg(chemin)),
            qPrintable(message));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The old file must hold exactly its old bytes.
        QCOMPARE(f.readAll(), octets);
        // Hidden files are listed too, so a leftover temporary file of any name makes the list
        // differ.
        QCOMPARE(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden), QStringList{nom});
    }

    void un_dossier_manquant_leve_l_erreur()
    {
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("absent/schema.bmp"));
        // A missing parent folder must raise the error rather than create it.
        QVERIFY_THROWS_EXCEPTION(ErreurPlateforme, EnregistrerBitmap(damier(QImage::Format_RGB888), chemin));
    }

    // A picture is written in the format its name says, whatever the case of the
    // extension; the JPEG stays close to the original (high quality).
    void enregistrer_image_selon_l_extension_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("jpg") << QStringLiteral("plan colorié.jpg") << QByteArray("jpeg");
        QTest::newRow("JPG") << QStringLiteral("plan.JPG") << QByteArray("jpeg");
        QTest::newRow("jpeg") << QStringLiteral("plan.jpeg") << QByteArray("jpeg");
        QTest::newRow("bmp") << QStringLiteral("plan.bmp") << QByteArray("bmp");
        QTest::newRow("Bmp") << QStringLiteral("plan.Bmp") << QByteArray("bmp");
    }
    void enregistrer_image_selon_l_extension()
    {
        QFETCH(QString, nom);
        QFETCH(QByteArray, format);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(nom);
        QImage grande(64, 48, QImage::Format_RGB888);
        grande.fill(QColor(200, 40, 90));
        EnregistrerImage(grande, chemin);
        QImageReader lecteur(chemin);
        // The format is read from the content, not from the name, so a file given a JPEG name but
        // written as BMP would fail.
        lecteur.setDecideFormatFromContent(true);
        QCOMPARE(lecteur.format(), format);
        const QImage relue = ChargerBitmap(chemin);
        QCOMPARE(relue.size(), grande.size());
        const QColor c = relue.pixelColor(30, 20);
        // A tolerance of 3 per channel allows for JPEG loss at high quality; a low quality would
        // drift further.
        QVERIFY(qAbs(c.red() - 200) <= 3 && qAbs(c.green() - 40) <= 3 && qAbs(c.blue() - 90) <= 3);
        if (format == "bmp")
            QCOMPARE(bitsParPixel(chemin), 24);
    }

    void enregistrer_image_refuse_une_extension_inconnue_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::newRow("png") << QStringLiteral("plan.png");
        QTest::newRow("sans extension") << QStringLiteral("plan");
        // Only the last extension counts, so a name ending in ".txt" is refused even with ".jpg"
        // before it.
        QTest::newRow("texte") << QStringLiteral("plan.jpg.txt");
    }
    void enregistrer_image_refuse_une_extension_inconnue()
    {
        QFETCH(QString, nom);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(nom);
        QVERIFY_THROWS_EXCEPTION(ErreurPlateforme, EnregistrerImage(damier(QImage::Format_RGB888), chemin));
        // A refused name must not leave a file behind.
        QVERIFY(!QFile::exists(chemin));
    }

    void enregistrer_image_en_echec_garde_l_ancien_fichier_data()
    {
        QTest::addColumn<bool>("dossierEnLecture");
        QTest::addColumn<QImage>("nouvelle");
        QTest::newRow("image vide") << false << QImage();
        QTest::newRow("dossier en lecture seule") << true << damier(QImage::Format_RGB888);
    }
    void enregistrer_image_en_echec_garde_l_ancien_fichier()
    {
        QFETCH(bool, dossierEnLecture);
        QFETCH(QImage, nouvelle);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("plan.jpg"));
        QImage ancienne(8, 8, QImage::Format_RGB888);
        ancienne.fill(Qt::blue);
        EnregistrerImage(ancienne, chemin);
        if (dossierEnLecture)
            QFile::setPermissions(dossier.path(), QFile::ReadOwner | QFile::ExeOwner);
        bool leve = false;
        try {
            EnregistrerImage(nouvelle, chemin);
        } catch (const ErreurPlateforme &e) {
            leve = e.message().contains(chemin);
        }
        QFile::setPermissions(dossier.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Root ignores folder permissions; if the new picture was written, the case is skipped.
        if (!leve && dossierEnLecture && ChargerBitmap(chemin).size() == nouvelle.size())
            QSKIP("the folder stays writable (running as root)");
        QVERIFY(leve);
        // Only the size is compared, because the old picture is a lossy JPEG; 8 × 8 shows that it
        // is still the old file.
        QCOMPARE(ChargerBitmap(chemin).size(), QSize(8, 8));
    }

    void un_nouveau_bitmap_est_blanc()
    {
        // A new bitmap must be RGB888 and every pixel must be white.
        const QImage image = NouveauBitmap(4, 2);
        QCOMPARE(image.size(), QSize(4, 2));
        QCOMPARE(image.format(), QImage::Format_RGB888);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x)
                QCOMPARE(image.pixel(x, y), qRgb(255, 255, 255));
    }
};

// Runs under a QCoreApplication only; these tests use no widgets.
QTEST_GUILESS_MAIN(TestBitmap)
#include "test_bitmap.moc"
