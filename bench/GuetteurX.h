#pragma once
// Watches a part of the X screen from a thread of its own, on a connection of
// its own to the server: reading back a whole window's pixels takes some ten
// milliseconds, which, done every few milliseconds on the GUI thread, would
// hold back the very painting being timed.

#include <QElapsedTimer>
#include <QImage>
#include <QRect>

#include <xcb/xcb.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>

class GuetteurX
{
public:
    using Test = std::function<bool(const QImage &)>;

    // Times are counted from `debut`, which must outlive the watcher.
    explicit GuetteurX(const QElapsedTimer &debut) : m_debut(debut), m_fil([this] { Boucle(); }) {}
    ~GuetteurX()
    {
        m_fin = true;
        m_fil.join();
    }
    GuetteurX(const GuetteurX &) = delete;
    GuetteurX &operator=(const GuetteurX &) = delete;

    // From the GUI thread: what to look at from now on, the screen's zone
    // (global coordinates) and the test that its picture must pass.
    void Regarder(const QRect &zone, Test test)
    {
        const std::lock_guard<std::mutex> garde(m_verrou);
        m_zone = zone;
        m_test = std::move(test);
    }

    // Milliseconds from `debut` to the first picture that passed its test, -1
    // until then (or when the server cannot be reached).
    qint64 Atteint() const { return m_atteint; }

private:
    void Boucle()
    {
        xcb_connection_t *c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c)) {
            xcb_disconnect(c);
            return;
        }
        const xcb_screen_t *ecran = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        const QRect racine(0, 0, ecran->width_in_pixels, ecran->height_in_pixels);
        while (!m_fin && m_atteint < 0) {
            QRect zone;
            Test test;
            {
                const std::lock_guard<std::mutex> garde(m_verrou);
                zone = m_zone & racine;
                test = m_test;
            }
            if (!zone.isEmpty() && test) {
                const qint64 instant = m_debut.elapsed();
                const QImage image = Lire(c, ecran->root, zone);
                if (!image.isNull() && test(image))
                    m_atteint = instant;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        xcb_disconnect(c);
    }

    // The screen's pixels in `zone`, on a display of 24 or 32 bits.
    static QImage Lire(xcb_connection_t *c, xcb_window_t racine, const QRect &zone)
    {
        xcb_get_image_reply_t *r = xcb_get_image_reply(
            c,
            xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, racine, int16_t(zone.x()), int16_t(zone.y()),
                          uint16_t(zone.width()), uint16_t(zone.height()), ~0u),
            nullptr);
        QImage image;
        if (r && r->depth >= 24 && xcb_get_image_data_length(r) >= zone.width() * zone.height() * 4)
            image = QImage(xcb_get_image_data(r), zone.width(), zone.height(), zone.width() * 4, QImage::Format_RGB32)
                        .copy();
        std::free(r);
        return image;
    }

    const QElapsedTimer &m_debut;
    std::mutex m_verrou;
    QRect m_zone;
    Test m_test;
    std::atomic<bool> m_fin{false};
    std::atomic<qint64> m_atteint{-1};
    std::thread m_fil; // last: starts once the rest is made
};
