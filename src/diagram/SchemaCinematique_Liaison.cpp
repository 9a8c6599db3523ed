// The joint symbols: one recoloured, rotated standard joint picture per joint,
// plus the bâti symbol; dragged with the selection frame, snapped on the dot
// grid; while a drawing tool is down they pass their mouse events to the drawing.

#include "diagram/SchemaCinematique.h"

#include "commun/FPti.h"
#include "commun/LiaisonNormalisee.h"
#include "diagram/Quadrillage.h"
#include "platform/Bitmap.h"
#include "platform/TImage.h"
#include "platform/TScrollBox.h"

void TFormSchemaCinematique::LiaisonCreation()
{
    for (int i = 0; i <= MaxLiaison; ++i) {
        auto *image = new TImage(ScrollBox->Client());
        image->SetAutoSize(true);
        image->SetTransparent(true);
        TabLiaison[i].Image = image;
        m_modeSouris[i] = ModeSouris::Aucun;
        // One binding per event; the mode of the symbol says where it goes.
        connect(image, &TImage::MouseDown, this,
                [this, i, image](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
                    if (m_modeSouris[i] == ModeSouris::Glisser)
                        LiaisonMouseDown(image, b, s, x, y);
                    else if (m_modeSouris[i] == ModeSouris::Dessiner)
                        LiaisonToImageFondMouseDown(image, b, s, x, y);
                });
        connect(image, &TImage::MouseMove, this, [this, i, image](Qt::KeyboardModifiers s, int x, int y) {
            if (m_modeSouris[i] == ModeSouris::Glisser)
                LiaisonMouseMove(image, s, x, y);
            else if (m_modeSouris[i] == ModeSouris::Dessiner)
                LiaisonToImageFondMouseMove(image, s, x, y);
        });
        connect(image, &TImage::MouseUp, this,
                [this, i, image](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
                    if (m_modeSouris[i] == ModeSouris::Glisser)
                        LiaisonMouseUp(image, b, s, x, y);
                    else if (m_modeSouris[i] == ModeSouris::Dessiner)
                        LiaisonToImageFondMouseUp(image, b, s, x, y);
                });
        image->show();
    }
}

void TFormSchemaCinematique::LiaisonInitialisation()
{
    for (int i = 0; i <= MaxLiaison; ++i) {
        TLiaisonSchema &l = TabLiaison[i];
        LiaisonFichier &valeurs = l;
        valeurs = LiaisonFichier{};
        l.Image->hide();
    }
    ImageSelection->hide();
}

void TFormSchemaCinematique::LiaisonEdition()
{
    QImage travail;
    for (int i = 0; i <= NbrLiaison; ++i) {
        TLiaisonSchema &l = TabLiaison[i];
        l.Image->SetPicture(QImage());
        travail = SymboleColore(ChargerLiaisonNormalisee(m_dossierProgramme, l.Liaison3D, l.Liaison2D),
                                CouleurDeClasse(TabCe, l.Ce1), CouleurDeClasse(TabCe, l.Ce2));
        QImage symbole;
        RotationBmpToImage(travail, symbole, clWhite, double(l.Inclineaison));
        l.Image->SetPicture(symbole);
        l.Image->SetLeft(i * l.Image->Width());
        l.Image->SetTop(0);
        // Dropped where it lies: snapped on the grid and kept inside the scroll box.
        LiaisonMouseDown(l.Image, Qt::LeftButton, Qt::NoModifier, 0, 0);
        LiaisonMouseUp(l.Image, Qt::LeftButton, Qt::NoModifier, 0, 0);
        l.Image->show();
    }
    LiaisonOnMouse(false);
    for (int i = NbrLiaison + 1; i <= MaxLiaison; ++i)
        TabLiaison[i].Image->hide();
    if (TabLiaison[0].Ce2 == 0)
        TabLiaison[0].Image->hide();
    ImageSelection->hide();
}

void TFormSchemaCinematique::PositionLiaisonSurQuadrillage(int &X, int &Y) const
{
    ::PositionLiaisonSurQuadrillage(X, Y, PasGrille);
}

void TFormSchemaCinematique::PositionSurQuadrillage(int &X, int &Y) const
{
    ::PositionSurQuadrillage(X, Y, PasGrille);
}

void TFormSchemaCinematique::LiaisonFinalisation()
{
    for (int i = 0; i <= MaxLiaison; ++i) {
        delete TabLiaison[i].Image;
        TabLiaison[i].Image = nullptr;
    }
}

void TFormSchemaCinematique::LiaisonOnMouse(bool dessin)
{
    for (int i = 0; i <= NbrLiaison && i <= MaxLiaison; ++i)
        m_modeSouris[i] = dessin ? ModeSouris::Dessiner : ModeSouris::Glisser;
}

void TFormSchemaCinematique::LiaisonMouseDown(TImage *Sender, Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    XSouris = X;
    YSouris = Y;
    ImageSelection->show();
    int left = Sender->Left();
    int top = Sender->Top();
    if (TypeTrame == 2)
        PositionLiaisonSurQuadrillage(left, top);
    ImageSelection->move(left, top);
}

void TFormSchemaCinematique::LiaisonMouseMove(TImage *Sender, Qt::KeyboardModifiers, int X, int Y)
{
    if (ImageSelection->isHidden())
        return;
    Sender->move(Sender->Left() + X - XSouris, Sender->Top() + Y - YSouris);
    int left = Sender->Left();
    int top = Sender->Top();
    if (TypeTrame == 2)
        PositionLiaisonSurQuadrillage(left, top);
    ImageSelection->move(left, top);
}

void TFormSchemaCinematique::LiaisonMouseUp(TImage *Sender, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    ImageSelection->hide();
    Sender->move(
        PositionLiaisonLachee(ImageSelection->pos(), Sender->size(), ScrollBox->size(), TypeTrame == 2, PasGrille));
}

void TFormSchemaCinematique::LiaisonToImageFondMouseDown(TImage *Sender, Qt::MouseButton Button,
                                                         Qt::KeyboardModifiers Shift, int X, int Y)
{
    ImageFondMouseDown(Sender, Button, Shift, X + Sender->Left() - ImageFond->Left(),
                       Y + Sender->Top() - ImageFond->Top());
}

void TFormSchemaCinematique::LiaisonToImageFondMouseMove(TImage *Sender, Qt::KeyboardModifiers Shift, int X, int Y)
{
    ImageFondMouseMove(Sender, Shift, X + Sender->Left() - ImageFond->Left(), Y + Sender->Top() - ImageFond->Top());
}

void TFormSchemaCinematique::LiaisonToImageFondMouseUp(TImage *Sender, Qt::MouseButton Button,
                                                       Qt::KeyboardModifiers Shift, int X, int Y)
{
    ImageFondMouseUp(Sender, Button, Shift, X + Sender->Left() - ImageFond->Left(),
                     Y + Sender->Top() - ImageFond->Top());
}
