#pragma once
#include <QString>

// The program folder: the folder of the running executable, with its trailing
// separator. Every content path starts from it.
QString DossierProgramme();
