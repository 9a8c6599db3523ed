#include "platform/TBitBtn.h"

#include <QDialog>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int tailleGlyphe = 18;

QPixmap toile()
{
    QPixmap pixmap(tailleGlyphe, tailleGlyphe);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

QPixmap TBitBtn::GlypheOK()
{
    QPixmap pixmap = toile();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath coche;
    coche.moveTo(2.5, 9.5);
    coche.lineTo(7, 14);
    coche.lineTo(15.5, 3.5);
    p.setPen(QPen(QColor(0, 128, 0), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(coche);
    p.setPen(QPen(QColor(0, 200, 0), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(coche);
    return pixmap;
}

QPixmap TBitBtn::GlypheAnnuler()
{
    QPixmap pixmap = toile();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath croix;
    croix.moveTo(4, 4);
    croix.lineTo(14, 14);
    croix.moveTo(14, 4);
    croix.lineTo(4, 14);
    p.setPen(QPen(QColor(160, 0, 0), 3.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(croix);
    p.setPen(QPen(QColor(230, 30, 30), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(croix);
    return pixmap;
}

TBitBtn::TBitBtn(QWidget *parent) : QPushButton(parent)
{
    connect(this, &QPushButton::clicked, this, &TBitBtn::cliquer);
}

TBitBtn::TBitBtn(TBitBtnKind kind, QWidget *parent) : TBitBtn(parent)
{
    SetKind(kind);
}

TBitBtn::TBitBtn(TBitBtnKind kind, const QString &legende, QWidget *parent) : TBitBtn(kind, parent)
{
    setText(legende);
}

void TBitBtn::SetKind(TBitBtnKind kind)
{
    m_kind = kind;
    switch (kind) {
    case bkOK:
        setIcon(GlypheOK());
        setText(QStringLiteral("OK"));
        m_resultat = mrOK;
        setDefault(true);
        break;
    case bkCancel:
        setIcon(GlypheAnnuler());
        setText(QStringLiteral("Annuler"));
        m_resultat = mrCancel;
        setDefault(false);
        break;
    case bkCustom: break;
    }
    setIconSize(QSize(tailleGlyphe, tailleGlyphe));
}

void TBitBtn::cliquer()
{
    emit Click();
    if (m_resultat == mrNone)
        return;
    if (auto *dialogue = qobject_cast<QDialog *>(window()))
        dialogue->done(m_resultat);
}
