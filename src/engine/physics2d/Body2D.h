#pragma once

#include "engine/physics/Parts.h"

namespace calm {

/// A rigid body on the world's xy plane; BodySettings lists its fields. Its object keeps its z.
class Body2D : public BodyBase {
 public:
  Vec2 velocity() const { return Vec2(velocity_); }
  void setVelocity(Vec2 velocity) { setMotion({velocity, 0}, angularVelocity_); }
  /// Degrees a second, anticlockwise.
  float angularVelocity() const { return angularVelocity_.z; }
  void setAngularVelocity(float degrees) { setMotion(velocity_, {0, 0, degrees}); }

  void addForce(Vec2 force, ForceMode mode = ForceMode::Force) { push({force, 0}, mode); }
  void addImpulse(Vec2 impulse) { push({impulse, 0}, ForceMode::Impulse); }
  void addForceAt(Vec2 force, Vec2 worldPoint, ForceMode mode = ForceMode::Force) {
    pushAt({force, 0}, {worldPoint, object()->position().z}, mode);
  }
  /// The two modes that ignore the mass take degrees.
  void addTorque(float torque, ForceMode mode = ForceMode::Force) { twist({0, 0, torque}, mode); }

 protected:
  physics::Space& space() const override;
};

/// The solver is at its best with things 0.1 to 10 metres across. A template that works in other units, such as the
/// pixels of a canvas, says so with one of these anywhere in it. Gravity, forces and speeds stay in world units.
class PhysicsScale2D : public Component {
 public:
  float unitsPerMeter = 100;

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace calm
