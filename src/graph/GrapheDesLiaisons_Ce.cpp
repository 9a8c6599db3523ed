// The graph window's equivalence classes: the class pictures, their colour
// square and bâti mark, the status bar, the choice of a colour, dragging; and
// the standard joints' pictures, made with the window.

#include "graph/GrapheDesLiaisons.h"

#include "commun/FichierExiste.h"
#include "platform/Bitmap.h"
#include "platform/TImage.h"

#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>

#include <climits>

void TFormGrapheDesLiaisons::LiaisonNormaliseeCreation()
{
    ChargerLiaisonsNormalisees(m_dossierProgramme, TabLiaisonNormalisee);
}

void TFormGrapheDesLiaisons::LiaisonNormaliseeDestruction()
{
    for (TLiaisonNormalisee &l : TabLiaisonNormalisee)
        for (QImage &b : l.Bitmap)
            b = QImage();
}

void TFormGrapheDesLiaisons::PanelStatusBarCreation()
{
    PanelStatusBar->setParent(StatusBar);
    PanelStatusBar->setGeometry(1, 3, 19 - 2, StatusBar->height() - 4);
    PanelStatusBar->show();
}

void TFormGrapheDesLiaisons::CeCreation()
{
    MenuOutils->menuAction()->setVisible(false);
    for (int i = 1; i <= MaxCe; ++i) {
        auto *image = new TImageMouse(ClientScrollBox);
        image->setObjectName(QStringLiteral("ImageCe%1").arg(i));
        image->SetAutoSize(true);
        image->Canvas().CopyMode = SRCAND;
        image->SetTag(i);
        connect(image, &TImageMouse::OnMouseEnter, this, &TFormGrapheDesLiaisons::CeImageMouseEnter);
        connect(image, &TImageMouse::OnMouseLeave, this, &TFormGrapheDesLiaisons::CeImageMouseLeave);
        connect(image, &TImage::MouseDown, this,
                [this, image](Qt::MouseButton b, Qt::KeyboardModifiers s, int X, int Y) {
                    CeImageMouseDown(image, b, s, X, Y);
                });
        connect(image, &TImage::MouseMove, this,
                [this, image](Qt::KeyboardModifiers s, int X, int Y) { CeImageMouseMove(image, s, X, Y); });
        connect(image, &TImage::MouseUp, this, [this, image](Qt::MouseButton b, Qt::KeyboardModifiers s, int X, int Y) {
            CeImageMouseUp(image, b, s, X, Y);
        });
        connect(image, &TImage::Click, this, [this, i] {
            if (m_clicDejaDonne[i]) {
                m_clicDejaDonne[i] = false;
                return;
            }
            if (m_clicCe[i])
                (this->*m_clicCe[i])(TabCe[i].Image);
        });
        TabCe[i].Image = image;
        TabCe[i].Bitmap = QImage();
    }
}

void TFormGrapheDesLiaisons::CeDestruction()
{
    for (int i = 1; i <= MaxCe; ++i) {
        delete TabCe[i].Image;
        TabCe[i].Image = nullptr;
        TabCe[i].Bitmap = QImage();
    }
}

void TFormGrapheDesLiaisons::CeInitialisation()
{
    for (int i = 1; i <= MaxCe; ++i) {
        TabCe[i].Image->hide();
        DonnerClicCe(i, nullptr);
        TabCe[i].Couleur = clWhite;
        TabCe[i].Bati = false;
        TabCe[i].Information.clear();
    }
    Deplacement = false;
    OublierGraphe();
}

void TFormGrapheDesLiaisons::CeEdition(bool dispositionAutomatique)
{
    for (int i = 1; i <= NbrCe && i <= MaxCe; ++i) {
        TCe &ce = TabCe[i];
        ce.Bitmap = ChargerBitmap(DossierExercice + QString::number(i) + QStringLiteral(".bmp"),
                                  InstallationDeLExercice(DossierExercice));
        CeConvertirBmpToImage(i);
        ce.Image->show();
        if (dispositionAutomatique) {
            const int left = i == 1 ? 8 : TabCe[i - 1].Image->Left() + TabCe[i - 1].Image->Width() + 8;
            ce.Image->SetLeft(left);
            ce.Image->SetTop(8);
        }
    }
    AjusterZoneDefilement();
    // Every opening and every new graph ends its loading here: this is the
    // graph as opened, which the pupil changes from now on.
    NoterGrapheEnregistre();
}

void TFormGrapheDesLiaisons::CeConvertirBmpToImage(int i)
{
    TCe &ce = TabCe[i];
    ce.Image->SetPicture(ce.Bitmap.copy());
    if (ce.Image->Picture().isNull())
        return;
    TCanvas &canvas = ce.Image->Canvas();
    if (ce.Couleur != clWhite) {
        canvas.Brush.Color = ce.Couleur;
        canvas.FillRect(QRect(0, 0, 10, 10));
    }
    if (ce.Bati) {
        // ANDed in: the black lines of the mark darken, its white leaves the picture.
        canvas.CopyMode = SRCAND;
        canvas.Draw(ce.Image->Picture().width() - 25, ce.Image->Picture().height() - 21, ImageBati->Picture());
    }
}

void TFormGrapheDesLiaisons::CeImageMouseEnter(QObject *sender)
{
    auto *image = qobject_cast<TImage *>(sender);
    if (!image)
        return;
    const int n = image->Tag();
    QString texteStatut = QStringLiteral("Classe d'équivalence ") + QString::number(n);
    if (!TabCe[n].Information.isEmpty())
        texteStatut += QStringLiteral(" : ") + TabCe[n].Information;
    StatusPanel1->setText(texteStatut);
    QPalette p = PanelStatusBar->palette();
    p.setColor(QPalette::Window, versQColor(TabCe[n].Couleur));
    PanelStatusBar->setPalette(p);
}

void TFormGrapheDesLiaisons::CeImageMouseLeave(QObject *)
{
    QPalette p = PanelStatusBar->palette();
    p.setColor(QPalette::Window, versQColor(clBtnFace));
    PanelStatusBar->setPalette(p);
    StatusPanel1->clear();
}

void TFormGrapheDesLiaisons::CeDefinirCouleur(int i)
{
    for (;;) {
        if (ColorDialog.Execute()) {
            TabCe[i].Couleur = ColorDialog.Color;
        } else {
            continue;
        }
        bool refuse = TabCe[i].Couleur == clWhite;
        for (int j = 1; j <= NbrCe && j <= MaxCe; ++j)
            if (j != i && TabCe[j].Couleur == TabCe[i].Couleur)
                refuse = true;
        if (!refuse)
            break;
    }
    CeConvertirBmpToImage(i);
}

void TFormGrapheDesLiaisons::CeImageMouseDown(TImageMouse *image, Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    const int i = image->Tag();
    m_clicDejaDonne[i] = false;
    if (TabCe[i].Couleur == clWhite) {
        CeDefinirCouleur(i);
        if (m_clicCe[i]) {
            // This press is the click: the release that ends it gives no second one.
            m_clicDejaDonne[i] = true;
            (this->*m_clicCe[i])(image);
        }
        return;
    }
    XSouris = X;
    YSouris = Y;
    Deplacement = true;
}

void TFormGrapheDesLiaisons::CeImageMouseMove(TImageMouse *image, Qt::KeyboardModifiers, int X, int Y)
{
    if (!Deplacement)
        return;
    image->move(image->Left() + X - XSouris, image->Top() + Y - YSouris);
    // The area grows as the picture goes past its edge, so that the links
    // drawn now reach it; it shrinks only at release, which keeps the view
    // from scrolling under the pointer.
    AjusterZoneDefilement(true);
    LiaisonLiensDessiner();
}

void TFormGrapheDesLiaisons::CeImageMouseUp(TImageMouse *image, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    Deplacement = false;
    if (image->Left() < 0 || image->Top() < 0) {
        image->move(qMax(0, image->Left()), qMax(0, image->Top()));
        LiaisonLiensDessiner();
    }
    AjusterZoneDefilement();
}

void TFormGrapheDesLiaisons::AjusterZoneDefilement(bool agrandirSeulement)
{
    // The scrolled range follows the pictures: the client area covers them
    // and at least what the scroll box shows.
    int droite = 0;
    int bas = 0;
    for (int i = 1; i <= MaxCe; ++i) {
        const TImageMouse *image = TabCe[i].Image;
        if (image && !image->isHidden()) {
            droite = qMax(droite, int(qMin<qint64>(qint64(image->Left()) + image->Width(), INT_MAX)));
            bas = qMax(bas, int(qMin<qint64>(qint64(image->Top()) + image->Height(), INT_MAX)));
        }
    }
    // A damaged graph file may place a picture millions of pixels away: the
    // area (and the link drawing that fills it) stops at a size that memory
    // holds; what lies beyond is out of reach, as beyond any scroll box.
    constexpr int TailleMaximale = TailleMaxZoneGraphe;
    const QSize vue = ScrollBox->viewport()->size();
    QSize taille(qMin(qMax(droite, vue.width()), TailleMaximale), qMin(qMax(bas, vue.height()), TailleMaximale));
    if (agrandirSeulement)
        taille = taille.expandedTo(ClientScrollBox->size());
    ClientScrollBox->resize(taille);
}
