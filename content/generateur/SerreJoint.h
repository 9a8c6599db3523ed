#pragma once
// The bar clamp, difficulty 2: an open chain of joints, isostatic.

#include "Mecanisme.h"

namespace serrejoint {
mecanisme::Description description();
}
