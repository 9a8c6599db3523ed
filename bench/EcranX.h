#pragma once
// What the pupil sees, for the benchmarks that run on an X display: the pixels
// that the X server holds for a part of a widget (read back from the screen,
// not from the widget's own drawing), and a wait that looks at them every few
// milliseconds while the events run.

#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <functional>

// What the X server shows in this part of a widget (coordinates of the widget).
inline QImage AEcran(const QWidget *w, const QRect &zone)
{
    const QPoint coin = w->mapToGlobal(zone.topLeft());
    return w->screen()
        ->grabWindow(0, coin.x(), coin.y(), zone.width(), zone.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

inline bool ToutBlanc(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *ligne = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((ligne[x] & 0xffffff) != 0xffffff)
                return false;
    }
    return true;
}

// Looks at `atteint` every few milliseconds from now while the events run (also
// inside a modal window's loop that starts meanwhile); `fin(ms)` is called once,
// with the milliseconds since `debut` when `atteint` held, or -1 after
// `limiteMs`. The timer belongs to `contexte`.
inline void Guetter(QObject *contexte, const QElapsedTimer &debut, std::function<bool()> atteint,
                    std::function<void(qint64)> fin, qint64 limiteMs = 60000)
{
    auto *regard = new QTimer(contexte);
    regard->setTimerType(Qt::PreciseTimer);
    QObject::connect(regard, &QTimer::timeout, contexte,
                     [regard, &debut, atteint = std::move(atteint), fin = std::move(fin), limiteMs] {
                         qint64 duree = 0;
                         if (atteint())
                             duree = debut.elapsed();
                         else if (debut.elapsed() > limiteMs)
                             duree = -1;
                         else
                             return;
                         regard->stop();
                         regard->deleteLater();
                         fin(duree);
                     });
    regard->start(5);
}

// Milliseconds from `debut` until `atteint` holds, -1 after `limiteMs`.
inline qint64 Attendre(const QElapsedTimer &debut, std::function<bool()> atteint, qint64 limiteMs = 20000)
{
    QEventLoop boucle;
    qint64 duree = -1;
    Guetter(
        &boucle, debut, std::move(atteint),
        [&](qint64 d) {
            duree = d;
            boucle.quit();
        },
        limiteMs);
    boucle.exec();
    return duree;
}
