// The window description of the splash window.
#include "commun/demarrage/Splash.h"

#include "commun/demarrage/AnimationSplash.h"

void TFormSplash::CreerFiche()
{
    setObjectName(QStringLiteral("FormSplash"));
    // Never visible: the window has no caption bar.
    setWindowTitle(QStringLiteral("Fenêtre d'ouverture"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(772, 215);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);

    ShockwaveFlash = new TAnimation(this);
    ShockwaveFlash->setObjectName(QStringLiteral("ShockwaveFlash"));
    ShockwaveFlash->setGeometry(0, 0, 772, 215);

    Timer = new TTimerSplash(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(1000);
    Timer->Tag = 1;
    connect(Timer, &QTimer::timeout, this, [this] { TimerTimer(Timer); });
}
