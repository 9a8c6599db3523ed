#pragma once
// What every fuzz target shares: a Qt application made once (offscreen, as the
// tests run), and a scratch file in memory-backed storage for the readers that
// only take a path.

#include "platform/Couleur.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace fuzz {

// The application, made at the first call; the windows' targets need it.
void preparerApplication();

// Writes the bytes into the target's scratch file `nom` and gives its path. The
// folder lives in /dev/shm when there is one, so a run does not wear the disk.
QString ecrireFichier(const QString &nom, const uint8_t *donnees, size_t taille);
QString ecrireFichier(const QString &nom, const QByteArray &octets);
// The scratch folder, ending with "/".
QString dossierTravail();

// A small installation made once in the scratch folder (ending with "/"): the
// joint catalogue, the blank glyph of the diagram window, and a mechanism
// "Etau" (its descriptor allowing every exercise) whose exercise folders hold
// small pictures and the files that the fuzzed ones do not replace. Its key
// pictures hold, from left to right, bands of the colours CouleursCle.
QString programme();
inline const QList<TColor> CouleursCle = {0x003C5CEB, 0x003CE5EB, 0x003CEB68};
// Jointara's own folder (ending with "/"): ressource/ with one joint's pictures
// for every entry and the six frames' overlays; liaisons.ini is the fuzzed file.
QString programmeJointara();

// Reads a whole file back (empty when it cannot be read).
QByteArray lireFichier(const QString &chemin);

// Stops the run with a message when a property does not hold: libFuzzer keeps the
// input that broke it.
[[noreturn]] void echec(const char *quoi);

} // namespace fuzz
