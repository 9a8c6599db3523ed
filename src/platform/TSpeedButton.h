#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QPixmap>

// A tool-bar button that can stay pressed. Buttons of one parent that share a
// GroupIndex other than 0 form a group in which at most one is down; clicking
// the one that is down releases it only when AllowAllUp. GroupIndex 0 gives a
// plain push button that never stays down. Only the left mouse button acts.
// The glyph is drawn with the colour of its bottom-left pixel left out.
class TSpeedButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit TSpeedButton(QWidget *parent = nullptr);

    void SetGroupIndex(int groupe);
    void SetAllowAllUp(bool oui) { m_tousLeves = oui; }
    // Setting Down from code updates the group and emits no Click.
    bool Down() const { return m_enfonce; }
    void SetDown(bool enfonce);
    int Tag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }

    const QImage &Glyph() const { return m_glyphe; }
    void SetGlyph(const QImage &glyphe);

    QSize sizeHint() const override;

signals:
    // After a click of the left button: the button has changed state and the
    // group has released the others.
    void Click();

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;
    void changeEvent(QEvent *) override;

private:
    void cliquer();
    void releverLesAutres();
    void preparerDessin();

    int m_groupe = 0;
    bool m_tousLeves = false;
    bool m_enfonce = false;
    int m_tag = 0;
    QImage m_glyphe;
    QPixmap m_dessin;        // the glyph with its transparent colour cut out
    QPixmap m_dessinInactif; // the same, greyed
};

// The glyph as a picture with the colour of its bottom-left pixel transparent.
QImage GlypheTransparent(const QImage &glyphe);
