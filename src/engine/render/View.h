#pragma once

#include "engine/render/Camera.h"

namespace calm {

/// From world space to that of an eye.
Mat4 viewFrom(Vec3 position, Quat rotation);

class Frustum {
 public:
  explicit Frustum(const Mat4& worldToClip);

  /// False only when the box lies wholly outside.
  bool touches(const Bounds& bounds) const;

 private:
  std::array<Vec4, 6> planes_;
};

/// How one picture looks at the world.
struct View {
  /// From where the camera is drawn, which may be between two physics steps.
  static View through(const Camera& camera, Int2 pixels);
  /// World space is screen pixels.
  static View overlay(Int2 pixels);

  /// The distance in front of the eye.
  float depthOf(Vec3 point) const { return glm::dot(point - eye, rotation * kForward); }
  float pixelsPerUnit(float depth) const;

  const Camera* camera = nullptr;
  Int2 pixels;
  Vec3 eye;
  Quat rotation;
  Mat4 projection, worldToClip;
};

}  // namespace calm
