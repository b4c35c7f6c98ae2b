#pragma once

#include "engine/physics/Parts.h"

namespace calm {

/// A 3D rigid body; BodySettings lists its fields.
class Body : public BodyBase {
 public:
  Vec3 velocity() const { return velocity_; }
  void setVelocity(Vec3 velocity) { setMotion(velocity, angularVelocity_); }
  /// Degrees a second about the world axes.
  Vec3 angularVelocity() const { return angularVelocity_; }
  void setAngularVelocity(Vec3 degrees) { setMotion(velocity_, degrees); }

  void addForce(Vec3 force, ForceMode mode = ForceMode::Force) { push(force, mode); }
  void addImpulse(Vec3 impulse) { push(impulse, ForceMode::Impulse); }
  void addForceAt(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force) { pushAt(force, worldPoint, mode); }
  /// The two modes that ignore the mass take degrees.
  void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force) { twist(torque, mode); }
  /// Away from `center`, fading to nothing at `radius`; a radius of 0 does not fade.
  void addExplosion(float force, Vec3 center, float radius, ForceMode mode = ForceMode::Force);

 protected:
  physics::Space& space() const override;
};

}  // namespace calm
