#pragma once

#include "engine/scene/Fields.h"

namespace calm {

// clang-format off
#define CALM_EASES Linear, \
  InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, \
  InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, \
  InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, \
  InBounce, OutBounce, InOutBounce
// clang-format on
#define CALM_EASE_NAMES(...) CALM_ENUM(Ease, __VA_ARGS__)

enum class Ease { CALM_EASES };
CALM_EASE_NAMES(CALM_EASES);

/// Exactly 0 at t = 0 and exactly 1 at t = 1.
float eased(Ease ease, float t);

}  // namespace calm
