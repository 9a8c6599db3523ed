// Photographs of Jointara's window on the installed catalogue, for a look by
// eye: the start, a translation and rotation along x counted 2 then 1, an appui
// plan with its overlays, a clip playing, and a sheet of every entry's pictures
// with their overlays. A clip that plays changes its frame within a second.

#include "commun/demarrage/About.h"
#include "joints/Aide.h"
#include "joints/LecteurClip.h"
#include "platform/Application.h"
#include "platform/Dialogues.h"
#include "platform/TBitBtn.h"
#include "platform/TImage.h"

#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QTest>

namespace {

const QString sortie = QStringLiteral(DOSSIER_CAPTURES) + QLatin1Char('/');

void photographier(QWidget *w, const QString &nom)
{
    QDir().mkpath(sortie);
    QVERIFY(w->grab().save(sortie + nom));
}

// A picture with its overlay drawn over it, transparent on its bottom-left pixel.
QImage composer(const QImage &image, const QImage &repere)
{
    QImage r = image.convertToFormat(QImage::Format_RGB32);
    if (repere.isNull())
        return r;
    const QRgb transparent = repere.pixel(0, repere.height() - 1);
    for (int y = 0; y < std::min(r.height(), repere.height()); ++y)
        for (int x = 0; x < std::min(r.width(), repere.width()); ++x)
            if (repere.pixel(x, y) != transparent)
                r.setPixel(x, y, repere.pixel(x, y));
    return r;
}

} // namespace

class TestCaptureJointara : public QObject
{
    Q_OBJECT

    std::unique_ptr<TFormAide> f;

    void cliquer(TBitBtn *b) { QTest::mouseClick(b, Qt::LeftButton); }

private slots:
    void init()
    {
        f = std::make_unique<TFormAide>(QStringLiteral(DOSSIER_JOINTARA) + QLatin1Char('/'));
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    }
    void cleanup() { f.reset(); }

    void etats()
    {
        photographier(f.get(), QStringLiteral("jointara_depart.png"));
        cliquer(f->BoutonTx);
        cliquer(f->BoutonRx);
        QCOMPARE(f->PanelDl->Caption(), QStringLiteral("2"));
        photographier(f.get(), QStringLiteral("jointara_tx_rx_2.png"));
        QTest::mouseClick(f->PanelDl, Qt::LeftButton);
        QCOMPARE(f->PanelDl->Caption(), QStringLiteral("1"));
        photographier(f.get(), QStringLiteral("jointara_tx_rx_1.png"));
        cliquer(f->BoutonTx);
        cliquer(f->BoutonRx);
        cliquer(f->BoutonTx);
        cliquer(f->BoutonTz);
        cliquer(f->BoutonRy);
        QCOMPARE(f->LabelLiaison->text(), QStringLiteral("Liaison appui plan"));
        QCOMPARE(f->LabelNormale->text(), QStringLiteral("de normale (O, y)"));
        photographier(f.get(), QStringLiteral("jointara_appui_plan.png"));
    }

    // The two rotations of a sphérique à doigt: its name alone in the left column,
    // the table showing which rotations are free.
    void spherique_a_doigt()
    {
        cliquer(f->BoutonRy);
        cliquer(f->BoutonRz);
        QCOMPARE(f->LabelLiaison->text(), QStringLiteral("Liaison sphérique à doigt"));
        QVERIFY(f->LabelAxe->isHidden());
        QVERIFY(f->LabelNormale->isHidden() && f->LabelArete->isHidden());
        photographier(f.get(), QStringLiteral("jointara_spherique_a_doigt.png"));
    }

    void a_propos()
    {
        TAboutBox box(nullptr, QStringLiteral("Jointara"), QStringLiteral("2.3"));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        photographier(&box, QStringLiteral("jointara_a_propos.png"));
    }

    void clip_qui_joue()
    {
        cliquer(f->BoutonTx);
        QCOMPARE(f->LabelLiaison->text(), QStringLiteral("Liaison glissière"));
        QTest::mouseClick(f->ItemVideo(0), Qt::LeftButton, {}, QPoint(6, f->ItemVideo(0)->height() / 2));
        QVERIFY(f->MediaPlayer1->Ouvert());
        QTRY_VERIFY_WITH_TIMEOUT(!f->PanelVideo->Image().isNull(), 15000);
        const QImage avant = f->PanelVideo->grab().toImage();
        QTest::qWait(1000);
        const QImage apres = f->PanelVideo->grab().toImage();
        photographier(f.get(), QStringLiteral("jointara_clip.png"));
        QVERIFY(avant != apres);
        // Drawn at its own size from the corner: the panel's far corner stays white.
        QCOMPARE(apres.pixelColor(320, 320), QColor(Qt::white));
        // Past the clip's end (three seconds) it plays on from its start.
        QTest::qWait(3500);
        const QImage plusTard = f->PanelVideo->grab().toImage();
        QTest::qWait(500);
        QVERIFY(f->MediaPlayer1->Departs() >= 2);
        QVERIFY(plusTard != f->PanelVideo->grab().toImage());
    }

    void planche_du_catalogue()
    {
        constexpr int colonnes = 2, largeur = 4 * 146 + 200, hauteur = 146;
        QImage planche(colonnes * largeur, (NombreLiaisons + colonnes - 1) / colonnes * hauteur, QImage::Format_RGB32);
        planche.fill(Qt::white);
        QPainter p(&planche);
        for (int i = 0; i < NombreLiaisons; ++i) {
            const TLiaison &l = f->Liaisons[size_t(i)];
            const int x = (i % colonnes) * largeur, y = (i / colonnes) * hauteur;
            const bool repere = l.Repere >= 1 && l.Repere <= NombreReperes;
            const TRepere &r = f->Reperes[size_t(repere ? l.Repere - 1 : 0)];
            const QImage images[4] = {l.Bitmap3d1, l.Bitmap2d1, l.Bitmap2d2, l.Bitmap2d3};
            for (int v = 0; v < 4; ++v)
                p.drawImage(x + 200 + v * 146, y + 1, composer(images[v], r.Bitmaps[size_t(v)]));
            p.setPen(Qt::black);
            p.drawText(QRect(x + 4, y + 4, 192, 140), Qt::AlignLeft | Qt::TextWordWrap,
                       QStringLiteral("%1. %2 (%3)\n%4\n%5 %6 %7\nrepère %8")
                           .arg(i + 1)
                           .arg(l.Dl)
                           .arg(l.NbrDl)
                           .arg(l.Nom, l.Axe, l.Normale, l.Arete)
                           .arg(l.Repere));
        }
        p.end();
        QDir().mkpath(sortie);
        QVERIFY(planche.save(sortie + QStringLiteral("jointara_catalogue.png")));
    }
};

int main(int argc, char **argv)
{
    // As Jointara starts, with its fonts, so that the photographs can be taken
    // under X too and show what the pupil sees.
    Application::PreparerEnvironnement();
    TMediaPlayer::PreparerEnvironnement();
    Application application(argc, argv);
    TestCaptureJointara test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_capture_jointara.moc"
