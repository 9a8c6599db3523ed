#pragma once

#include <QSpinBox>

// The spin edit: an edit for an integer with two arrows. Unlike a plain Qt spin
// box, the pupil may type any integer: Value() is the text read as an integer
// (MinValue when it reads as none, the empty text included) and Change comes at
// each keystroke, so that a number beyond the bounds takes effect while it is
// typed. The arrows stay within MinValue … MaxValue, and when the edit loses the
// focus a value beyond them is brought back to the nearest bound.
class TSpinEdit : public QSpinBox
{
    Q_OBJECT
public:
    explicit TSpinEdit(QWidget *parent = nullptr);

    int Value() const;
    void SetValue(int valeur);
    int MinValue() const { return m_min; }
    int MaxValue() const { return m_max; }
    void SetMinValue(int valeur);
    void SetMaxValue(int valeur);

    void stepBy(int pas) override;

signals:
    // The text changed (typed, stepped or set); once for each new text.
    void Change();

protected:
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent *evenement) override;

private:
    int borne(int valeur) const;
    void signaler();

    int m_min = 0;
    int m_max = 100;
    QString m_texteSignale;
};
