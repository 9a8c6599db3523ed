#pragma once
// What every fuzz target shares: a Qt application made once (offscreen, as the
// tests run), and a scratch file in memory-backed storage for the readers that
// only take a path.

#include <QByteArray>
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

// Reads a whole file back (empty when it cannot be read).
QByteArray lireFichier(const QString &chemin);

// Stops the run with a message when a property does not hold: libFuzzer keeps the
// input that broke it.
[[noreturn]] void echec(const char *quoi);

} // namespace fuzz
