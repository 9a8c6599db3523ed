#pragma once
// The bench vice, difficulty 1: the first mechanism shipped with Kinovel.

#include "Mecanisme.h"

namespace etau {
mecanisme::Description description();
}
