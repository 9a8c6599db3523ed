#pragma once
// The media player of Jointara's window: it opens a clip file, draws its frames
// into a panel at the clip's own size from the panel's top-left corner (never
// stretched), plays it from its start, tells when it has reached its end, and
// closes. Frames come from a video sink and are painted by the panel itself.
// The media framework works in a thread of its own (PipelineClip): opening,
// playing and closing return at once, and the player's state seen here (open,
// at its end, its size) is the window's, never waiting on the framework.

#include <QFrame>
#include <QImage>
#include <QObject>
#include <QSize>

class PipelineClip;
class QThread;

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

    // Builds the media pipeline ahead and loads the decoders of `clip` (a clip
    // like those to come), so that the first clip chosen starts at once.
    void Preparer(const QString &clip);

    // Opens FileName into Display; a clip that cannot be read is reported through
    // the dialog service, in a sentence naming it, when the media framework finds out.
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
    // The framework's notices about the clip `numero`; those of a closed clip are left out.
    void image(int numero, const QImage &image);
    void erreur(int numero, int erreur, const QString &texte);
    bool courant(int numero) const { return m_ouvert && numero == m_numero; }
    // The thread and its pipeline start with the first need, not with the window.
    void demarrer();

    QThread *m_fil = nullptr;
    PipelineClip *m_pipeline = nullptr;
    // The number of the clip open or last opened (each opening takes the next).
    int m_numero = 0;
    bool m_ouvert = false;
    bool m_aLaFin = false;
    int m_departs = 0;
    qint64 m_duree = 0;
    qint64 m_position = 0;
    QSize m_tailleSource;
};
