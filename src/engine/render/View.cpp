/*
 * Works out how a picture maps the world to clip space, through a camera or with world units as
 * screen pixels, and what that makes visible. The matrix a View holds can be handed to Frustum,
 * which tests boxes against it.
 */
#include "engine/render/View.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/host/Options.h"

namespace calm {

Mat4 viewFrom(Vec3 position, Quat rotation) {
  return glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
}

Frustum::Frustum(const Mat4& worldToClip) {
  const Mat4 rows = glm::transpose(worldToClip);
  for (int axis = 0; axis < 3; ++axis) {
    // A point is inside when -w <= x <= w, and likewise for y and z; each pair of planes is those
    // two inequalities, positive inside.
    planes_[2 * axis] = rows[3] + rows[axis];
    planes_[2 * axis + 1] = rows[3] - rows[axis];
  }
}

bool Frustum::touches(const Bounds& bounds) const {
  const Vec3 center = bounds.center(), reach = glm::abs(bounds.size()) * 0.5f;
  return std::ranges::all_of(planes_, [&](Vec4 plane) {
    // Adds the box's reach along the plane's normal, so the corner furthest inside decides.
    return glm::dot(Vec3(plane), center) + plane.w + glm::dot(glm::abs(Vec3(plane)), reach) >= 0;
  });
}

View View::through(const Camera& camera, Int2 pixels) {
  const Object& object = *camera.object();
  const Mat4& drawn = object.drawnMatrix();
  View view{&camera, pixels, Vec3(drawn[3])};
  // A drawn matrix that differs from the physics one has no stored rotation, so it is rebuilt from
  // the matrix's axes.
  view.rotation = drawn == object.worldMatrix() ? object.rotation() : lookRotation(Vec3(drawn[2]), Vec3(drawn[1]));
  // The screen's picture is rounded to whole pixels, which must not move the world against the overlay.
  const bool hasOwnShape = std::abs(pixels.y * camera.aspect() - pixels.x) < 2;
  view.projection = camera.projectionMatrix(hasOwnShape ? camera.aspect() : float(pixels.x) / pixels.y);
  view.worldToClip = view.projection * viewFrom(view.eye, view.rotation);
  return view;
}

View View::overlay(Int2 pixels) {
  View view{nullptr, pixels};
  // With a screen 540 wide, x = 270 lands at 0 in clip space; depth is flattened to 0.
  view.projection = glm::translate(Mat4(1), Vec3(-1, -1, 0)) * glm::scale(Mat4(1), Vec3(2.f / Screen::size(), 0));
  view.worldToClip = view.projection;
  return view;
}

float View::pixelsPerUnit(float depth) const {
  // Clip space is 2 high, hence the half.
  const float atUnitDepth = projection[1][1] * pixels.y / 2;
  return camera && !camera->orthographic ? atUnitDepth / std::max(depth, camera->nearPlane) : atUnitDepth;
}

}  // namespace calm
