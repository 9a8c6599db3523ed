#pragma once
// The desktop alert: a small notification window with a header and a message.
// Execute() shows it in the bottom-right corner of the primary screen, above
// the alerts still shown; it fades in, stays its display time, fades out and
// closes. Depending on its options the user can drag it (by its header or by
// any point) and close it with its close box. With AutoFree it frees itself
// once closed; its owner frees it otherwise (and in any case when the owner goes).

#include <QPoint>
#include <QString>
#include <QWidget>

class QLabel;
class QTimer;
class QToolButton;

enum TAlerteOption : unsigned {
    daoCanMove = 0x1,         // can be dragged by its header
    daoCanMoveAnywhere = 0x2, // with daoCanMove: by any point
    daoCanClose = 0x4,        // has a close box
};
using TAlerteOptions = unsigned;

class TAlerteBureau : public QWidget
{
    Q_OBJECT
public:
    explicit TAlerteBureau(QWidget *owner = nullptr);
    ~TAlerteBureau() override;

    QString HeaderText;
    QString MessageText; // a line break is "\r"
    TAlerteOptions Options = daoCanMove | daoCanClose;
    bool AutoFree = false;

    struct Styles
    {
        int DisplayDuration = 1400; // ms the alert stays fully shown
        int FadeInDuration = 250;   // ms
        int FadeOutDuration = 500;  // ms
        int FadeSteps = 10;         // opacity steps of each fade
    } StyleOptions;

    struct Emplacement
    {
        int Width = 300;
        int Height = 100;
    } Location;

    // Shows the alert and returns at once.
    void Execute();
    // Where the alert of this size goes on a screen area, with `occupes` alerts
    // already shown: the bottom-right corner, each further one above the last,
    // back at the bottom when the column is full.
    static QPoint Position(const QRect &ecran, const QSize &taille, int occupes);

    enum Phase { Cachee, Apparition, Affichage, Disparition };
    Phase PhaseActuelle() const { return m_phase; }
    // Opacity of the fade, 0 to 1.
    qreal Opacite() const { return m_opacite; }
    // The labels shown, for the tests and the look.
    QLabel *Entete() const { return m_entete; }
    QLabel *Message() const { return m_message; }
    QToolButton *BoutonFermer() const { return m_fermer; }

signals:
    void OnClose(QObject *Sender);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void pas();
    void opacite(qreal niveau);
    void commencer(Phase phase);
    bool deplacable(const QPoint &point) const;

    QLabel *m_entete = nullptr;
    QLabel *m_message = nullptr;
    QToolButton *m_fermer = nullptr;
    QTimer *m_minuterie = nullptr;
    Phase m_phase = Cachee;
    int m_pas = 0;
    qreal m_opacite = 0.0;
    bool m_glisse = false;
    QPoint m_prise;
};

// The name the windows know it by.
using TJvDesktopAlert = TAlerteBureau;
