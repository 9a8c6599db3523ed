#pragma once

#include <QAbstractScrollArea>
#include <QList>
#include <QPointer>

// A scrolling area whose children stand at Left/Top in its client area: a
// child's position is relative to the visible corner of the client area, and
// scrolling moves the children, so that a position read after scrolling is
// where the child now shows. The scrolled range follows the children: it
// reaches the right and bottom edges of the farthest visible child (children
// aligned to the client area excepted). Children are made with Client() as
// their parent.
//
// The wheel does not scroll the box: it belongs to the window around it.
class TScrollBox : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit TScrollBox(QWidget *parent = nullptr);

    // The client area, parent of the children.
    QWidget *Client() const { return viewport(); }
    int ClientWidth() const;
    int ClientHeight() const;

    // A child that always fills the client area at its visible corner.
    void AlignerSurClient(QWidget *enfant);

    // Scroll positions, 0 when not scrolled.
    int PositionHorizontale() const;
    int PositionVerticale() const;
    void FaireDefiler(int x, int y);

    // Recomputes the range now (it is recomputed by itself when a child moves,
    // is resized, shown or hidden).
    void AjusterDefilement();

signals:
    void Resize();
    // Mouse events on the client area outside the children, in client
    // coordinates.
    void MouseDown(Qt::MouseButton bouton, Qt::KeyboardModifiers touches, int X, int Y);
    void MouseMove(Qt::KeyboardModifiers touches, int X, int Y);
    void MouseUp(Qt::MouseButton bouton, Qt::KeyboardModifiers touches, int X, int Y);

protected:
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent *evenement) override;
    bool eventFilter(QObject *objet, QEvent *evenement) override;
    void resizeEvent(QResizeEvent *evenement) override;
    void wheelEvent(QWheelEvent *evenement) override;
    void mousePressEvent(QMouseEvent *evenement) override;
    void mouseMoveEvent(QMouseEvent *evenement) override;
    void mouseReleaseEvent(QMouseEvent *evenement) override;

private:
    void aligner();
    void disposer() const;

    QList<QPointer<QWidget>> m_alignes;
    bool m_ajustement = false;
    bool m_defilement = false;
    QSize m_tailleSignalee;
};
