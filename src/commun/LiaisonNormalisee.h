#pragma once

// The standard joint catalogue: for each type 0..11 (0 the bâti symbol) its
// pictures in the four views (0 the 3D picture, 1 "Face", 2 "Droite",
// 3 "Dessus") and its static unknowns in each.

#include <QImage>
#include <QString>
#include <array>

struct TLiaisonNormalisee
{
    std::array<QImage, 4> Bitmap;
    std::array<int, 4> Valeur{};
};

using TableLiaisonNormalisee = std::array<TLiaisonNormalisee, 12>;

// "ressource/liaison/" + type + "_" + view + ".bmp" below the program folder.
QString CheminLiaisonNormalisee(const QString &dossierProgramme, int type, int vue);

// Loads the 48 pictures and reads "liaison.inf" (a missing file, section or
// key counts 0). A picture that cannot be read throws the platform's error,
// which names it.
void ChargerLiaisonsNormalisees(const QString &dossierProgramme, TableLiaisonNormalisee &table);
