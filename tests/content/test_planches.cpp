// Contact sheets of the shipped pictures, written into the build folder so that
// they can be looked at by eye: the joint pictures, and each mechanism's
// drawing beside its key pictures and class pictures.

#include "commun/CatalogueLiaisons.h"
#include "platform/Bitmap.h"

#include <QDir>
#include <QPainter>
#include <QTest>

namespace {

const QString installation = QStringLiteral(DOSSIER_INSTALLATION) + QLatin1Char('/');
const QString planches = QStringLiteral(DOSSIER_PLANCHES);

QFont police(int pixels, bool gras = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(gras);
    return f;
}

} // namespace

class TestPlanches : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(QDir().mkpath(planches)); }

    void planche_des_liaisons()
    {
        const char *noms[] = {"0 bâti",
                              "1 pivot",
                              "2 glissière",
                              "3 hélicoïdale",
                              "4 pivot glissant",
                              "5 sphérique à doigt",
                              "6 sphérique",
                              "7 appui plan",
                              "8 linéaire annulaire",
                              "9 linéaire rectiligne",
                              "10 ponctuelle",
                              "11 encastrement"};
        static_assert(std::size(noms) == NbrTypesLiaison, "one name per type of the catalogue");
        constexpr int cote = 150, marge = 180, entete = 30;
        QImage planche(marge + NbrVuesLiaison * (cote + 10), entete + NbrTypesLiaison * (cote + 10),
                       QImage::Format_RGB32);
        planche.fill(QColor(225, 225, 225));
        QPainter p(&planche);
        p.setFont(police(15, true));
        for (int v = 0; v < NbrVuesLiaison; ++v)
            p.drawText(QRect(marge + v * (cote + 10), 0, cote, entete), Qt::AlignCenter,
                       v == VueEspace ? QStringLiteral("3D") : QString::fromUtf8(NomsVuesLiaison[v]));
        for (int t = 0; t < NbrTypesLiaison; ++t) {
            const int y = entete + t * (cote + 10);
            p.setFont(police(14));
            p.drawText(QRect(6, y, marge - 12, cote), Qt::AlignVCenter | Qt::AlignLeft, QString::fromUtf8(noms[t]));
            for (int v = 0; v < NbrVuesLiaison; ++v) {
                const QImage image = ChargerBitmap(installation +
                                                   QStringLiteral("ressource/liaison/%1_%2.bmp").arg(t).arg(v));
                QCOMPARE(image.size(), QSize(75, 75));
                p.drawImage(QRect(marge + v * (cote + 10), y, cote, cote), image);
            }
        }
        p.end();
        QVERIFY(planche.save(planches + QStringLiteral("/liaisons.png")));
    }

    void planche_du_mecanisme_data()
    {
        QTest::addColumn<QString>("dossier");
        QTest::addColumn<QString>("planche");
        QTest::newRow("Etau") << "Etau"
                              << "etau.png";
        QTest::newRow("SerreJoint") << "SerreJoint"
                                    << "serrejoint.png";
        QTest::newRow("PompePiston") << "PompePiston"
                                     << "pompepiston.png";
    }
    void planche_du_mecanisme()
    {
        QFETCH(QString, dossier);
        QFETCH(QString, planche);
        const QString e = installation + dossier + QLatin1Char('/');
        const struct
        {
            const char *fichier;
            const char *titre;
        } vues[] = {
            {"presentation/plan.bmp", "Dessin (plan.bmp)"},
            {"presentation/trame.bmp", "Présentation : une couleur par pièce"},
            {"coloriage_p/trame.bmp", "Coloriages : une couleur par zone"},
            {"schema_cinematique/trame.bmp", "Schéma cinématique : une couleur par classe"},
        };
        constexpr int largeur = 900, hauteur = 600, titre = 28, ecart = 12;
        QList<QImage> classes;
        int hauteurClasses = 0;
        for (int i = 1;; ++i) {
            const QString f = e + QStringLiteral("graphe_des_liaisons/%1.bmp").arg(i);
            if (!QFileInfo::exists(f))
                break;
            classes << ChargerBitmap(f);
            hauteurClasses = qMax(hauteurClasses, classes.last().height());
        }
        QVERIFY(!classes.isEmpty());
        QImage image(2 * largeur + 3 * ecart, 2 * (hauteur + titre + ecart) + titre + hauteurClasses + 2 * ecart,
                     QImage::Format_RGB32);
        image.fill(QColor(200, 200, 200));
        QPainter p(&image);
        p.setFont(police(16, true));
        for (int i = 0; i < 4; ++i) {
            const int x = ecart + (i % 2) * (largeur + ecart), y = (i / 2) * (hauteur + titre + ecart);
            const QImage vue = ChargerBitmap(e + QString::fromLatin1(vues[i].fichier));
            QCOMPARE(vue.size(), QSize(largeur, hauteur));
            p.drawText(QRect(x, y, largeur, titre), Qt::AlignVCenter | Qt::AlignLeft, QString::fromUtf8(vues[i].titre));
            p.drawImage(x, y + titre, vue);
        }
        int x = ecart;
        const int y = 2 * (hauteur + titre + ecart);
        p.drawText(QRect(x, y, 2 * largeur, titre), Qt::AlignVCenter | Qt::AlignLeft,
                   QStringLiteral("Graphe des liaisons : les classes 1.bmp, 2.bmp …"));
        for (const QImage &c : classes) {
            p.drawImage(x, y + titre, c);
            x += c.width() + ecart;
        }
        p.end();
        QVERIFY(image.save(planches + QLatin1Char('/') + planche));
    }
};

QTEST_MAIN(TestPlanches)
#include "test_planches.moc"
