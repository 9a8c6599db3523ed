#pragma once

#include "platform/Dialogues.h"

#include <QPushButton>

enum TBitBtnKind { bkCustom, bkOK, bkCancel };

// A push button with a stock glyph. Giving it a kind sets the glyph (a green
// tick for OK, a red cross for Cancel), the kind's caption ("OK", "Annuler")
// and its modal result; a caller may clear both afterwards. A click on a
// button with a modal result ends the dialog that holds it with that result.
class TBitBtn : public QPushButton
{
    Q_OBJECT
public:
    explicit TBitBtn(QWidget *parent = nullptr);
    TBitBtn(TBitBtnKind kind, QWidget *parent = nullptr);
    TBitBtn(TBitBtnKind kind, const QString &legende, QWidget *parent = nullptr);

    TBitBtnKind Kind() const { return m_kind; }
    void SetKind(TBitBtnKind kind);
    TModalResult ModalResult() const { return m_resultat; }
    void SetModalResult(TModalResult resultat) { m_resultat = resultat; }
    QString Caption() const { return text(); }
    void SetCaption(const QString &legende) { setText(legende); }
    int Tag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }

    // The stock glyphs, drawn here.
    static QPixmap GlypheOK();
    static QPixmap GlypheAnnuler();

signals:
    void Click();

private:
    void cliquer();

    TBitBtnKind m_kind = bkCustom;
    TModalResult m_resultat = mrNone;
    int m_tag = 0;
};
