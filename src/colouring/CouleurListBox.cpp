#include "colouring/CouleurListBox.h"

#include "platform/Dialogues.h"

#include <QAbstractItemDelegate>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

// The list draws its items itself: the delegate only hands each item to
// DessinerElement with the colours that the list prepared for it.
class DessinCouleurListBox : public QAbstractItemDelegate
{
public:
    explicit DessinCouleurListBox(TCouleurListBox *liste) : QAbstractItemDelegate(liste), m_liste(liste) {}

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // A list box shows its selection in the highlight colours whether it has
        // the focus or not.
        const QPalette &pal = m_liste->palette();
        const bool choisi = option.state & QStyle::State_Selected;
        const QColor B = pal.color(QPalette::Active, choisi ? QPalette::Highlight : QPalette::Base);
        const QColor T = pal.color(QPalette::Active, choisi ? QPalette::HighlightedText : QPalette::Text);
        m_liste->DessinerElement(*p, index.row(), option.rect, B, T);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const int texte = option.fontMetrics.horizontalAdvance(index.data(Qt::DisplayRole).toString());
        return {m_liste->DebutTexte(QRect(0, 0, 1, m_liste->ItemHeight())) + texte, m_liste->ItemHeight()};
    }

private:
    TCouleurListBox *m_liste;
};

TCouleurListBox::TCouleurListBox(QWidget *owner) : QListWidget(owner)
{
    setItemDelegate(new DessinCouleurListBox(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list reports every mouse move, with or without a button held.
    viewport()->setMouseTracking(true);
    for (int i = 0; i < NbEmplacements; ++i) {
        SetCouleur(i, clWhite);
        Actifs[i] = true;
    }
}

TColor TCouleurListBox::GetCouleur(int index) const
{
    if (index < 0 || index >= NbEmplacements)
        return clWhite;
    return Couleurs[index];
}

void TCouleurListBox::SetCouleur(int index, TColor couleur)
{
    if (index < 0 || index >= NbEmplacements || Couleurs[index] == couleur)
        return;
    const int n = qMin(count(), NbEmplacements);
    for (int i = 0; i < n; ++i)
        if (Couleurs[i] == couleur) {
            ShowMessage(QStringLiteral("Cette couleur est déjà utilisée."));
            return;
        }
    ForceCouleur(index, couleur);
}

void TCouleurListBox::ForceCouleur(int index, TColor couleur)
{
    AncienneCouleur = Couleurs[index];
    NouvelleCouleur = couleur;
    Couleurs[index] = couleur;
    viewport()->update();
    emit OnCouleurChange(this);
}

bool TCouleurListBox::GetActif(int index) const
{
    if (index < 0 || index >= NbEmplacements)
        return true;
    return Actifs[index];
}

void TCouleurListBox::SetActif(int index, bool actif)
{
    if (index < 0 || index >= NbEmplacements || Actifs[index] == actif)
        return;
    Actifs[index] = actif;
    viewport()->update();
}

void TCouleurListBox::ChoisirCouleur(int index)
{
    TColorDialog dialogue;
    if (dialogue.Execute() && dialogue.Color != GetCouleur(index))
        SetCouleur(index, dialogue.Color);
}

int TCouleurListBox::ItemIndex() const
{
    const QList<QListWidgetItem *> choisis = selectedItems();
    return choisis.isEmpty() ? -1 : row(choisis.first());
}

void TCouleurListBox::SetItemIndex(int index)
{
    if (index >= 0 && index < count()) {
        setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    } else {
        clearSelection();
        setCurrentIndex(QModelIndex());
    }
}

QRect TCouleurListBox::RectangleCadre(const QRect &R) const
{
    // Right and bottom edges excluded, as the rectangles are filled.
    const int gauche = R.left() + Marge;
    const int haut = R.top() + Marge;
    const int bas = R.top() + R.height() - Marge;
    return QRect(gauche, haut, bas - haut, bas - haut);
}

QRect TCouleurListBox::RectangleCouleur(const QRect &R) const
{
    const int gauche = R.left() + Marge + Bord;
    const int haut = R.top() + Marge + Bord;
    const int bas = R.top() + R.height() - Marge - Bord;
    return QRect(gauche, haut, bas - haut, bas - haut);
}

int TCouleurListBox::DebutTexte(const QRect &R) const
{
    const QRect Q = RectangleCouleur(R);
    return Q.left() + Q.width() + Bord + 2 * Marge;
}

void TCouleurListBox::DessinerElement(QPainter &p, int i, const QRect &R, const QColor &B, const QColor &T) const
{
    p.save();
    p.fillRect(R, B);
    p.fillRect(RectangleCadre(R), versQColor(clSilver));
    p.fillRect(RectangleCouleur(R), versQColor(GetCouleur(i)));
    p.setFont(font());
    p.setPen(GetActif(i) ? T : versQColor(clSilver));
    const int x = DebutTexte(R);
    // The text's top at the item's top, cut at the item's right edge.
    const QRect zone(x, R.top(), qMax(0, R.left() + R.width() - x), R.height());
    p.setClipRect(R);
    p.drawText(zone, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, item(i) ? item(i)->text() : QString());
    p.restore();
}

bool TCouleurListBox::SelectionActive() const
{
    const int i = ItemIndex();
    return i >= 0 && GetActif(i);
}

void TCouleurListBox::ClicSiActif()
{
    if (SelectionActive())
        emit OnClick(this);
}

void TCouleurListBox::DoubleClicSiActif()
{
    if (SelectionActive())
        emit OnDblClick(this);
}

void TCouleurListBox::SourisEnfonceeCouleur(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)
{
    if (X > 0 && X < m_itemHeight) {
        emit OnCouleurClick(this);
        ChoisirCouleur(ItemIndex());
        return;
    }
    if (SelectionActive())
        emit OnMouseDown(this, Button, Shift, X, Y);
}

void TCouleurListBox::SourisDeplaceeSiActif(Qt::KeyboardModifiers Shift, int X, int Y)
{
    if (SelectionActive())
        emit OnMouseMove(this, Shift, X, Y);
}

void TCouleurListBox::SourisRelacheeSiActif(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)
{
    if (SelectionActive())
        emit OnMouseUp(this, Button, Shift, X, Y);
}

void TCouleurListBox::mousePressEvent(QMouseEvent *event)
{
    // Only the left button selects the item under the pointer; the others leave
    // the selection as it was.
    if (event->button() == Qt::LeftButton) {
        QListWidget::mousePressEvent(event);
        m_clicArme = true;
    } else {
        event->accept();
    }
    const QPoint p = event->position().toPoint();
    SourisEnfonceeCouleur(event->button(), event->modifiers(), p.x(), p.y());
}

void TCouleurListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The press of the second click has already come as a press of its own.
    event->accept();
    if (event->button() == Qt::LeftButton)
        DoubleClicSiActif();
}

void TCouleurListBox::mouseMoveEvent(QMouseEvent *event)
{
    QListWidget::mouseMoveEvent(event);
    const QPoint p = event->position().toPoint();
    SourisDeplaceeSiActif(event->modifiers(), p.x(), p.y());
}

void TCouleurListBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        QListWidget::mouseReleaseEvent(event);
    else
        event->accept();
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton && m_clicArme) {
        m_clicArme = false;
        if (viewport()->rect().contains(p))
            ClicSiActif();
    }
    SourisRelacheeSiActif(event->button(), event->modifiers(), p.x(), p.y());
}

void TCouleurListBox::keyPressEvent(QKeyEvent *event)
{
    // A selection changed with the keyboard is a click of the list, as with the mouse.
    const int avant = ItemIndex();
    QListWidget::keyPressEvent(event);
    if (ItemIndex() != avant)
        ClicSiActif();
}
