#include "platform/TPanel.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

TPanel::TPanel(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    // Its own colour, not the role the window's client area hands down.
    setBackgroundRole(QPalette::Window);
    m_legende = new QLabel(this);
    m_legende->setAlignment(Qt::AlignCenter);
    m_legende->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(m_legende);
}

QString TPanel::Caption() const
{
    return m_legende->text();
}
void TPanel::SetCaption(const QString &texte)
{
    m_legende->setText(texte);
}

void TPanel::SetColor(const QColor &couleur)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, couleur);
    setPalette(p);
}

void TPanel::SetFontColor(const QColor &couleur)
{
    QPalette p = m_legende->palette();
    p.setColor(QPalette::WindowText, couleur);
    m_legende->setPalette(p);
}

QColor TPanel::FontColor() const
{
    return m_legende->palette().color(QPalette::WindowText);
}

void TPanel::mouseReleaseEvent(QMouseEvent *event)
{
    QFrame::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}
