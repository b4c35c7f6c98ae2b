/*
 * Works from two opposite corners of the view and keeps the first measured size in totalpoint, so
 * a later camera change moves the top edge but not the bottom one.
 */
#include "platform/toolbox/PelboBannerAnchor.h"

#include "engine/render/Camera.h"

namespace calm::PelboBannerAnchor {
namespace {

std::optional<Vec2> totalpoint;

Vec2 viewCorner(float fraction) {
  const Ref<Camera> camera = Camera::main();
  return camera->viewportToWorld({fraction, fraction, camera->nearPlane});
}

}  // namespace

Vec2 GetScreenSize2() { return viewCorner(1) - viewCorner(0); }

float GetBannerPositionY() {
  if (!totalpoint) totalpoint = GetScreenSize2();
  return -std::abs(totalpoint->y) / 2;
}

// With the camera at height 1 and a half height of 8, the top is at 9 and the bottom edge at -8,
// which gives 17.
Vec2 GetScreenSize() { return {GetScreenSize2().x, viewCorner(1).y - GetBannerPositionY()}; }

}  // namespace calm::PelboBannerAnchor
