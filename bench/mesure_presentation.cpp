// One start of Kinovel's main window on the shipped content, then the
// "Présentation" entry twice: for each opening, the time from the entry to the
// description page painted (loaded, and its text drawn in the window, read back
// from the view's own picture). The main window stands idle a second before the
// first opening, as the pupil chooses the mechanism and the exercise; the web
// engine is started then, as Kinovel's start-up does.
// Prints "premiere ms A seconde ms B". Run by bench_presentation under X.

#include "app/Principale.h"
#include "platform/Application.h"
#include "platform/DialoguesScript.h"
#include "presentation/NavigateurLocal.h"
#include "presentation/Presentation.h"

#include <QAction>
#include <QElapsedTimer>
#include <QImage>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

// The page is painted once the view's picture holds its text: dark pixels on
// the page's light background, more than a heading's worth.
bool pagePeinte(QWidget *vue)
{
    const QImage image = vue->grab().toImage();
    int sombres = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if (qGray(image.pixel(x, y)) < 96)
                ++sombres;
    return sombres > 200;
}

// Triggers the entry and gives the time until the page is painted, -1 when it
// never is; the window is then closed.
double ouvrir(TFormPrincipale &principale)
{
    QElapsedTimer chrono;
    double duree = -1;
    auto *sonde = new QTimer(&principale);
    bool charge = false;
    QMetaObject::Connection chargement;
    QObject::connect(sonde, &QTimer::timeout, &principale, [&] {
        TFormPresentation *f = FormPresentation;
        if (!f || !f->isVisible())
            return;
        if (!chargement)
            chargement = QObject::connect(f->WebBrowser1, &QWebEngineView::loadFinished, sonde,
                                          [&](bool ok) { charge = ok; });
        if ((charge && pagePeinte(f->WebBrowser1)) || chrono.elapsed() > 60000) {
            if (charge)
                duree = double(chrono.nsecsElapsed()) / 1e6;
            sonde->stop();
            f->MenuFermer->trigger();
        }
    });
    sonde->start(5);
    chrono.start();
    principale.MenuPresentation->trigger(); // modal: comes back once closed
    delete sonde;
    return duree;
}

} // namespace

int main(int argc, char **argv)
{
    Application::PreparerEnvironnement();
    Application application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <dossier du programme>\n", argv[0]);
        return 2;
    }
    DialoguesScript script; // a message would stop the run: it is answered and counted
    TFormPrincipale principale(QString::fromLocal8Bit(argv[1]) + QLatin1Char('/'));
    FormPrincipale = &principale;
    if (principale.NbMecanismes() < 1) {
        std::fprintf(stderr, "mesure_presentation: no mechanism in %s\n", argv[1]);
        return 1;
    }
    principale.show();
    if (!QTest::qWaitForWindowExposed(&principale, 30000))
        return 1;
    QTimer::singleShot(0, [] { NavigateurLocal::PreparerMoteur(); });
    principale.Mecanisme(1).ElementMenu->trigger();
    QTest::qWait(1000);

    const double premiere = ouvrir(principale);
    QTest::qWait(500);
    const double seconde = ouvrir(principale);
    FormPrincipale = nullptr;
    if (premiere < 0 || seconde < 0 || !script.Textes().isEmpty()) {
        std::fprintf(stderr, "mesure_presentation: the page was not painted (%s)\n",
                     qPrintable(script.Textes().join(QLatin1Char(' '))));
        return 1;
    }
    std::printf("premiere ms %.0f seconde ms %.0f\n", premiere, seconde);
    return 0;
}
