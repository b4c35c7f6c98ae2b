#pragma once

#include "engine/physics3d/Body.h"

namespace calm {

/// A sprung wheel under the nearest body above it. It hangs from its object's position along the body's -y and rolls
/// along the body's +z, so its own object is free to spin. It has no collider: a ray finds the scenery.
class Wheel : public Component {
 public:
  float radius = 0.5f;
  float suspensionDistance = 0.3f;
  /// Force per unit of compression, and per unit of speed.
  float spring = 35000, damper = 4500;
  /// The greatest force along the ground, as a share of the load.
  float grip = 1;
  float motorTorque = 0, brakeTorque = 0;
  float steerAngle = 0;

  /// Turns a minute, positive when rolling forwards.
  float rpm() const { return rpm_; }
  bool isGrounded() const { return grounded_; }
  /// Where the hub is now, in world space.
  Vec3 hubPosition() const;

 protected:
  void onEnable() override;
  void onDisable() override;
  void onPhysicsStep() override;

 private:
  friend struct Suspension;

  float rpm_ = 0, drop_ = 0, lastBrakeTorque_ = 0;
  bool grounded_ = false;
};

}  // namespace calm
