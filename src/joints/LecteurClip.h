#pragma once
// The media player of Jointara's window: it opens a clip file, draws its frames
// into a panel at the clip's own size from the panel's top-left corner (never
// stretched), plays it from its start, tells when it has reached its end, and
// closes. Frames come from a video sink and are painted by the panel itself.

#include <QFrame>
#include <QImage>
#include <QObject>
#include <QSize>

class QMediaPlayer;
class QVideoFrame;
class QVideoSink;

// The panel a clip is shown in: its colour, and over it the clip's last frame.
class TPanelVideo : public QFrame
{
    Q_OBJECT
public:
    explicit TPanelVideo(QWidget *parent = nullptr);

    void SetColor(const QColor &couleur);
    QColor Color() const { return m_couleur; }

    // The frame drawn at `taille` from the top-left corner; a null picture wipes it.
    void MontrerImage(const QImage &image, QSize taille);
    const QImage &Image() const { return m_image; }
    QSize TailleImage() const { return m_taille; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_couleur = Qt::white;
    QImage m_image;
    QSize m_taille;
};

class TMediaPlayer : public QObject
{
    Q_OBJECT
public:
    explicit TMediaPlayer(QObject *parent = nullptr);
    ~TMediaPlayer() override;

    // Before the application object: the frames are taken in memory and painted by
    // the panel, so the X platform is asked for no OpenGL, whose path through the
    // media framework stalls after the first frame on a display without it (Xvfb).
    // A value already set in the environment is kept.
    static void PreparerEnvironnement();

    QString FileName;
    TPanelVideo *Display = nullptr;

    // Opens FileName into Display; a clip that cannot be read is reported through
    // the dialog service when the media framework finds out.
    void Open();
    // From the start.
    void Play();
    // Nothing happens when no clip is open.
    void Close();

    bool Ouvert() const { return m_ouvert; }
    // In milliseconds; at the end of the clip the position equals the length.
    qint64 Position() const;
    qint64 Length() const;
    // The clip's own size: that of its first frame (empty before it arrives).
    QSize TailleSource() const { return m_tailleSource; }

    // How many times the open clip was started (from its start), for the tests.
    int Departs() const { return m_departs; }

    // The clip has reached its end: the position is the length, then Notify.
    void Fin();

signals:
    // The end of the clip (the only notice this player gives).
    void Notify();

private:
    void image(const QVideoFrame &frame);
    // The media framework starts at the first clip, not with the window.
    void creerLecteur();

    QMediaPlayer *m_lecteur = nullptr;
    QVideoSink *m_puits = nullptr;
    bool m_ouvert = false;
    bool m_aLaFin = false;
    int m_departs = 0;
    QSize m_tailleSource;
};
