#pragma once

#include "platform/TCanvas.h"

#include <QImage>
#include <QWidget>
#include <functional>

// The picture control: shows a 24-bit picture and reports the mouse in its own
// pixel coordinates.
// - AutoSize: the control takes the size of its picture.
// - Transparent: the pixels of the colour of the picture's bottom-left pixel are not
//   drawn, so what lies behind the control shows through.
// - Stretch: the picture fills the control; Proportional keeps its proportions (and
//   shrinks a picture larger than the control even without Stretch); Center centres it.
// - Canvas(): drawing into the picture; a control without picture first gets a white
//   bitmap of its own size. The canvas' CopyMode (SRCCOPY or SRCAND) applies when a
//   picture is drawn onto it.
class TImage : public QWidget
{
    Q_OBJECT
public:
    explicit TImage(QWidget *parent = nullptr);

    const QImage &Picture() const { return m_picture; }
    // Any picture is turned into 24 bits; a null picture empties the control.
    void SetPicture(const QImage &picture);
    // Changes the picture in place, without copying it (the routines of the picture
    // helpers work so); the control then follows the new picture as after SetPicture.
    void ModifierPicture(const std::function<void(QImage &)> &modification);

    void SetAutoSize(bool oui);
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool oui);
    void SetStretch(bool oui);
    void SetCenter(bool oui);
    void SetProportional(bool oui);

    TCanvas &Canvas();

    int Tag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }

    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetLeft(int left) { move(left, y()); }
    void SetTop(int top) { move(x(), top); }
    void SetBounds(int left, int top, int w, int h) { setGeometry(left, top, w, h); }

    // The mouse buttons held at the mouse event being reported (during MouseMove:
    // those held while the mouse moved).
    Qt::MouseButtons BoutonsTenus() const { return m_boutons; }

    // Where the picture is drawn inside the control.
    QRect DestRect() const;

signals:
    void MouseDown(Qt::MouseButton bouton, Qt::KeyboardModifiers shift, int X, int Y);
    void MouseMove(Qt::KeyboardModifiers shift, int X, int Y);
    void MouseUp(Qt::MouseButton bouton, Qt::KeyboardModifiers shift, int X, int Y);
    // A left press and release inside the control; comes before that release's MouseUp.
    void Click();

protected:
    // The mouse has entered / left the control; nothing here, for derived controls.
    virtual void MouseEnter() {}
    virtual void MouseLeave() {}

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void pictureChanged();
    const QImage &shown() const;

    QImage m_picture;
    TCanvas m_canvas;
    // The picture as the screen takes it (32 bits, and with see-through pixels when
    // Transparent), made once after each change rather than at every paint.
    mutable QImage m_affichage;
    mutable bool m_affichageAJour = false;
    bool m_autoSize = false;
    bool m_transparent = false;
    bool m_stretch = false;
    bool m_center = false;
    bool m_proportional = false;
    bool m_clicArme = false;
    int m_tag = 0;
    Qt::MouseButtons m_boutons;
};
