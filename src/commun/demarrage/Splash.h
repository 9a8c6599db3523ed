#pragma once
// The splash window both programs show while they start: the animation
// "breath.swf" of the program folder, closed by itself on the fifth tick of its
// one-second timer.

#include <QDialog>
#include <QTimer>

class TAnimation;

// A timer carrying the countdown in its Tag, as the window description has it.
class TTimerSplash : public QTimer
{
    Q_OBJECT
public:
    using QTimer::QTimer;
    int Tag = 1;
};

class TFormSplash : public QDialog
{
    Q_OBJECT
public:
    // `dossierProgramme` ends with its separator; the start-up gives the folder of
    // the running executable.
    explicit TFormSplash(QWidget *owner = nullptr, const QString &dossierProgramme = QString());

    TAnimation *ShockwaveFlash = nullptr;
    TTimerSplash *Timer = nullptr;

public slots:
    void FormCreate(QObject *Sender);
    void TimerTimer(QObject *Sender);

protected:
    // The window closes itself only: Escape does not cut the start-up short.
    void keyPressEvent(QKeyEvent *e) override;

private:
    void CreerFiche();
    QString m_dossierProgramme;
};

// The window of the start-up, alive only while it shows.
extern TFormSplash *FormSplash;
