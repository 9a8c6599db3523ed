#pragma once
// What the main window's catalogue needs that is no widget: its limit, its texts,
// the names it derives from a descriptor's path and the display check.

#include <QString>

// The catalogue holds at most this many mechanisms.
inline constexpr int MaxMecanismes = 75;

// Shown once for every descriptor found beyond the limit.
QString MessageTropDExercices();

// Shown when the display has fewer than 24 bits per pixel.
QString MessageCouleurs24Bits();

// True when a display of `bitsParPixel` (bits per pixel × planes) can show the program.
bool AffichageSuffisant(int bitsParPixel);

// A descriptor's file name without its folder and its last four characters: the
// name of the mechanism folder.
QString NomFichierMecanisme(const QString &cheminDescripteur);

// The descriptor of mechanism `nomFichier` in the program folder `dossierProgramme`
// (which ends with its separator).
QString CheminDescripteur(const QString &dossierProgramme, const QString &nomFichier);
