#include "joints/PipelineClip.h"

#include <QFileInfo>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

PipelineClip::PipelineClip(QObject *parent) : QObject(parent) {}

PipelineClip::~PipelineClip()
{
    m_actif = 0;
    if (!m_lecteur)
        return;
    disconnect(m_lecteur, nullptr, this, nullptr);
    // The player before its sink, each in its own thread.
    delete m_lecteur;
    QMetaObject::invokeMethod(
        m_dansFilPuits,
        [this] {
            delete m_puits;
            delete m_dansFilPuits;
        },
        Qt::BlockingQueuedConnection);
    m_filPuits->quit();
    m_filPuits->wait();
    delete m_filPuits;
}

void PipelineClip::creer()
{
    if (m_lecteur)
        return;
    m_filPuits = new QThread;
    m_filPuits->setObjectName(QStringLiteral("Images des clips"));
    m_dansFilPuits = new QObject;
    m_dansFilPuits->moveToThread(m_filPuits);
    m_filPuits->start();
    // Made in its thread, so that the framework's renderer belongs to it.
    QMetaObject::invokeMethod(
        m_dansFilPuits, [this] { m_puits = new QVideoSink; }, Qt::BlockingQueuedConnection);
    m_lecteur = new QMediaPlayer;
    m_garde = new QTimer(this);
    m_garde->setSingleShot(true);
    m_garde->setInterval(4000);
    connect(m_garde, &QTimer::timeout, this, &PipelineClip::verifierChargement);
    m_lecteur->setVideoSink(m_puits);
    // Taken where the framework hands the frame over: the tag must be that of
    // the pipeline that made it, not of the request being served meanwhile.
    connect(m_puits, &QVideoSink::videoFrameChanged, this, &PipelineClip::image, Qt::DirectConnection);
    connect(m_lecteur, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus etat) {
        if (m_numero != 0 && etat == QMediaPlayer::EndOfMedia)
            emit Fin(m_numero);
    });
    connect(m_lecteur, &QMediaPlayer::durationChanged, this, [this](qint64 ms) {
        if (m_numero != 0)
            emit Duree(m_numero, ms);
    });
    connect(m_lecteur, &QMediaPlayer::positionChanged, this, [this](qint64 ms) {
        if (m_numero != 0)
            emit Position(m_numero, ms);
    });
    connect(m_lecteur, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error erreur, const QString &texte) {
        if (m_numero != 0)
            emit Erreur(m_numero, erreur, texte);
    });
}

void PipelineClip::changerSource(int numero, const QString &fichier)
{
    creer();
    m_actif = 0;
    m_numero = numero;
    // The old pipeline is taken down first, so that none of its frames comes after.
    m_lecteur->setSource(QUrl());
    m_actif = numero;
    m_lire = false;
    m_garde->stop();
    if (fichier.isEmpty())
        return;
    m_lecteur->setSource(QUrl::fromLocalFile(QFileInfo(fichier).absoluteFilePath()));
    if (numero != 0)
        m_garde->start();
}

void PipelineClip::verifierChargement()
{
    if (m_numero == 0 || m_rouvert || m_lecteur->mediaStatus() != QMediaPlayer::LoadingMedia)
        return;
    m_rouvert = true;
    const bool lire = m_lire;
    changerSource(m_numero, m_lecteur->source().toLocalFile());
    if (lire)
        Jouer(m_numero);
}

void PipelineClip::Preparer(const QString &fichier)
{
    creer();
    if (!fichier.isEmpty() && m_numero == 0)
        changerSource(0, fichier);
}

void PipelineClip::Ouvrir(int numero, const QString &fichier)
{
    m_rouvert = false;
    changerSource(numero, fichier);
}

void PipelineClip::Jouer(int numero)
{
    if (numero != m_numero || !m_lecteur)
        return;
    // A clip played from its end starts again from its beginning.
    if (m_lecteur->mediaStatus() == QMediaPlayer::EndOfMedia || m_lecteur->position() > 0)
        m_lecteur->setPosition(0);
    m_lire = true;
    m_lecteur->play();
}

void PipelineClip::Fermer(int numero)
{
    if (numero != m_numero || !m_lecteur)
        return;
    // Without a stop first: stopping waits on the pipeline, taking it down does not.
    changerSource(0, QString());
}

void PipelineClip::image(const QVideoFrame &frame)
{
    const int numero = m_actif;
    if (numero == 0 || !frame.isValid())
        return;
    const QImage image = frame.toImage();
    if (!image.isNull())
        emit Image(numero, image);
}
