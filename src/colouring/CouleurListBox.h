#pragma once
// The colour list of the colouring window: every item carries a colour, drawn
// as a small framed square in front of its text, and an enabled flag. The
// colours and flags live in 1001 slots, one per possible item, whatever the
// number of items. A colour that an item already has is refused. A disabled
// item is drawn in silver and its clicks and mouse events reach no handler;
// a press in the swatch column opens the colour dialog whatever the flag.

#include "platform/Couleur.h"

#include <QListWidget>
#include <array>

class TCouleurListBox : public QListWidget
{
    Q_OBJECT
public:
    // The owner becomes the parent.
    explicit TCouleurListBox(QWidget *owner);

    static constexpr int NbEmplacements = 1001;
    // Inset of the swatch's grey frame from the item rectangle, and the frame's width.
    static constexpr int Marge = 2;
    static constexpr int Bord = 1;

    TColor GetCouleur(int index) const;
    // Refuses ("Cette couleur est déjà utilisée.") a colour that an item of the
    // list already has; the same colour again does nothing.
    void SetCouleur(int index, TColor couleur);
    // No check at all: index must be within 0..1000. Raises OnCouleurChange,
    // even when the colour did not change.
    void ForceCouleur(int index, TColor couleur);
    bool GetActif(int index) const;
    void SetActif(int index, bool actif);
    // Runs the colour dialog (it opens on black) and offers the confirmed colour
    // to SetCouleur when it differs from the slot's.
    void ChoisirCouleur(int index);

    // Colour of the changed slot before and after the last change.
    TColor AncienneCouleur = clBlack;
    TColor NouvelleCouleur = clWhite;

    // The selected item, -1 when none.
    int ItemIndex() const;
    void SetItemIndex(int index);
    int Count() const { return count(); }
    int ItemHeight() const { return m_itemHeight; }

    // Where the item's parts are drawn, in the list's client coordinates.
    QRect RectangleCadre(const QRect &item) const;
    QRect RectangleCouleur(const QRect &item) const;
    int DebutTexte(const QRect &item) const;

signals:
    // Raised by a press in the swatch column, before the colour dialog opens.
    void OnCouleurClick(QObject *Sender);
    // Raised after every change of a colour slot.
    void OnCouleurChange(QObject *Sender);
    // The list's own events, passed on only while the selected item is enabled.
    void OnClick(QObject *Sender);
    void OnDblClick(QObject *Sender);
    void OnMouseDown(QObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void OnMouseMove(QObject *Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void OnMouseUp(QObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    friend class DessinCouleurListBox;
    // Draws item i in rectangle R on background B with font colour T (what the
    // list prepared: its own colours, or the highlight ones for the selected item).
    void DessinerElement(QPainter &p, int i, const QRect &R, const QColor &B, const QColor &T) const;

    // The overrides of the list's events, gated on the selected item's flag.
    void ClicSiActif();
    void DoubleClicSiActif();
    void SourisEnfonceeCouleur(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void SourisDeplaceeSiActif(Qt::KeyboardModifiers Shift, int X, int Y);
    void SourisRelacheeSiActif(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    bool SelectionActive() const;

    std::array<TColor, NbEmplacements> Couleurs{};
    std::array<bool, NbEmplacements> Actifs{};
    int m_itemHeight = 13;
    // A left press inside the list, waiting for its release to make a click.
    bool m_clicArme = false;
};
