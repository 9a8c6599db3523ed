#pragma once

// The hint that a click on a part shows: its line of the nomenclature, one
// field a line, the lines parted by a single "\r".

#include "presentation/Zone.h"

#include <QString>

QString TexteBulle(const TZone &zone);
