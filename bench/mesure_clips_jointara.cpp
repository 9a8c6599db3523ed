// Jointara's clips as a pupil sees them, on an X display: the real window on the
// installed catalogue, driven by mouse events, timed until the X server holds
// the pixels (read back from the screen, not from the widgets).
//   premier: from the choice of "Tx" (the first clip since the start, half a
//            second after the table click that made the joint) to its first
//            frame on the screen;
//   suivant: from the choice of "Rx" while "Tx" plays to the first frame of "Rx";
//   clic:    from a click on the table while a clip plays to the four pictures
//            of the new joint on the screen.
// Prints one line for each: "premier <ms>", "suivant <ms>", "clic <ms>".
//   mesure_clips_jointara <Jointara's folder>

#include "EcranX.h"
#include "joints/Aide.h"
#include "joints/LecteurClip.h"
#include "platform/Application.h"
#include "platform/TBitBtn.h"
#include "platform/TImage.h"

#include <QRadioButton>
#include <QTest>
#include <cstdio>

namespace {

void cliquer(QWidget *w, QPoint point = QPoint())
{
    QTest::mouseClick(w, Qt::LeftButton, {}, point.isNull() ? w->rect().center() : point);
}

void choisir(TFormAide &f, int item)
{
    QRadioButton *r = f.ItemVideo(item);
    cliquer(r, QPoint(6, r->height() / 2));
}

// The first frame of the chosen clip is on the screen: the panel holds a frame
// of it (the choice wiped the last one) and the screen shows it.
bool premiereImage(TFormAide &f)
{
    const QSize taille = f.PanelVideo->TailleImage();
    return !f.PanelVideo->Image().isNull() && !ToutBlanc(AEcran(f.PanelVideo, QRect(QPoint(0, 0), taille)));
}

// The four pictures on the screen are those the widgets now draw.
bool quatreImages(TFormAide &f, const std::array<QImage, 4> &attendues)
{
    const TImage *images[4] = {f.Image3d1, f.Image2d1, f.Image2d2, f.Image2d3};
    for (int i = 0; i < 4; ++i)
        if (AEcran(f.Panel1, images[i]->geometry()) != attendues[size_t(i)])
            return false;
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: mesure_clips_jointara <Jointara's folder>\n");
        return 2;
    }
    // As Jointara starts.
    Application::PreparerEnvironnement();
    TMediaPlayer::PreparerEnvironnement();
    Application application(argc, argv);
    TFormAide f(QString::fromLocal8Bit(argv[1]) + QLatin1Char('/'));
    f.show();
    if (!QTest::qWaitForWindowExposed(&f))
        return 1;

    // "pivot glissant": a clip for Tx and one for Rx.
    cliquer(f.BoutonTx);
    cliquer(f.BoutonRx);
    if (f.Liaisons[size_t(f.TrouverLaLiaison() - 1)].Videos[0].isEmpty() ||
        f.Liaisons[size_t(f.TrouverLaLiaison() - 1)].Videos[3].isEmpty()) {
        std::fprintf(stderr, "mesure_clips_jointara: no clips for Tx and Rx\n");
        return 1;
    }
    // The pointer goes from the table to the animation items.
    QTest::qWait(500);

    QElapsedTimer debut;
    debut.start();
    choisir(f, 0);
    const qint64 premier = Attendre(debut, [&] { return premiereImage(f); });
    QTest::qWait(1000);

    debut.start();
    choisir(f, 3);
    const qint64 suivant = Attendre(debut, [&] { return premiereImage(f); });
    QTest::qWait(1000);

    // Rx blocked again: "glissière", four other pictures.
    debut.start();
    cliquer(f.BoutonRx);
    std::array<QImage, 4> attendues;
    const TImage *images[4] = {f.Image3d1, f.Image2d1, f.Image2d2, f.Image2d3};
    for (int i = 0; i < 4; ++i)
        attendues[size_t(i)] = f.Panel1->grab(images[i]->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    const qint64 clic = Attendre(debut, [&] { return quatreImages(f, attendues); });
    if (f.MediaPlayer1->Ouvert())
        std::fprintf(stderr, "mesure_clips_jointara: the clip still plays after the click\n");

    std::printf("premier %lld\nsuivant %lld\nclic %lld\n", premier, suivant, clic);
    return premier < 0 || suivant < 0 || clic < 0 ? 1 : 0;
}
