#include "commun/demarrage/AnimationSplash.h"

#include <QImageReader>
#include <QMovie>
#include <QPainter>

TAnimation::TAnimation(QWidget *parent) : QWidget(parent) {}

void TAnimation::SetMovie(const QString &chemin)
{
    m_movie = chemin;
    delete m_lecteur;
    m_lecteur = nullptr;
    // Qt picks the decoder from the content, so the ".swf" name does not matter;
    // only a decoder of animations is taken (not a drawing's, which would show
    // the files that an SVG names).
    const QImageReader contenu(chemin);
    const QByteArray format = contenu.supportsAnimation() ? contenu.format() : QByteArray();
    auto *lecteur = new QMovie(chemin, format, this);
    if (format.isEmpty() || !lecteur->isValid()) {
        delete lecteur;
        update();
        return;
    }
    m_lecteur = lecteur;
    connect(m_lecteur, &QMovie::frameChanged, this, qOverload<>(&QWidget::update));
    // The animation loops however many times the file itself asks for.
    connect(m_lecteur, &QMovie::finished, m_lecteur, &QMovie::start);
    m_lecteur->start();
}

bool TAnimation::EnLecture() const
{
    return m_lecteur && m_lecteur->state() == QMovie::Running;
}

QRect TAnimation::RectangleImage() const
{
    if (!m_lecteur)
        return {};
    return RectangleProportionnel(m_lecteur->currentImage().size(), size());
}

void TAnimation::paintEvent(QPaintEvent *)
{
    if (!m_lecteur)
        return;
    const QImage image = m_lecteur->currentImage();
    if (image.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(RectangleProportionnel(image.size(), size()), image);
}

QRect RectangleProportionnel(const QSize &image, const QSize &zone)
{
    if (image.isEmpty() || zone.isEmpty())
        return {};
    const QSize taille = image.scaled(zone, Qt::KeepAspectRatio);
    return QRect(QPoint((zone.width() - taille.width()) / 2, (zone.height() - taille.height()) / 2), taille);
}
