#pragma once
// The "Loupe" window: a magnifier in a black frame and the choice of its
// magnification. Created hidden at start-up; the colouring window shows and hides it.

#include <QMargins>
#include <QWidget>

class QButtonGroup;
class QFrame;
class QGroupBox;
class TImage;
class TZoom;

class TFormZoom : public QWidget
{
    Q_OBJECT
public:
    explicit TFormZoom(QWidget *owner = nullptr);

    QFrame *Panel = nullptr;
    TImage *Image = nullptr;
    TZoom *Zoom = nullptr;
    QGroupBox *RadioGroup = nullptr;
    QButtonGroup *RadioGroupItems = nullptr;

    // The selected item, 0 … 4, or -1.
    int ItemIndex() const;
    void SetItemIndex(int index);

public slots:
    void FormShow(QObject *Sender);
    void RadioGroupClick(QObject *Sender);

protected:
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void moveEvent(QMoveEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *objet, QEvent *e) override;

private:
    void CreerFiche();
    QMargins cadre() const; // the window manager's frame around the window, or none
    void placerQuandLeCadreEstConnu();

    bool m_placeAPrendre = false; // shown before its frame was known
};

// The ZoomLevel of item `index` of the radio group ("x 2" … "x 10"); -1 for any other.
int ZoomLevelDeChoix(int index);

// The window of the program, alive from the start-up to the end.
extern TFormZoom *FormZoom;
