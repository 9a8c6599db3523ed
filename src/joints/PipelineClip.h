#pragma once
// The media framework's side of the clip player. It lives in a thread of its
// own, so that the window never waits on the framework: building the media
// pipeline, changing its state and loading its decoders happen there. The
// window's player sends it requests by queued calls and hears back by queued
// signals.
//
// The video sink lives in a third thread, which does nothing else: the
// framework's renderer hands each frame over through the sink's thread and
// waits for it, up to a third of a second. Were the sink in the thread that
// takes the pipeline down, every stop or change of clip would wait that long.
//
// Each opening carries a number given by the window's player; every notice is
// tagged with the number of the clip it is about, so that the window can leave
// out what concerns a clip it has already closed. Frames are tagged when the
// framework hands them over, and those of a pipeline being replaced are dropped.
//
// The framework's decoder may swallow the error of a demuxer that fails at the
// very moment it is being set up (a truncated file on a busy machine): the
// pipeline then waits for ever, neither loaded nor failed. A clip still loading
// after a few seconds is therefore opened once more, which brings the error.

#include <QImage>
#include <QMediaPlayer>
#include <QObject>
#include <QString>
#include <atomic>

class QThread;
class QTimer;
class QVideoFrame;
class QVideoSink;

class PipelineClip : public QObject
{
    Q_OBJECT
public:
    explicit PipelineClip(QObject *parent = nullptr);
    ~PipelineClip() override;

    // Builds the pipeline and, when a clip is named, opens it without showing
    // it, so that its demuxer and decoder are loaded before the first real clip.
    void Preparer(const QString &fichier);
    // The clip `numero`; no frame of the previous clip is handed over after this.
    void Ouvrir(int numero, const QString &fichier);
    // Plays the open clip from its start (rewound when it has played).
    void Jouer(int numero);
    // Nothing when another clip has been opened since.
    void Fermer(int numero);

signals:
    // May be emitted from a thread of the framework.
    void Image(int numero, const QImage &image);
    void Duree(int numero, qint64 ms);
    void Position(int numero, qint64 ms);
    void Fin(int numero);
    void Erreur(int numero, QMediaPlayer::Error erreur, const QString &texte);

private:
    void creer();
    void image(const QVideoFrame &frame);
    // Replaces the source; frames are dropped until it is in place.
    void changerSource(int numero, const QString &fichier);
    // Reopens the clip once when it is still loading (see above).
    void verifierChargement();

    QMediaPlayer *m_lecteur = nullptr;
    QVideoSink *m_puits = nullptr;
    QThread *m_filPuits = nullptr;
    QObject *m_dansFilPuits = nullptr; // an object of the sink's thread, to run code there
    // The clip whose frames are handed over (0: none); the framework's threads read it.
    std::atomic<int> m_actif{0};
    // The clip of the requests (0: the preparation's, or none).
    int m_numero = 0;
    bool m_lire = false; // the open clip has been asked to play
    bool m_rouvert = false;
    QTimer *m_garde = nullptr;
};
