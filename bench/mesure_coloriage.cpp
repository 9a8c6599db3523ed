// One start of Kinovel's main window on a program folder, with the Loupe as
// Kinovel's start-up makes it, then the "Décodage de plan" entry opened through
// the menu: the time from the click on the entry to the colouring window's
// drawing on the X screen, as the shipped "plan.bmp" holds it (pixels read back
// from the server; what the Loupe covers is left out).
// Prints "ouverture ms T". Run by the benchmark scripts under X:
//   mesure_coloriage <program folder>

#include "OuvertureParMenu.h"
#include "colouring/Coloriage.h"
#include "colouring/Zoom.h"
#include "platform/Application.h"
#include "platform/DialoguesScript.h"
#include "platform/TImage.h"

#include <QTest>

#include <cstdio>

namespace {

// The drawing's part of the screen that the window shows, as the shipped
// picture holds it; what the Loupe covers is left out.
void regarderLeDessin(TFormColoriage &f, GuetteurX &guetteur, const QImage &plan)
{
    const TImage *image = f.ImagePlan;
    const QRect zone = image->visibleRegion().boundingRect();
    if (!image->isVisible() || zone.isEmpty() || image->size() != plan.size())
        return;
    const QPoint origine = image->mapToGlobal(QPoint(0, 0));
    const QRect loupe = FormZoom && FormZoom->isVisible()
                            ? FormZoom->frameGeometry().translated(-origine - zone.topLeft())
                            : QRect();
    guetteur.Regarder(zone.translated(origine), [plan, coin = zone.topLeft(), loupe](const QImage &ecran) {
        for (int y = 0; y < ecran.height(); ++y) {
            const QRgb *vu = reinterpret_cast<const QRgb *>(ecran.constScanLine(y));
            const QRgb *attendu = reinterpret_cast<const QRgb *>(plan.constScanLine(coin.y() + y)) + coin.x();
            for (int x = 0; x < ecran.width(); ++x)
                if ((vu[x] & 0xffffff) != (attendu[x] & 0xffffff) && !loupe.contains(x, y))
                    return false;
        }
        return true;
    });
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
    const QString dossierProgramme = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    DialoguesScript script; // a message would stop the run: it is answered and counted
    TFormPrincipale principale(dossierProgramme);
    FormPrincipale = &principale;
    TFormZoom loupe;
    FormZoom = &loupe;
    if (principale.NbMecanismes() < 1) {
        std::fprintf(stderr, "mesure_coloriage: no mechanism in %s\n", argv[1]);
        return 1;
    }
    const QImage plan =
        QImage(dossierProgramme + principale.Mecanisme(1).NomFichier + QStringLiteral("/coloriage_p/plan.bmp"))
            .convertToFormat(QImage::Format_RGB32);
    principale.show();
    if (plan.isNull() || !QTest::qWaitForWindowExposed(&principale, 30000))
        return 1;
    principale.Mecanisme(1).ElementMenu->trigger();
    QTest::qWait(1000);

    const qint64 duree = OuvrirParLeMenu<TFormColoriage>(
        principale, principale.MenuDecodage_p, FormColoriage,
        [&plan](TFormColoriage &f, GuetteurX &guetteur) { regarderLeDessin(f, guetteur, plan); });
    FormZoom = nullptr;
    FormPrincipale = nullptr;
    if (duree < 0 || !script.Textes().isEmpty()) {
        std::fprintf(stderr, "mesure_coloriage: the drawing was not painted (%s)\n",
                     qPrintable(script.Textes().join(QLatin1Char(' '))));
        return 1;
    }
    std::printf("ouverture ms %lld\n", static_cast<long long>(duree));
    return 0;
}
