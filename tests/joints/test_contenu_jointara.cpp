// Jointara's installed catalogue, read as the window reads it: one entry for each
// state of the table, every picture and overlay there in 24 bits at 144 x 144,
// and the clips of exactly the free motions of each standard joint.

#include "joints/Aide.h"
#include "joints/LiaisonsAide.h"
#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "platform/Dialogues.h"
#include "platform/IniFile.h"
#include "platform/TBitBtn.h"
#include "tests/support/SupportTests.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

const QString R = QStringLiteral(DOSSIER_JOINTARA) + QStringLiteral("/ressource/");

using support::bitsParPixel;

QRgb coinBasGauche(const QImage &image)
{
    return image.pixel(0, image.height() - 1) & 0xFFFFFFu;
}

struct Entree
{
    QString dl, nom;
    int nbr = 0, repere = 0;
};

QList<Entree> lire()
{
    const IniFile ini(R + QStringLiteral("liaisons.ini"));
    QList<Entree> entrees;
    for (int i = 1; i <= NombreLiaisons; ++i) {
        const QString s = QStringLiteral("Liaison%1").arg(i);
        entrees.append(
            {ini.ReadString(s, QStringLiteral("Dl"), QString()), ini.ReadString(s, QStringLiteral("Nom"), QString()),
             ini.ReadInteger(s, QStringLiteral("NbrDl"), -1), ini.ReadInteger(s, QStringLiteral("Repere"), -1)});
    }
    return entrees;
}

} // namespace

class TestContenuJointara : public QObject
{
    Q_OBJECT

private slots:
    void chaque_etat_une_fois()
    {
        const IniFile ini(R + QStringLiteral("liaisons.ini"));
        QCOMPARE(ini.ReadSections().size(), NombreLiaisons);
        QSet<QPair<QString, int>> etats;
        for (const Entree &e : lire()) {
            QCOMPARE(e.dl.size(), 6);
            QVERIFY2(QRegularExpression(QStringLiteral("^[01]{6}$")).match(e.dl).hasMatch(), qPrintable(e.dl));
            const int attendu = CodeSpecial(e.dl) && e.nbr == 1 ? 1 : CompterDl(e.dl);
            QCOMPARE(e.nbr, attendu);
            QVERIFY(!e.nom.isEmpty());
            QVERIFY2(e.repere >= 1 && e.repere <= 6, qPrintable(e.nom));
            QVERIFY2(!etats.contains({e.dl, e.nbr}), qPrintable(e.dl));
            etats.insert({e.dl, e.nbr});
        }
        // 64 codes with their count, and the three special codes counted 1.
        QCOMPARE(etats.size(), 67);
    }

    // The axis line says along or about what the joint moves: each entry's axis
    // is one whose translation or rotation its code leaves free (a sphérique à
    // doigt, whose own axis is the rotation its finger blocks, has none).
    void axe_d_un_mouvement_libre()
    {
        const IniFile ini(R + QStringLiteral("liaisons.ini"));
        const QRegularExpression forme(QStringLiteral("^\\(O, ([xyz])\\)$"));
        int axes = 0;
        for (int i = 1; i <= NombreLiaisons; ++i) {
            const QString s = QStringLiteral("Liaison%1").arg(i);
            const QString axe = ini.ReadString(s, QStringLiteral("Axe"), QString());
            if (axe.isEmpty())
                continue;
            ++axes;
            const QString dl = ini.ReadString(s, QStringLiteral("Dl"), QString());
            const QString message = QStringLiteral("%1 : Dl %2, Axe \"%3\"").arg(s, dl, axe);
            const QRegularExpressionMatch m = forme.match(axe);
            QVERIFY2(m.hasMatch(), qPrintable(message));
            const int k = m.captured(1).at(0).toLatin1() - 'x';
            QVERIFY2(dl[k] == QLatin1Char('1') || dl[3 + k] == QLatin1Char('1'), qPrintable(message));
        }
        // Glissière, pivot, hélicoïdale, pivot glissant and linéaire annulaire, along each axis.
        QCOMPARE(axes, 15);
    }

    // Every entry as the pupil reaches it in the window: its lines stand on one
    // line each, at the window's font, inside the left column's frame (the column
    // clips what runs further).
    void lignes_dans_la_colonne()
    {
        DialoguesScript script;
        TFormAide aide(QStringLiteral(DOSSIER_JOINTARA) + QLatin1Char('/'));
        QVERIFY(script.Journal().isEmpty());
        aide.show();
        QVERIFY(QTest::qWaitForWindowExposed(&aide));
        const int bord = aide.PanelFond->contentsRect().right();
        const QList<Entree> entrees = lire();
        for (int i = 1; i <= NombreLiaisons; ++i) {
            const Entree &e = entrees[i - 1];
            aide.AfficherInitialisation();
            for (int k = 0; k < 6; ++k)
                if (e.dl[k] == QLatin1Char('1'))
                    QTest::mouseClick(aide.Boutons()[size_t(k)], Qt::LeftButton);
            if (e.nbr == 1 && CodeSpecial(e.dl))
                QTest::mouseClick(aide.PanelDl, Qt::LeftButton);
            QCOMPARE(aide.TrouverLaLiaison(), i);
            int lignes = 0;
            for (QLabel *l : {aide.LabelLiaison, aide.LabelAxe, aide.LabelNormale, aide.LabelArete}) {
                if (!l->isVisible())
                    continue;
                ++lignes;
                QCOMPARE(l->font(), aide.font());
                const int largeur = l->fontMetrics().horizontalAdvance(l->text());
                const QString message = QStringLiteral("%1 : \"%2\", %3 pixels pour %4")
                                            .arg(i)
                                            .arg(l->text())
                                            .arg(largeur)
                                            .arg(bord + 1 - l->x());
                QVERIFY2(l->x() + largeur - 1 <= bord, qPrintable(message));
                QVERIFY2(l->geometry().right() <= bord, qPrintable(message));
                QVERIFY2(!l->wordWrap() && l->height() < 2 * l->fontMetrics().lineSpacing(), qPrintable(message));
            }
            QVERIFY(lignes >= 1);
        }
    }

    void joints_normalises_data()
    {
        QTest::addColumn<QString>("dl");
        QTest::addColumn<int>("nbr");
        QTest::addColumn<QString>("nom");
        QTest::newRow("encastrement") << "000000" << 0 << "encastrement";
        QTest::newRow("glissière x") << "100000" << 1 << "glissière";
        QTest::newRow("glissière z") << "001000" << 1 << "glissière";
        QTest::newRow("pivot y") << "000010" << 1 << "pivot";
        QTest::newRow("hélicoïdale x") << "100100" << 1 << "hélicoïdale";
        QTest::newRow("pivot glissant y") << "010010" << 2 << "pivot glissant";
        QTest::newRow("sphérique à doigt") << "000011" << 2 << "sphérique à doigt";
        QTest::newRow("sphérique") << "000111" << 3 << "sphérique";
        QTest::newRow("appui plan y") << "101010" << 3 << "appui plan";
        QTest::newRow("appui plan x") << "011100" << 3 << "appui plan";
        QTest::newRow("appui plan z") << "110001" << 3 << "appui plan";
        QTest::newRow("linéaire annulaire z") << "001111" << 4 << "linéaire annulaire";
        QTest::newRow("linéaire rectiligne x, y") << "101110" << 4 << "linéaire rectiligne";
        QTest::newRow("linéaire rectiligne z, y") << "101011" << 4 << "linéaire rectiligne";
        QTest::newRow("ponctuelle x") << "011111" << 5 << "ponctuelle";
        QTest::newRow("libre") << "111111" << 6 << "libre";
        QTest::newRow("Tx et Ry") << "100010" << 2 << "non normalisée";
    }
    void joints_normalises()
    {
        QFETCH(QString, dl);
        QFETCH(int, nbr);
        QFETCH(QString, nom);
        std::array<TLiaison, NombreLiaisons> l;
        const QList<Entree> entrees = lire();
        for (int i = 0; i < NombreLiaisons; ++i) {
            l[size_t(i)].Dl = entrees[i].dl;
            l[size_t(i)].NbrDl = entrees[i].nbr;
        }
        const int n = TrouverEntree(l, dl, nbr);
        QVERIFY(n > 0);
        QCOMPARE(entrees[n - 1].nom, nom);
    }

    void images_et_reperes()
    {
        QStringList images;
        for (const Entree &e : lire())
            for (const char *v : {"-3d1.bmp", "-2d1.bmp", "-2d2.bmp", "-2d3.bmp"})
                images << R + e.nom + QLatin1String(v);
        images.removeDuplicates();
        for (const QString &chemin : images) {
            QCOMPARE(bitsParPixel(chemin), 24);
            const QImage image = ChargerBitmap(chemin);
            QCOMPARE(image.size(), QSize(144, 144));
            // Drawn on white: the pictures are shown plain, the white ground shows.
            QCOMPARE(coinBasGauche(image), QRgb(0xFFFFFF));
        }
        for (int r = 1; r <= 6; ++r) {
            QStringList reperes = {R + QStringLiteral("repere3d%1").arg(r) + QStringLiteral("1.bmp")};
            for (int v = 1; v <= 3; ++v)
                reperes << R + QStringLiteral("repere2d%1%2.bmp").arg(r).arg(v);
            for (const QString &chemin : reperes) {
                QCOMPARE(bitsParPixel(chemin), 24);
                const QImage image = ChargerBitmap(chemin);
                QCOMPARE(image.size(), QSize(144, 144));
                // Drawn transparent on the bottom-left pixel: most of the overlay is that
                // colour, and the axes are drawn in others.
                const QRgb fond = coinBasGauche(image);
                int transparents = 0;
                for (int y = 0; y < 144; ++y)
                    for (int x = 0; x < 144; ++x)
                        transparents += (image.pixel(x, y) & 0xFFFFFFu) == fond;
                QVERIFY2(transparents > 144 * 144 * 3 / 4 && transparents < 144 * 144, qPrintable(chemin));
            }
        }
    }

    void clips_des_mouvements_libres()
    {
        for (const Entree &e : lire()) {
            for (int k = 1; k <= 6; ++k) {
                const QString clip = CheminVideo(R, e.nom, e.repere, k);
                if (e.nom == QStringLiteral("non normalisée")) {
                    QVERIFY2(!QFileInfo::exists(clip), qPrintable(clip));
                    continue;
                }
                // A free motion of a standard joint has its clip, a blocked one none.
                const bool libre = e.dl[k - 1] == QLatin1Char('1');
                QVERIFY2(QFileInfo(clip).isFile() == libre, qPrintable(e.dl + QLatin1Char(' ') + clip));
                if (libre) {
                    QFile f(clip);
                    QVERIFY(f.open(QIODevice::ReadOnly));
                    const QByteArray entete = f.read(12);
                    QVERIFY(entete.startsWith("RIFF") && entete.mid(8, 4) == "AVI ");
                }
            }
        }
    }
};

// With the programs' application, whose font substitutions give the window's
// texts the widths the pupil sees.
int main(int argc, char **argv)
{
    Application application(argc, argv);
    TestContenuJointara test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_contenu_jointara.moc"
