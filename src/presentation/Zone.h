#pragma once

// One part of a mechanism as the presentation knows it: its colour in the key
// picture and its line of the nomenclature.

#include "platform/Couleur.h"

#include <QString>
#include <array>

struct TZone
{
    TColor Couleur = clWhite; // the part's key colour, exactly as read
    QString Repere;
    QString Nombre;
    QString Designation;
    QString Matiere;
    QString Observation;
};

// The presentation holds at most this many parts.
constexpr int MaxPieces = 1000;

// Indexed from 1; record 0 is never used.
using TableZones = std::array<TZone, MaxPieces + 1>;
