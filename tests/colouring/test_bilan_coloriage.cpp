// The texts of the check's notification and of a saved drawing's note.

#include "colouring/BilanColoriage.h"
#include "colouring/ModesColoriage.h"

#include <QGuiApplication>
#include <QTest>

Q_DECLARE_METATYPE(std::vector<int>)

class TestBilanColoriage : public QObject
{
    Q_OBJECT
private slots:
    void message_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<std::vector<int>>("trouves");
        QTest::addColumn<std::vector<int>>("nouveaux");
        QTest::addColumn<bool>("fini");
        QTest::addColumn<QString>("message");
        const QString rapport = QStringLiteral("Par rapport à la dernière validation,\r");
        QTest::newRow("p, first check: parts 2 and 4")
            << "p" << std::vector<int>{2, 4} << std::vector<int>{2, 4} << false
            << "Pièces trouvées : 2-4\r\r" + rapport + "nouvelles pièces trouvées : 2-4";
        QTest::newRow("p, second check: part 5 as well")
            << "p" << std::vector<int>{2, 4, 5} << std::vector<int>{5} << false
            << "Pièces trouvées : 2-4-5\r\r" + rapport + "nouvelle pièce trouvée : 5";
        QTest::newRow("p, one found, nothing new")
            << "p" << std::vector<int>{3} << std::vector<int>{} << false
            << "Pièce trouvée : 3\r\r" + rapport + "aucune nouvelle pièce n'a été trouvé.";
        QTest::newRow("p, none") << "p" << std::vector<int>{} << std::vector<int>{} << false
                                 << "Aucune pièce n'a été trouvé.\r\r" + rapport +
                                        "aucune nouvelle pièce n'a été trouvé.";
        QTest::newRow("ce, one new") << "ce" << std::vector<int>{1} << std::vector<int>{1} << false
                                     << "Classe d'équivalence trouvée : 1\r\r" + rapport +
                                            "nouvelle classe d'équivalence trouvée : 1";
        QTest::newRow("ce, several") << "ce" << std::vector<int>{1, 2, 10} << std::vector<int>{2, 10} << false
                                     << "Classes d'équivalences trouvées : 1-2-10\r\r" + rapport +
                                            "nouvelles classes d'équivalences trouvées : 2-10";
        QTest::newRow("ce, none") << "ce" << std::vector<int>{} << std::vector<int>{} << false
                                  << "Aucune classe d'équivalence n'a été trouvé.\r\r" + rapport +
                                         "aucune nouvelle classe d'équivalence n'a été trouvé.";
        QTest::newRow("p, the end") << "p" << std::vector<int>{1, 2} << std::vector<int>{2} << true
                                    << QStringLiteral("Le coloriage est juste.\r\rL'exercice est fini.");
        QTest::newRow("ce, the end") << "ce" << std::vector<int>{1} << std::vector<int>{1} << true
                                     << QStringLiteral("Le coloriage est juste.\r\rL'exercice est fini.");
    }
    void message()
    {
        QFETCH(QString, mode);
        QFETCH(std::vector<int>, trouves);
        QFETCH(std::vector<int>, nouveaux);
        QFETCH(bool, fini);
        QFETCH(QString, message);
        QCOMPARE(MessageVerification(*ModeDeCode(mode), trouves, nouveaux, fini), message);
    }

    void entete()
    {
        QCOMPARE(EnteteVerification(1), QStringLiteral("Tentative de validation : 1"));
        QCOMPARE(EnteteVerification(12), QStringLiteral("Tentative de validation : 12"));
    }

    void note_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<std::vector<int>>("trouves");
        QTest::addColumn<QString>("note");
        QTest::newRow("p, parts 1 and 3")
            << "p" << std::vector<int>{1, 3} << QStringLiteral("Pièce(s) trouvée(s) : 1 - 3");
        QTest::newRow("p, one") << "p" << std::vector<int>{2} << QStringLiteral("Pièce(s) trouvée(s) : 2");
        QTest::newRow("p, none") << "p" << std::vector<int>{} << QStringLiteral("Aucune pièce n'a été trouvée.");
        QTest::newRow("ce, classes 2 and 4")
            << "ce" << std::vector<int>{2, 4} << QStringLiteral("Classe(s) d'équivalence trouvée(s) : 2 - 4");
        QTest::newRow("ce, none") << "ce" << std::vector<int>{}
                                  << QStringLiteral("Aucune classe d'équivalence n'a été trouvée.");
    }
    void note()
    {
        QFETCH(QString, mode);
        QFETCH(std::vector<int>, trouves);
        QFETCH(QString, note);
        QCOMPARE(NoteTrouves(*ModeDeCode(mode), trouves), note);
        QCOMPARE(NoteNonValide(), QStringLiteral("L'exercice n'a pas été validé."));
    }

    void note_ecrite_en_noir_sur_blanc_aux_deux_lignes()
    {
        QImage image(300, 60, QImage::Format_RGB888);
        image.fill(QColor(0, 0, 255));
        EcrireNote(image, NoteNonValide(), QStringLiteral("Pièce(s) trouvée(s) : 1 - 3"));
        // Above and left of the note the picture is untouched; each line's cell is
        // white with black text in it.
        QCOMPARE(image.pixel(2, 2), qRgb(0, 0, 255));
        QCOMPARE(image.pixel(299, 59), qRgb(0, 0, 255));
        for (const int y : {4, 20}) {
            int noirs = 0, blancs = 0, autres = 0;
            for (int yy = y; yy < y + 12; ++yy)
                for (int x = 4; x < 120; ++x) {
                    const QRgb p = image.pixel(x, yy);
                    if (qBlue(p) == 255 && qRed(p) == 0)
                        ++autres;
                    else if (qGray(p) < 100)
                        ++noirs;
                    else if (qGray(p) > 240)
                        ++blancs;
                }
            QVERIFY2(noirs > 30, qPrintable(QString::number(noirs)));
            QVERIFY(blancs > noirs);
            QCOMPARE(autres, 0);
        }
    }
};

QTEST_MAIN(TestBilanColoriage)
#include "test_bilan_coloriage.moc"
