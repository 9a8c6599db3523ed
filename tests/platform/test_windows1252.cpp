#include "platform/Windows1252.h"

#include <QTest>

class TestWindows1252 : public QObject
{
    Q_OBJECT
private slots:
    void caracteres_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QByteArray>("octets");
        QTest::newRow("ASCII") << "Nom=Etau" << QByteArray("Nom=Etau");
        QTest::newRow("é") << QString::fromUtf8("é") << QByteArray("\xE9");
        QTest::newRow("œ") << QString::fromUtf8("œ") << QByteArray("\x9C");
        QTest::newRow("Œ") << QString::fromUtf8("Œ") << QByteArray("\x8C");
        QTest::newRow("’") << QString::fromUtf8("’") << QByteArray("\x92");
        QTest::newRow("€") << QString::fromUtf8("€") << QByteArray("\x80");
        QTest::newRow("…") << QString::fromUtf8("…") << QByteArray("\x85");
        QTest::newRow("Ÿ") << QString::fromUtf8("Ÿ") << QByteArray("\x9F");
        QTest::newRow("espace insécable") << QString::fromUtf8("\u00A0") << QByteArray("\xA0");
        QTest::newRow("ÿ") << QString::fromUtf8("ÿ") << QByteArray("\xFF");
        QTest::newRow("« »") << QString::fromUtf8("«a»")
                             << QByteArray("\xAB"
                                           "a\xBB");
        QTest::newRow("octet nul") << QString(QChar(0)) << QByteArray(1, '\0');
        QTest::newRow("octet indéfini 81") << QString(QChar(0x81)) << QByteArray("\x81");
        QTest::newRow("octet indéfini 9D") << QString(QChar(0x9D)) << QByteArray("\x9D");
        QTest::newRow("phrase") << QString::fromUtf8("Sphérique à doigt : l’œil")
                                << QByteArray("Sph\xE9rique \xE0 doigt : l\x92\x9Cil");
    }
    void caracteres()
    {
        QFETCH(QString, texte);
        QFETCH(QByteArray, octets);
        QCOMPARE(versWindows1252(texte), octets);
        QCOMPARE(depuisWindows1252(octets), texte);
    }

    void hors_de_la_page_de_code_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QByteArray>("octets");
        QTest::newRow("C1 défini ailleurs") << QString(QChar(0x80)) << QByteArray("?");
        QTest::newRow("alpha grec") << QString::fromUtf8("aαb") << QByteArray("a?b");
        QTest::newRow("hors du plan de base") << QString::fromUtf8("x😀y") << QByteArray("x?y");
    }
    void hors_de_la_page_de_code()
    {
        QFETCH(QString, texte);
        QFETCH(QByteArray, octets);
        QCOMPARE(versWindows1252(texte), octets);
    }

    void tout_octet_revient()
    {
        QByteArray tous;
        for (int i = 0; i < 256; ++i)
            tous.append(char(i));
        QCOMPARE(versWindows1252(depuisWindows1252(tous)), tous);
    }
};

QTEST_APPLESS_MAIN(TestWindows1252)
#include "test_windows1252.moc"
