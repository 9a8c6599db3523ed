#include "platform/TSpinEdit.h"

#include "platform/Nombres.h"

#include <QLineEdit>
#include <algorithm>
#include <limits>

TSpinEdit::TSpinEdit(QWidget *parent) : QSpinBox(parent)
{
    // Qt's own bounds would refuse the keystrokes beyond ours: they are kept wide
    // and ours applied when stepping and when the focus leaves.
    setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    setValue(0);
    // Typing reaches the edit's own signal; a value set or stepped comes through
    // the spin box's (the edit is then changed with its signals blocked).
    connect(lineEdit(), &QLineEdit::textChanged, this, &TSpinEdit::signaler);
    connect(this, &QSpinBox::textChanged, this, &TSpinEdit::signaler);
}

void TSpinEdit::signaler()
{
    const QString texte = lineEdit()->text();
    if (texte == m_texteSignale)
        return;
    m_texteSignale = texte;
    emit Change();
}

int TSpinEdit::borne(int valeur) const
{
    return std::clamp(valeur, m_min, std::max(m_min, m_max));
}

int TSpinEdit::Value() const
{
    return StrToIntDef(lineEdit()->text().trimmed(), m_min);
}

void TSpinEdit::SetValue(int valeur)
{
    setValue(borne(valeur));
    // setValue leaves an equal value's text alone; an edited text is replaced.
    if (lineEdit()->text() != textFromValue(value()))
        lineEdit()->setText(textFromValue(value()));
}

void TSpinEdit::SetMinValue(int valeur)
{
    m_min = valeur;
}

void TSpinEdit::SetMaxValue(int valeur)
{
    m_max = valeur;
}

void TSpinEdit::stepBy(int pas)
{
    const qint64 voulu = qint64(Value()) + pas;
    SetValue(int(std::clamp<qint64>(voulu, m_min, std::max(m_min, m_max))));
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const
{
    const int v = Value();
    StepEnabled possibles = StepNone;
    if (v < m_max)
        possibles |= StepUpEnabled;
    if (v > m_min)
        possibles |= StepDownEnabled;
    return possibles;
}

void TSpinEdit::focusOutEvent(QFocusEvent *evenement)
{
    // Read before Qt's own handling, which puts back the last value it took; the
    // text then shows the value in effect (an empty text shows MinValue).
    const int v = Value();
    QSpinBox::focusOutEvent(evenement);
    SetValue(v);
}
