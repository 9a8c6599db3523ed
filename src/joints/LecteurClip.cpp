#include "joints/LecteurClip.h"

#include "platform/Dialogues.h"

#include <QFileInfo>
#include <QMediaPlayer>
#include <QPainter>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

TPanelVideo::TPanelVideo(QWidget *parent) : QFrame(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPanelVideo::SetColor(const QColor &couleur)
{
    m_couleur = couleur;
    update();
}

void TPanelVideo::MontrerImage(const QImage &image, QSize taille)
{
    m_image = image;
    m_taille = taille;
    update();
}

void TPanelVideo::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_couleur);
    if (!m_image.isNull())
        p.drawImage(QRect(QPoint(0, 0), m_taille.isEmpty() ? m_image.size() : m_taille), m_image);
}

TMediaPlayer::TMediaPlayer(QObject *parent) : QObject(parent) {}

void TMediaPlayer::PreparerEnvironnement()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
}

void TMediaPlayer::creerLecteur()
{
    if (m_lecteur)
        return;
    m_lecteur = new QMediaPlayer(this);
    m_puits = new QVideoSink(this);
    m_lecteur->setVideoSink(m_puits);
    connect(m_puits, &QVideoSink::videoFrameChanged, this, &TMediaPlayer::image);
    connect(m_lecteur, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus etat) {
        if (m_ouvert && etat == QMediaPlayer::EndOfMedia)
            Fin();
    });
    connect(m_lecteur, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString &texte) {
        if (!m_ouvert)
            return;
        const QString nom = FileName;
        Close();
        Dialogues::MontrerErreur(texte.isEmpty() ? QStringLiteral("Impossible de lire le fichier \"%1\".").arg(nom)
                                                 : texte);
    });
}

TMediaPlayer::~TMediaPlayer()
{
    if (!m_lecteur)
        return;
    // No notice may reach a window being destroyed.
    disconnect(m_lecteur, nullptr, this, nullptr);
    m_lecteur->stop();
}

void TMediaPlayer::Open()
{
    Close();
    creerLecteur();
    m_ouvert = true;
    m_aLaFin = false;
    m_departs = 0;
    m_tailleSource = QSize();
    m_lecteur->setSource(QUrl::fromLocalFile(QFileInfo(FileName).absoluteFilePath()));
}

void TMediaPlayer::Play()
{
    if (!m_ouvert)
        return;
    // A clip played from its end starts again from its beginning.
    if (m_aLaFin || m_lecteur->position() > 0)
        m_lecteur->setPosition(0);
    m_aLaFin = false;
    ++m_departs;
    m_lecteur->play();
}

void TMediaPlayer::Close()
{
    if (!m_ouvert)
        return;
    m_ouvert = false;
    m_aLaFin = false;
    m_lecteur->stop();
    m_lecteur->setSource(QUrl());
    m_tailleSource = QSize();
    if (Display)
        Display->MontrerImage(QImage(), QSize());
}

qint64 TMediaPlayer::Position() const
{
    if (!m_lecteur)
        return 0;
    return m_aLaFin ? Length() : m_lecteur->position();
}

qint64 TMediaPlayer::Length() const
{
    return m_lecteur ? m_lecteur->duration() : 0;
}

void TMediaPlayer::Fin()
{
    m_aLaFin = true;
    emit Notify();
}

void TMediaPlayer::image(const QVideoFrame &frame)
{
    if (!m_ouvert || !frame.isValid() || !Display)
        return;
    const QImage image = frame.toImage();
    if (image.isNull())
        return;
    // The clip keeps the size of its first frame (the metadata may not give it).
    if (m_tailleSource.isEmpty())
        m_tailleSource = image.size();
    Display->MontrerImage(image, m_tailleSource);
}
