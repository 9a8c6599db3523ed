// The free functions of Jointara's window: the axis letter of a clip in each
// frame, the clip paths, the special codes and the matching of a state.

#include "joints/ErreurClip.h"
#include "joints/LiaisonsAide.h"

#include <QTest>

class TestLiaisonsAide : public QObject
{
    Q_OBJECT

private slots:
    void axe_dans_repere_data()
    {
        QTest::addColumn<QString>("lettre");
        QTest::addColumn<int>("repere");
        QTest::addColumn<QString>("attendu");
        const char *const table[6][3] = {
            {"x", "y", "z"}, {"z", "x", "y"}, {"y", "z", "x"}, {"x", "z", "y"}, {"y", "x", "z"}, {"z", "y", "x"},
        };
        for (int r = 1; r <= 6; ++r)
            for (int i = 0; i < 3; ++i) {
                const QString l = QString(QLatin1Char(char('x' + i)));
                QTest::addRow("%s dans %d", qPrintable(l), r) << l << r << QString::fromLatin1(table[r - 1][i]);
            }
        // Anything else names no axis.
        for (int r : {0, -1, 7, 1000})
            QTest::addRow("x dans %d", r) << QStringLiteral("x") << r << QString();
        for (const char *l : {"X", "Y", "Z", "", " x", "xy", "w"})
            for (int r : {1, 2, 6})
                QTest::addRow("'%s' dans %d", l, r) << QString::fromLatin1(l) << r << QString();
    }
    void axe_dans_repere()
    {
        QFETCH(QString, lettre);
        QFETCH(int, repere);
        QFETCH(QString, attendu);
        QCOMPARE(AxeDansRepere(lettre, repere), attendu);
    }

    void chemins_video_data()
    {
        QTest::addColumn<int>("repere");
        QTest::addColumn<QStringList>("attendus");
        // A frame-2 entry plays, for Tx, Ty, Tz, Rx, Ry, Rz, its own z, x, y clips.
        QTest::newRow("repère 2") << 2 << QStringList{"N-Tz.avi", "N-Tx.avi", "N-Ty.avi",
                                                      "N-Rz.avi", "N-Rx.avi", "N-Ry.avi"};
        QTest::newRow("repère 1") << 1 << QStringList{"N-Tx.avi", "N-Ty.avi", "N-Tz.avi",
                                                      "N-Rx.avi", "N-Ry.avi", "N-Rz.avi"};
        // Without a frame the axis letter is empty.
        QTest::newRow("sans repère") << -1
                                     << QStringList{"N-T.avi", "N-T.avi", "N-T.avi", "N-R.avi", "N-R.avi", "N-R.avi"};
        QTest::newRow("repère 7") << 7 << QStringList{"N-T.avi", "N-T.avi", "N-T.avi", "N-R.avi", "N-R.avi", "N-R.avi"};
    }
    void chemins_video()
    {
        QFETCH(int, repere);
        QFETCH(QStringList, attendus);
        for (int k = 1; k <= 6; ++k)
            QCOMPARE(CheminVideo(QStringLiteral("/r/"), QStringLiteral("N"), repere, k),
                     QStringLiteral("/r/") + attendus[k - 1]);
        QVERIFY(CheminVideo(QStringLiteral("/r/"), QStringLiteral("N"), 1, 0).isEmpty());
        QVERIFY(CheminVideo(QStringLiteral("/r/"), QStringLiteral("N"), 1, 7).isEmpty());
    }

    void codes_speciaux()
    {
        for (int code = 0; code < 64; ++code) {
            QString dl;
            for (int k = 5; k >= 0; --k)
                dl += (code >> k) & 1 ? QLatin1Char('1') : QLatin1Char('0');
            const bool special = dl == QLatin1String("100100") || dl == QLatin1String("010010") ||
                                 dl == QLatin1String("001001");
            QCOMPARE(CodeSpecial(dl), special);
            QCOMPARE(CompterDl(dl), qPopulationCount(quint32(code)));
        }
    }

    void trouver_entree()
    {
        std::array<TLiaison, NombreLiaisons> l;
        l[0].Dl = QStringLiteral("000000");
        l[0].NbrDl = 0;
        l[4].Dl = QStringLiteral("100100");
        l[4].NbrDl = 2;
        l[9].Dl = QStringLiteral("100100");
        l[9].NbrDl = 1;
        // Two entries with one state: the higher number wins.
        l[66].Dl = QStringLiteral("100100");
        l[66].NbrDl = 2;
        QCOMPARE(TrouverEntree(l, QStringLiteral("000000"), 0), 1);
        QCOMPARE(TrouverEntree(l, QStringLiteral("100100"), 2), 67);
        QCOMPARE(TrouverEntree(l, QStringLiteral("100100"), 1), 10);
        // The count must match too; entries left empty never match a state.
        QCOMPARE(TrouverEntree(l, QStringLiteral("000000"), 1), 0);
        QCOMPARE(TrouverEntree(l, QStringLiteral("111111"), 6), 0);
    }

    void premier_clip()
    {
        std::array<TLiaison, NombreLiaisons> l;
        QVERIFY(PremierClip(l).isEmpty());
        l[40].Videos[5] = QStringLiteral("/r/b-Rz.avi");
        l[3].Videos[2] = QStringLiteral("/r/a-Tz.avi");
        QCOMPARE(PremierClip(l), QStringLiteral("/r/a-Tz.avi"));
    }

    // Each kind of error of the media framework has its own French sentence,
    // which names the clip by its file name.
    void textes_des_erreurs_de_clip()
    {
        const QString clip = QStringLiteral("/usr/lib/kinovel/Jointara/ressource/pivot glissant-Rx.avi");
        QSet<QString> textes;
        for (QMediaPlayer::Error e : {QMediaPlayer::ResourceError, QMediaPlayer::FormatError,
                                      QMediaPlayer::NetworkError, QMediaPlayer::AccessDeniedError}) {
            const QString texte = TexteErreurClip(e, clip);
            QVERIFY2(texte.startsWith(QStringLiteral("L'animation \"pivot glissant-Rx.avi\" ne peut pas être lue : ")),
                     qPrintable(texte));
            textes.insert(texte);
        }
        QCOMPARE(textes.size(), 4);
    }
};

QTEST_GUILESS_MAIN(TestLiaisonsAide)
#include "test_liaisons_aide.moc"
