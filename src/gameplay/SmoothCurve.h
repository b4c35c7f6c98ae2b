#pragma once

#include "engine/math/Math.h"

namespace calm {

/// From (0, 0) to (1, 1), level at both ends: what a curve field holds until a template sets it.
inline Curve smoothCurve() { return {{{0, 0}, {1, 1}}}; }

}  // namespace calm
