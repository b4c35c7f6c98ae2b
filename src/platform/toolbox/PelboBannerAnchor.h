#pragma once

#include "engine/math/Math.h"

/// Measures the main camera's view at its near plane, in world units, for placing things above a banner.
namespace calm::PelboBannerAnchor {

Vec2 GetScreenSize2();
/// The bottom edge of a centred view. Measured once, at the first call.
float GetBannerPositionY();
/// The view's width, and the height from that bottom edge to the view's top.
Vec2 GetScreenSize();

}  // namespace calm::PelboBannerAnchor
