// Times the picture helpers on a 1600 × 1200 24-bit picture against memcpy of the
// same bytes in the same run, and prints for each one "NAME ratio R": its median
// time over memcpy's median time in a run, R being the median of five runs (each
// run's ratios are printed first, on a line "NAME runs ...").
#include "Chronometre.h"
#include "commun/FPti.h"

#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// A joint symbol's kind of content: white ground, the two key colours, black lines.
QImage imageDeTest(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y) {
        uchar *p = image.scanLine(y);
        for (int x = 0; x < w; ++x, p += 3) {
            const int zone = ((x / 37) + (y / 23)) % 4;
            const uchar c[4][3] = {{255, 255, 255}, {0xFF, 0xAD, 0xAD}, {0xFF, 0xD0, 0x87}, {0, 0, 0}};
            std::memcpy(p, c[zone], 3);
        }
    }
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const bool rapide = app.arguments().contains(QStringLiteral("--rapide"));
    const int w = rapide ? 160 : 1600, h = rapide ? 120 : 1200;
    const int repetitions = rapide ? 3 : 31;

    const QImage source = imageDeTest(w, h);
    const std::size_t octets = std::size_t(w) * h * 3;
    std::vector<uchar> a(octets, 1), b(octets);
    QImage cible = source;
    cible.detach();
    QImage tournee;
    QImage fondu = source;
    fondu.detach();
    QImage dessous = source;
    dessous.detach();
    struct Mesure
    {
        const char *nom;
        std::function<void()> travail;
        std::vector<double> ratios; // one per run
    };
    std::vector<Mesure> mesures{
        {"memcpy",
         [&] {
             std::memcpy(b.data(), a.data(), octets);
             a[octets / 2] = b[octets / 3]; // keeps the copy from being left out
         },
         {}},
        {"CopierColorBmpToColorImage", [&] { CopierColorBmpToColorImage(source, cible, 0x00ADADFF, 0x000000FF); }, {}},
        {"RotationBmpToImage", [&] { RotationBmpToImage(source, tournee, clWhite, 30.0); }, {}},
        {"TransparenceImage", [&] { TransparenceImage(fondu, -50); }, {}},
        {"CopierImageMode(SRCAND)", [&] { CopierImageMode(source, dessous, SRCAND); }, {}},
    };
    constexpr int passes = 5;
    for (int passe = 0; passe < passes; ++passe) {
        std::vector<std::vector<double>> durees(mesures.size());
        // Round after round, every routine once, so that a busy moment of the
        // machine weighs on all of them alike.
        for (int tour = 0; tour < repetitions; ++tour)
            for (std::size_t i = 0; i < mesures.size(); ++i)
                durees[i].push_back(chronometrer(mesures[i].travail));
        const double memcpyMs = mediane(durees[0]);
        for (std::size_t i = 0; i < mesures.size(); ++i)
            mesures[i].ratios.push_back(i == 0 ? memcpyMs : mediane(durees[i]) / memcpyMs);
    }
    std::printf("memcpy %.3f ms for %dx%dx3 bytes\n", mediane(mesures[0].ratios), w, h);
    for (std::size_t i = 1; i < mesures.size(); ++i) {
        std::printf("%s runs", mesures[i].nom);
        for (const double r : mesures[i].ratios)
            std::printf(" %.2f", r);
        std::printf("\n");
    }
    for (std::size_t i = 1; i < mesures.size(); ++i)
        std::printf("%s ratio %.2f\n", mesures[i].nom, mediane(mesures[i].ratios));
    return 0;
}
