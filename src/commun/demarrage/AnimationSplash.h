#pragma once
// The animation control of the splash window: it plays whatever animation Qt can
// read (GIF, animated WebP…) whatever the file is called, fills its area with the
// whole picture at its own proportions, and loops until it is destroyed. A file that
// is missing or holds no animation Qt can play shows nothing and says nothing.

#include <QWidget>

class QMovie;

class TAnimation : public QWidget
{
    Q_OBJECT
public:
    explicit TAnimation(QWidget *parent = nullptr);

    // The file to play; playing starts at once.
    void SetMovie(const QString &chemin);
    const QString &Movie() const { return m_movie; }

    // True while a readable animation is playing.
    bool EnLecture() const;
    // The rectangle the current frame is drawn into (empty when nothing plays).
    QRect RectangleImage() const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString m_movie;
    QMovie *m_lecteur = nullptr;
};

// Where a frame of size `image` goes in an area of size `zone`: as large as it fits
// with its proportions kept, centred.
QRect RectangleProportionnel(const QSize &image, const QSize &zone);
