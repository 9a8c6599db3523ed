#pragma once
// Jointara's motion clips: for each standard joint, one clip per motion it leaves
// free along its own axes, looping (the last frame leads back to the first).
// The generator draws the frames; the build encodes each folder of frames with
// ffmpeg into the AVI that the list names.

#include <QString>

namespace jointara {

constexpr int tailleClip = 240;
constexpr int imagesParClip = 48;
constexpr int imagesParSeconde = 16;

// Writes the frames of every clip below `dossierImages` (one folder per clip) and
// the list "clips.txt" there: per line the frames' folder, a tab, the clip's path
// in `dossierRessource`.
void ecrireClips(const QString &dossierRessource, const QString &dossierImages);

} // namespace jointara
