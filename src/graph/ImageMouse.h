#pragma once

#include "platform/TImage.h"

// A picture control that also tells when the mouse enters and leaves it: the
// graph window names the class under the mouse in its status bar.
class TImageMouse : public TImage
{
    Q_OBJECT
public:
    using TImage::TImage;

signals:
    void OnMouseEnter(QObject *sender);
    void OnMouseLeave(QObject *sender);

protected:
    void MouseEnter() override;
    void MouseLeave() override;

private:
    enum Notification { SourisEntree, SourisSortie };
    void TraiterMessageSouris(Notification notification);
};
