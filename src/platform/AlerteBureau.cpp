#include "platform/AlerteBureau.h"

#include "platform/Dialogues.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

namespace {

// The alerts on the screen, oldest first, so that a new one goes above them.
QList<TAlerteBureau *> &alertesMontrees()
{
    static QList<TAlerteBureau *> liste;
    return liste;
}

constexpr int margeEcran = 8;   // from the screen's edges
constexpr int ecartAlertes = 6; // between two stacked alerts
// The header's band, and the margins of the texts: a report of four or five
// lines (one of them wrapped) stands inside a 300 × 100 alert.
constexpr int hauteurEntete = 20;
constexpr int margeTexte = 8;    // left and right
constexpr int margeMessage = 4;  // between the band and the message
constexpr int margeBas = 6;      // below the message
constexpr int pixelsPolice = 11; // the notification's font, Tahoma 8 points

} // namespace

TAlerteBureau::TAlerteBureau(QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    // A notification does not take the focus from the window the pupil works in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);

    QFont police(QStringLiteral("Tahoma"));
    police.setPixelSize(pixelsPolice);
    setFont(police);
    m_entete = new QLabel(this);
    m_entete->setTextFormat(Qt::PlainText);
    QFont gras = police;
    gras.setBold(true);
    m_entete->setFont(gras);
    m_entete->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_message = new QLabel(this);
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A press on a text is a press on the alert, which drags it.
    m_entete->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_message->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_fermer = new QToolButton(this);
    m_fermer->setText(QStringLiteral("\u00D7"));
    m_fermer->setAutoRaise(true);
    m_fermer->setFocusPolicy(Qt::NoFocus);
    m_fermer->setToolTip(QStringLiteral("Fermer"));
    connect(m_fermer, &QToolButton::clicked, this, &QWidget::close);

    m_minuterie = new QTimer(this);
    connect(m_minuterie, &QTimer::timeout, this, &TAlerteBureau::pas);
}

TAlerteBureau::~TAlerteBureau()
{
    alertesMontrees().removeAll(this);
}

QPoint TAlerteBureau::Position(const QRect &ecran, const QSize &taille, int occupes)
{
    const int hauteur = taille.height() + ecartAlertes;
    const int place = hauteur > 0 ? qMax(1, (ecran.height() - 2 * margeEcran + ecartAlertes) / hauteur) : 1;
    const int rang = occupes % place;
    const int x = ecran.left() + ecran.width() - margeEcran - taille.width();
    const int y = ecran.top() + ecran.height() - margeEcran - taille.height() - rang * hauteur;
    return {x, y};
}

void TAlerteBureau::Execute()
{
    const int largeur = qMax(1, Location.Width);
    const int hauteur = qMax(1, Location.Height);
    resize(largeur, hauteur);
    m_fermer->setVisible(Options & daoCanClose);
    m_fermer->setGeometry(largeur - 19, 2, hauteurEntete - 4, hauteurEntete - 4);
    m_entete->setGeometry(margeTexte, 1, qMax(0, largeur - margeTexte - 22), hauteurEntete - 2);
    m_entete->setText(HeaderText);
    const int haut = hauteurEntete + margeMessage;
    m_message->setGeometry(margeTexte, haut, qMax(0, largeur - 2 * margeTexte), qMax(0, hauteur - haut - margeBas));
    m_message->setText(Dialogues::TexteAffiche(MessageText));

    QList<TAlerteBureau *> &montrees = alertesMontrees();
    montrees.removeAll(this);
    QScreen *ecran = QGuiApplication::primaryScreen();
    const QRect zone = ecran ? ecran->availableGeometry() : QRect(0, 0, 1024, 768);
    move(Position(zone, size(), int(montrees.size())));
    montrees.append(this);

    opacite(0.0);
    show();
    commencer(Apparition);
}

void TAlerteBureau::opacite(qreal niveau)
{
    m_opacite = niveau;
    // The window system without a screen (the tests') has no see-through windows
    // and says so at every step.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        setWindowOpacity(niveau);
}

void TAlerteBureau::commencer(Phase phase)
{
    m_phase = phase;
    m_pas = 0;
    m_minuterie->stop();
    const int pasFondu = qMax(1, StyleOptions.FadeSteps);
    switch (phase) {
    case Cachee: return;
    case Apparition:
        if (StyleOptions.FadeInDuration <= 0) {
            commencer(Affichage);
            return;
        }
        m_minuterie->start(qMax(1, StyleOptions.FadeInDuration / pasFondu));
        return;
    case Affichage:
        opacite(1.0);
        m_minuterie->start(qMax(0, StyleOptions.DisplayDuration));
        return;
    case Disparition:
        if (StyleOptions.FadeOutDuration <= 0) {
            close();
            return;
        }
        m_minuterie->start(qMax(1, StyleOptions.FadeOutDuration / pasFondu));
        return;
    }
}

void TAlerteBureau::pas()
{
    const int pasFondu = qMax(1, StyleOptions.FadeSteps);
    switch (m_phase) {
    case Cachee: m_minuterie->stop(); return;
    case Apparition:
        ++m_pas;
        opacite(qreal(m_pas) / pasFondu);
        if (m_pas >= pasFondu)
            commencer(Affichage);
        return;
    case Affichage: commencer(Disparition); return;
    case Disparition:
        ++m_pas;
        opacite(1.0 - qreal(m_pas) / pasFondu);
        if (m_pas >= pasFondu)
            close();
        return;
    }
}

void TAlerteBureau::closeEvent(QCloseEvent *event)
{
    m_minuterie->stop();
    m_phase = Cachee;
    m_glisse = false;
    alertesMontrees().removeAll(this);
    QWidget::closeEvent(event);
    emit OnClose(this);
    if (AutoFree)
        deleteLater();
}

bool TAlerteBureau::deplacable(const QPoint &point) const
{
    if (!(Options & daoCanMove))
        return false;
    return (Options & daoCanMoveAnywhere) || point.y() < hauteurEntete;
}

void TAlerteBureau::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && deplacable(event->position().toPoint())) {
        m_glisse = true;
        m_prise = event->globalPosition().toPoint() - pos();
    }
    event->accept();
}

void TAlerteBureau::mouseMoveEvent(QMouseEvent *event)
{
    if (m_glisse && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - m_prise);
    event->accept();
}

void TAlerteBureau::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_glisse = false;
    event->accept();
}

void TAlerteBureau::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    QLinearGradient fond(r.topLeft(), r.bottomLeft());
    fond.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF));
    fond.setColorAt(1.0, QColor(0xDC, 0xE8, 0xF8));
    p.fillRect(r, fond);
    // The header's band and the frame.
    p.fillRect(QRect(1, 1, r.width() - 2, hauteurEntete - 1), QColor(0xC8, 0xDA, 0xF2));
    p.setPen(QColor(0x4A, 0x6E, 0xA8));
    p.drawRect(r.adjusted(0, 0, -1, -1));
}
