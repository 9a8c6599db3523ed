// The joints as the graph window shows them: the symbols, the two-coloured
// links between the class pictures, and the joint panel of the joint edited.

#include "graph/GrapheDesLiaisons.h"

#include "commun/FPti.h"
#include "graph/GeometrieLien.h"
#include "platform/TImage.h"

#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QSlider>

#include <climits>

TColor TFormGrapheDesLiaisons::CouleurCe(int n) const
{
    return CouleurDeClasse(TabCe, n);
}

void TFormGrapheDesLiaisons::LiaisonCreation()
{
    // Redrawing during a drag or a rotation must not flicker: Qt paints every
    // widget through its backing store, which is the double buffering wanted.
    for (int a = 1; a <= MaxLiaison; ++a) {
        auto *image = new TImage(ClientScrollBox);
        image->setObjectName(QStringLiteral("ImageLiaison%1").arg(a));
        image->SetAutoSize(true);
        image->SetTag(a);
        image->SetPicture(TabLiaisonNormalisee[0].Bitmap[1]);
        connect(image, &TImage::Click, this, [this, a] {
            if (m_clicLiaison[a])
                (this->*m_clicLiaison[a])(TabLiaison[a].Image);
        });
        TabLiaison[a].Image = image;
    }
}

void TFormGrapheDesLiaisons::LiaisonDestruction()
{
    for (int a = 1; a <= MaxLiaison; ++a) {
        delete TabLiaison[a].Image;
        TabLiaison[a].Image = nullptr;
    }
}

void TFormGrapheDesLiaisons::LiaisonLiensDessiner()
{
    ImageFond->SetPicture(QImage());
    RemplirImage(*ImageFond, clBtnFace);
    for (int a = 1; a <= NbrLiaison && a <= MaxLiaison; ++a)
        LiaisonLienDessiner(a);
}

void TFormGrapheDesLiaisons::LiaisonLienDessiner(int a)
{
    const TLiaisonGraphe &l = TabLiaison[a];
    if (l.Ce1 < 1 || l.Ce1 > MaxCe || l.Ce2 < 1 || l.Ce2 > MaxCe)
        return;
    const TImage *p1 = TabCe[l.Ce1].Image;
    const TImage *p2 = TabCe[l.Ce2].Image;
    const SegmentLien s = CalculerLien({p1->Left(), p1->Top(), p1->Width(), p1->Height()},
                                       {p2->Left(), p2->Top(), p2->Width(), p2->Height()});
    if (s.Dessinable) {
        TCanvas &canvas = ImageFond->Canvas();
        canvas.Pen.Width = 2;
        canvas.Pen.Style = Qt::SolidLine;
        canvas.Pen.Color = CouleurCe(l.Ce1);
        canvas.MoveTo(s.x1, s.y1);
        canvas.LineTo(s.Mx, s.My);
        canvas.Pen.Color = CouleurCe(l.Ce2);
        canvas.MoveTo(s.x2, s.y2);
        canvas.LineTo(s.Mx, s.My);
    }
    const auto borne = [](qint64 v) { return int(qBound(qint64(INT_MIN), v, qint64(INT_MAX))); };
    l.Image->move(borne(qint64(s.Mx) - l.Image->Width() / 2), borne(qint64(s.My) - l.Image->Height() / 2));
}

void TFormGrapheDesLiaisons::LiaisonImageRotationDessiner(int a)
{
    TLiaisonGraphe &l = TabLiaison[a];
    const TColor c1 = CouleurCe(l.Ce1);
    const TColor c2 = CouleurCe(l.Ce2);
    l.Image->hide();
    if (!TypeOffert(l.Liaison3D) || l.Liaison2D < 0 || l.Liaison2D > MaxLiaison2D)
        return;
    const QImage recolore = SymboleColore(TabLiaisonNormalisee[l.Liaison3D].Bitmap[l.Liaison2D], c1, c2);
    QImage tourne;
    RotationBmpToImage(recolore, tourne, clWhite, l.Inclineaison);
    l.Image->SetPicture(tourne);
    l.Image->show();
    l.Image->repaint();
    LabelInclineaison->setText(QString::number(l.Inclineaison) + QStringLiteral("°"));
    LabelInclineaison->repaint();
}

void TFormGrapheDesLiaisons::LiaisonImageDessiner(int a)
{
    const TColor c1 = CouleurCe(TabLiaison[a].Ce1);
    const TColor c2 = CouleurCe(TabLiaison[a].Ce2);

    LabelLiaison->setText(QString::number(a));
    LabelCe1->setText(QString::number(TabLiaison[a].Ce1));
    LabelCe2->setText(QString::number(TabLiaison[a].Ce2));
    QPalette p1 = LabelCe1->palette();
    p1.setColor(QPalette::WindowText, versQColor(c1));
    LabelCe1->setPalette(p1);
    QPalette p2 = LabelCe2->palette();
    p2.setColor(QPalette::WindowText, versQColor(c2));
    LabelCe2->setPalette(p2);

    // Moving the track bar runs its change handler at once, as a move by the pupil.
    TrackBarInclineaison->setValue(TabLiaison[a].Inclineaison);
    LabelInclineaison->setText(QString::number(TabLiaison[a].Inclineaison) + QStringLiteral("°"));

    LiaisonLienDessiner(a);

    const TLiaisonGraphe &l = TabLiaison[a];
    for (int t = PremierTypeOffert; t <= MaxLiaison3D; ++t) {
        ImageLiaison3d[t]->SetPicture(SymboleColore(TabLiaisonNormalisee[t].Bitmap[VueEspace], c1, c2));
        ImageLiaison3d[t]->SetTransparent(t != l.Liaison3D);
    }
    const int type = (l.Liaison3D >= 0 && l.Liaison3D <= MaxLiaison3D) ? l.Liaison3D : 0;
    for (int v = 1; v <= MaxLiaison2D; ++v) {
        ImageLiaison2D[v]->SetPicture(SymboleColore(TabLiaisonNormalisee[type].Bitmap[v], c1, c2));
        ImageLiaison2D[v]->SetTransparent(v != l.Liaison2D);
    }

    LiaisonImageRotationDessiner(a);
}
