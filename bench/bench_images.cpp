// Times the picture helpers on a 1600 × 1200 24-bit picture against memcpy of the
// same bytes in the same run, and prints for each one "NAME ratio R": its median
// time over memcpy's median time.
#include "FPti.h"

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

double medianeMs(int repetitions, const std::function<void()> &travail)
{
    std::vector<double> durees;
    for (int i = 0; i < repetitions; ++i) {
        const auto debut = std::chrono::steady_clock::now();
        travail();
        const auto fin = std::chrono::steady_clock::now();
        durees.push_back(std::chrono::duration<double, std::milli>(fin - debut).count());
    }
    std::sort(durees.begin(), durees.end());
    return durees[durees.size() / 2];
}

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
    const double memcpyMs = medianeMs(repetitions, [&] {
        std::memcpy(b.data(), a.data(), octets);
        a[octets / 2] = b[octets / 3]; // keeps the copy from being left out
    });

    QImage cible = source;
    cible.detach();
    const double recolorer = medianeMs(repetitions, [&] {
        CopierColorBmpToColorImage(source, cible, 0x00ADADFF, 0x000000FF);
    });
    QImage tournee;
    const double rotation = medianeMs(repetitions, [&] {
        RotationBmpToImage(source, tournee, clWhite, 30.0);
    });
    QImage fondu = source;
    fondu.detach();
    const double transparence = medianeMs(repetitions, [&] { TransparenceImage(fondu, -50); });
    QImage dessous = source;
    dessous.detach();
    const double et = medianeMs(repetitions, [&] { CopierImageMode(source, dessous, SRCAND); });

    std::printf("memcpy %.3f ms for %dx%dx3 bytes\n", memcpyMs, w, h);
    std::printf("CopierColorBmpToColorImage ratio %.2f\n", recolorer / memcpyMs);
    std::printf("RotationBmpToImage ratio %.2f\n", rotation / memcpyMs);
    std::printf("TransparenceImage ratio %.2f\n", transparence / memcpyMs);
    std::printf("CopierImageMode(SRCAND) ratio %.2f\n", et / memcpyMs);
    return 0;
}
