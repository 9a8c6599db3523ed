// One start of Kinovel's main window on a program folder, then the
// "Présentation" entry opened N times through the menu (2 by default): for each
// opening, the time from the click on the entry to the description page on the
// X screen, its text and its drawing both (pixels read back from the server).
// The main window stands idle a second before the first opening, as the pupil
// chooses the mechanism and the exercise; the web engine is started then, as
// Kinovel's start-up does.
// Prints one line "ouverture ms T" per opening. Run by the benchmark scripts
// under X:   mesure_presentation <program folder> [N]

#include "OuvertureParMenu.h"
#include "platform/Application.h"
#include "platform/DialoguesScript.h"
#include "presentation/NavigateurLocal.h"
#include "presentation/Presentation.h"

#include <QDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// The page frames its drawing with a thin grey line.
bool gris(QRgb p)
{
    return std::abs(qRed(p) - 0x99) <= 8 && std::abs(qGreen(p) - 0x99) <= 8 && std::abs(qBlue(p) - 0x99) <= 8;
}

bool sombre(QRgb p)
{
    return qGray(p) < 96;
}

// The inside of the drawing's frame on the screen picture: the first row with a
// long grey run is its top, the next row below that is grey all along its
// bottom (the view's bottom when the drawing goes beyond it). Empty while the
// page shows no frame.
QRect cadreDuDessin(const QImage &ecran)
{
    constexpr int LongueurMin = 200;
    for (int y = 0; y + 1 < ecran.height(); ++y) {
        const QRgb *ligne = reinterpret_cast<const QRgb *>(ecran.constScanLine(y));
        for (int x = 0, debut = 0; x <= ecran.width(); ++x) {
            if (x < ecran.width() && gris(ligne[x]))
                continue;
            if (x - debut >= LongueurMin) {
                const int gauche = debut, droite = x - 1;
                int bas = ecran.height();
                for (int yb = y + 2; yb < ecran.height() && bas == ecran.height(); ++yb) {
                    const QRgb *lb = reinterpret_cast<const QRgb *>(ecran.constScanLine(yb));
                    if (std::all_of(lb + gauche, lb + droite + 1, gris))
                        bas = yb;
                }
                return QRect(QPoint(gauche + 1, y + 1), QPoint(droite - 1, bas - 1));
            }
            debut = x + 1;
        }
    }
    return {};
}

// The page is painted once the screen shows its text (dark pixels outside the
// drawing, more than a heading's worth) and its drawing: inside the frame, the
// shipped picture's dark lines where the picture has them, at its size.
bool pagePeinte(const QImage &ecran, const QImage &dessin)
{
    const QRect cadre = cadreDuDessin(ecran);
    if (cadre.width() != dessin.width() || cadre.height() < 50)
        return false;
    const QRect autourDuDessin = cadre.adjusted(-1, -1, 1, 1);
    int texte = 0;
    for (int y = 0; y < ecran.height(); y += 2) {
        const QRgb *ligne = reinterpret_cast<const QRgb *>(ecran.constScanLine(y));
        for (int x = 0; x < ecran.width(); x += 2)
            texte += sombre(ligne[x]) && !autourDuDessin.contains(x, y);
    }
    int attendus = 0, vus = 0;
    for (int y = 0; y < cadre.height() && y < dessin.height(); ++y) {
        const QRgb *ligne = reinterpret_cast<const QRgb *>(dessin.constScanLine(y));
        const QRgb *vue = reinterpret_cast<const QRgb *>(ecran.constScanLine(cadre.top() + y)) + cadre.left();
        for (int x = 0; x < cadre.width(); ++x)
            if (sombre(ligne[x])) {
                ++attendus;
                vus += sombre(vue[x]);
            }
    }
    return texte > 200 && attendus > 0 && vus >= attendus * 9 / 10;
}

// The description page's part of the screen, once it is the page shown.
void regarderLaPage(TFormPresentation &f, GuetteurX &guetteur, const QImage &dessin)
{
    const QWidget *vue = f.WebBrowser1;
    if (vue->isVisible())
        guetteur.Regarder(QRect(vue->mapToGlobal(QPoint(0, 0)), vue->size()),
                          [&dessin](const QImage &ecran) { return pagePeinte(ecran, dessin); });
}

// The drawing that the first mechanism's description page shows: the picture
// of its presentation folder.
QImage dessinDeLaPage(const QString &dossierMecanisme)
{
    const QDir dossier(dossierMecanisme + QStringLiteral("/presentation"));
    const QStringList images = dossier.entryList({QStringLiteral("*.png")}, QDir::Files);
    return images.isEmpty() ? QImage() : QImage(dossier.filePath(images.first())).convertToFormat(QImage::Format_RGB32);
}

} // namespace

int main(int argc, char **argv)
{
    Application::PreparerEnvironnement();
    Application application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <dossier du programme> [ouvertures]\n", argv[0]);
        return 2;
    }
    const int ouvertures = argc > 2 ? std::atoi(argv[2]) : 2;
    const QString dossierProgramme = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    DialoguesScript script; // a message would stop the run: it is answered and counted
    TFormPrincipale principale(dossierProgramme);
    FormPrincipale = &principale;
    if (principale.NbMecanismes() < 1) {
        std::fprintf(stderr, "mesure_presentation: no mechanism in %s\n", argv[1]);
        return 1;
    }
    const QImage dessin = dessinDeLaPage(dossierProgramme + principale.Mecanisme(1).NomFichier);
    if (dessin.isNull()) {
        std::fprintf(stderr, "mesure_presentation: no drawing in the description page's folder\n");
        return 1;
    }
    principale.show();
    if (!QTest::qWaitForWindowExposed(&principale, 30000))
        return 1;
    QTimer::singleShot(0, [] { NavigateurLocal::PreparerMoteur(); });
    principale.Mecanisme(1).ElementMenu->trigger();
    QTest::qWait(1000);

    int resultat = 0;
    for (int i = 0; i < ouvertures; ++i) {
        if (i > 0)
            QTest::qWait(500);
        const qint64 duree = OuvrirParLeMenu<TFormPresentation>(
            principale, principale.MenuPresentation, FormPresentation,
            [&dessin](TFormPresentation &f, GuetteurX &guetteur) { regarderLaPage(f, guetteur, dessin); });
        if (duree < 0) {
            resultat = 1;
            break;
        }
        std::printf("ouverture ms %lld\n", static_cast<long long>(duree));
        std::fflush(stdout);
    }
    FormPrincipale = nullptr;
    if (resultat != 0 || !script.Textes().isEmpty()) {
        std::fprintf(stderr, "mesure_presentation: the page was not painted (%s)\n",
                     qPrintable(script.Textes().join(QLatin1Char(' '))));
        return 1;
    }
    return 0;
}
