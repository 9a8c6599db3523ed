#pragma once

#include <QString>

// A folder made new for this running program alone, where it writes a file of
// its own that no other account may read, replace or point elsewhere: below
// the user's cache folder, or else in the runtime folder, whichever is this
// user's alone (no other account can change it or any folder above it). Made
// by this call, never one that was already there, and checked to be a real
// folder of this user with mode 0700; its name holds the process number and a
// part no one can guess. The folders of this kind that runs now gone left
// behind are removed first. Empty when no place passes.
QString CreerDossierDuProcessus();
