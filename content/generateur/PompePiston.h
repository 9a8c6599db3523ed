#pragma once
// The slider-crank piston pump, difficulty 3: one closed loop of joints,
// isostatic in the plane and hyperstatic in space.

#include "Mecanisme.h"

namespace pompepiston {
mecanisme::Description description();
}
