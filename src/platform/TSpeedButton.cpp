#include "platform/TSpeedButton.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

QImage GlypheTransparent(const QImage &glyphe)
{
    if (glyphe.isNull())
        return QImage();
    QImage image = glyphe.convertToFormat(QImage::Format_ARGB32);
    const QRgb cle = image.pixel(0, image.height() - 1) | 0xFF000000u;
    for (int y = 0; y < image.height(); ++y) {
        auto *ligne = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((ligne[x] | 0xFF000000u) == cle)
                ligne[x] = 0;
    }
    return image;
}

TSpeedButton::TSpeedButton(QWidget *parent) : QAbstractButton(parent)
{
    // A speed button never takes the keyboard focus.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    connect(this, &QAbstractButton::clicked, this, &TSpeedButton::cliquer);
}

void TSpeedButton::SetGroupIndex(int groupe)
{
    m_groupe = groupe;
    if (m_groupe == 0)
        m_enfonce = false;
    else if (m_enfonce)
        releverLesAutres();
    update();
}

void TSpeedButton::SetDown(bool enfonce)
{
    if (m_groupe == 0)
        enfonce = false;
    if (enfonce == m_enfonce)
        return;
    if (m_enfonce && !m_tousLeves)
        return; // the group must keep one button down
    m_enfonce = enfonce;
    if (m_enfonce)
        releverLesAutres();
    update();
}

void TSpeedButton::SetGlyph(const QImage &glyphe)
{
    m_glyphe = glyphe;
    preparerDessin();
    updateGeometry();
    update();
}

void TSpeedButton::preparerDessin()
{
    const QImage image = GlypheTransparent(m_glyphe);
    m_dessin = image.isNull() ? QPixmap() : QPixmap::fromImage(image);
    if (!m_dessin.isNull()) {
        QStyleOption option;
        option.initFrom(this);
        m_dessinInactif = style()->generatedIconPixmap(QIcon::Disabled, m_dessin, &option);
    } else {
        m_dessinInactif = QPixmap();
    }
}

void TSpeedButton::cliquer()
{
    if (m_groupe != 0)
        SetDown(!m_enfonce);
    emit Click();
}

void TSpeedButton::releverLesAutres()
{
    QWidget *parent = parentWidget();
    if (!parent || m_groupe == 0)
        return;
    const auto freres = parent->findChildren<TSpeedButton *>(QString(), Qt::FindDirectChildrenOnly);
    for (TSpeedButton *b : freres)
        if (b != this && b->m_groupe == m_groupe && b->m_enfonce) {
            b->m_enfonce = false;
            b->update();
        }
}

QSize TSpeedButton::sizeHint() const
{
    if (m_glyphe.isNull())
        return QSize(23, 22);
    return m_glyphe.size() + QSize(4, 4);
}

void TSpeedButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const bool enfonce = m_enfonce || isDown();
    QStyleOptionButton option;
    option.initFrom(this);
    option.state &= ~QStyle::State_HasFocus;
    if (enfonce)
        option.state |= QStyle::State_Sunken | QStyle::State_On;
    else
        option.state |= QStyle::State_Raised;
    if (m_enfonce) {
        // A button that stays down (the chosen one of its group) is sunk into
        // the panel with a darker face, drawn across its whole frame: its glyph
        // covers most of it, and the style's pressed face alone, a shade darker
        // than the raised one, would hardly tell it from the others.
        const QPalette &pal = palette();
        const int d = width() - 1;
        const int b = height() - 1;
        p.fillRect(rect(), pal.color(QPalette::Dark));
        p.setPen(pal.color(QPalette::Shadow));
        p.drawLine(0, 0, d, 0);
        p.drawLine(0, 0, 0, b);
        p.drawLine(1, 1, d - 1, 1);
        p.drawLine(1, 1, 1, b - 1);
        p.setPen(pal.color(QPalette::Button));
        p.drawLine(1, b, d, b);
        p.drawLine(d, 1, d, b);
    } else {
        style()->drawControl(QStyle::CE_PushButtonBevel, &option, &p, this);
    }
    const QPixmap &dessin = isEnabled() ? m_dessin : m_dessinInactif;
    if (!dessin.isNull()) {
        QPoint coin((width() - dessin.width()) / 2, (height() - dessin.height()) / 2);
        if (enfonce)
            coin += QPoint(1, 1); // the glyph sinks with the button
        p.drawPixmap(coin, dessin);
    }
    if (!text().isEmpty()) {
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        p.drawText(rect().translated(enfonce ? QPoint(1, 1) : QPoint()), Qt::AlignCenter, text());
    }
}

// Repainted as the pointer comes and goes: the style may draw the bevel under
// the pointer in its own way.
void TSpeedButton::enterEvent(QEnterEvent *e)
{
    update();
    QAbstractButton::enterEvent(e);
}

void TSpeedButton::leaveEvent(QEvent *e)
{
    update();
    QAbstractButton::leaveEvent(e);
}

void TSpeedButton::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::StyleChange || e->type() == QEvent::PaletteChange)
        preparerDessin();
    QAbstractButton::changeEvent(e);
}
