#pragma once

// The standard joint catalogue as loaded: for each type (0 the bâti symbol) its
// pictures in the views of the catalogue (0 the 3D picture, then the plane
// views) and its static unknowns in each; and the recolouring with which both
// editors paint a symbol's two sides in the colours of its two classes.

#include "commun/CatalogueLiaisons.h"
#include "commun/GrapheFichier.h"
#include "platform/Couleur.h"

#include <QImage>
#include <QString>
#include <array>

struct TLiaisonNormalisee
{
    ParVueLiaison<QImage> Bitmap;
    ParVueLiaison<int> Valeur{};
};

using TableLiaisonNormalisee = ParTypeLiaison<TLiaisonNormalisee>;

// "ressource/liaison/" + type + "_" + view + ".bmp" below the program folder: the
// one place where a catalogue picture's path is made.
QString CheminLiaisonNormalisee(const QString &dossierProgramme, int type, int vue);

// One picture of the catalogue, which lies in the installation `dossierProgramme`
// (its links resolved): one outside is missing. A picture that is missing or
// cannot be read throws the platform's error, which names it.
QImage ChargerLiaisonNormalisee(const QString &dossierProgramme, int type, int vue);

// Loads the pictures, one per type and view, and reads "liaison.inf" (a missing
// file, section or key counts 0). A picture that cannot be read throws the platform's error,
// which names it.
void ChargerLiaisonsNormalisees(const QString &dossierProgramme, TableLiaisonNormalisee &table);

// A catalogue picture with every pixel of exactly the first key colour painted
// `couleurCe1`, then, on the result, every pixel of exactly the second key colour
// painted `couleurCe2` (so a first colour equal to the second key is repainted
// too). The result is a 24-bit copy; the picture given is not changed.
QImage SymboleColore(const QImage &image, TColor couleurCe1, TColor couleurCe2);

// The colour in which a window paints class n: the colour of its record for
// 1..9, black for 0 (not chosen) and for any other number. `tabCe` is a window's
// class table, indexed from 1, whose records have a `Couleur`.
template <class TableCe>
TColor CouleurDeClasse(const TableCe &tabCe, int n)
{
    return n >= 1 && n <= MaxCe ? TColor(tabCe[n].Couleur) : TColor(clBlack);
}
