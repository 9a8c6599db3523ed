#include "joints/LecteurClip.h"

#include "joints/ErreurClip.h"
#include "joints/PipelineClip.h"
#include "platform/Dialogues.h"

#include <QPainter>
#include <QThread>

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

void TMediaPlayer::demarrer()
{
    if (m_fil)
        return;
    m_fil = new QThread(this);
    m_fil->setObjectName(QStringLiteral("Clips"));
    m_pipeline = new PipelineClip;
    m_pipeline->moveToThread(m_fil);
    connect(m_fil, &QThread::finished, m_pipeline, &QObject::deleteLater);
    // Queued: the notices come from the pipeline's thread or the framework's.
    connect(m_pipeline, &PipelineClip::Image, this, &TMediaPlayer::image, Qt::QueuedConnection);
    // A time of the current clip is kept; one of a clip already closed is not.
    const auto retenir = [this](qint64 TMediaPlayer::*temps) {
        return [this, temps](int numero, qint64 ms) {
            if (courant(numero))
                this->*temps = ms;
        };
    };
    connect(m_pipeline, &PipelineClip::Duree, this, retenir(&TMediaPlayer::m_duree), Qt::QueuedConnection);
    connect(m_pipeline, &PipelineClip::Position, this, retenir(&TMediaPlayer::m_position), Qt::QueuedConnection);
    connect(
        m_pipeline, &PipelineClip::Fin, this,
        [this](int numero) {
            if (courant(numero))
                Fin();
        },
        Qt::QueuedConnection);
    connect(
        m_pipeline, &PipelineClip::Erreur, this,
        [this](int numero, QMediaPlayer::Error e, const QString &texte) { erreur(numero, int(e), texte); },
        Qt::QueuedConnection);
    m_fil->start();
}

TMediaPlayer::~TMediaPlayer()
{
    if (!m_fil)
        return;
    // No notice may reach a window being destroyed; the pipeline goes with its thread.
    disconnect(m_pipeline, nullptr, this, nullptr);
    m_fil->quit();
    m_fil->wait();
}

void TMediaPlayer::Preparer(const QString &clip)
{
    demarrer();
    QMetaObject::invokeMethod(m_pipeline, [p = m_pipeline, clip] { p->Preparer(clip); });
}

void TMediaPlayer::Open()
{
    Close();
    demarrer();
    m_ouvert = true;
    m_aLaFin = false;
    m_departs = 0;
    m_duree = 0;
    m_position = 0;
    m_tailleSource = QSize();
    const int numero = ++m_numero;
    QMetaObject::invokeMethod(m_pipeline, [p = m_pipeline, numero, f = FileName] { p->Ouvrir(numero, f); });
}

void TMediaPlayer::Play()
{
    if (!m_ouvert)
        return;
    m_aLaFin = false;
    m_position = 0;
    ++m_departs;
    QMetaObject::invokeMethod(m_pipeline, [p = m_pipeline, numero = m_numero] { p->Jouer(numero); });
}

void TMediaPlayer::Close()
{
    if (!m_ouvert)
        return;
    m_ouvert = false;
    m_aLaFin = false;
    m_tailleSource = QSize();
    // The pipeline is taken down in its thread; its late notices are left out.
    QMetaObject::invokeMethod(m_pipeline, [p = m_pipeline, numero = m_numero] { p->Fermer(numero); });
    if (Display)
        Display->MontrerImage(QImage(), QSize());
}

qint64 TMediaPlayer::Position() const
{
    return m_aLaFin ? Length() : m_position;
}

qint64 TMediaPlayer::Length() const
{
    return m_duree;
}

void TMediaPlayer::Fin()
{
    m_aLaFin = true;
    emit Notify();
}

void TMediaPlayer::erreur(int numero, int erreur, const QString &texte)
{
    if (!courant(numero))
        return;
    const QString nom = FileName;
    // The framework's own words, in English, are for the log.
    qWarning("Jointara: the clip \"%s\" cannot be played: %s", qUtf8Printable(nom), qUtf8Printable(texte));
    Close();
    Dialogues::MontrerErreur(TexteErreurClip(QMediaPlayer::Error(erreur), nom));
}

void TMediaPlayer::image(int numero, const QImage &image)
{
    if (!courant(numero) || !Display)
        return;
    // The clip keeps the size of its first frame (the metadata may not give it).
    if (m_tailleSource.isEmpty())
        m_tailleSource = image.size();
    Display->MontrerImage(image, m_tailleSource);
}
