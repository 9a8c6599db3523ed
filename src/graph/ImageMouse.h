#pragma once

#include "platform/TImage.h"

// A picture control that also tells when the mouse enters and leaves it: the
// graph window names the class under the mouse in its status bar.
//
// The leave is told however the pointer went: Qt loses track of the widget
// under the pointer while a menu or a modal box lies over it, and then sends
// the picture no leave of its own. While the pointer is taken to be on the
// picture, any pointer event elsewhere (another widget entered, a move outside
// the picture, the pointer leaving its window) tells the leave instead.
class TImageMouse : public TImage
{
    Q_OBJECT
public:
    using TImage::TImage;
    ~TImageMouse() override;

signals:
    void OnMouseEnter(QObject *sender);
    void OnMouseLeave(QObject *sender);

protected:
    void MouseEnter() override;
    void MouseLeave() override;
    bool eventFilter(QObject *objet, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    enum Notification { SourisEntree, SourisSortie };
    void TraiterMessageSouris(Notification notification);
    bool SousLePointeur(const QPointF &global) const;

    bool m_dedans = false;
};
