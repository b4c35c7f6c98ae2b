#pragma once

#include "engine/physics3d/Body.h"

namespace calm {

class Joint : public JointBase {
 public:
  Ref<Body> connectedBody;

  /// Sets `connectedBody` and takes the rest pose, and with `autoAnchor` the connected anchor, at once.
  void connect(Ref<Body> body);

 protected:
  physics::Space& space() const override;
  Ref<BodyBase> other() const override { return connectedBody; }
};

/// Pulls or pushes the anchors until they are between the two distances apart.
class SpringJoint : public Joint {
 public:
  /// Force per unit of stretch, and per unit of speed.
  float spring = 10, damper = 0.2f;
  float minDistance = 0, maxDistance = 0;
};

/// Holds the anchors together and the rest pose with them.
class FixedJoint : public Joint {};

/// Holds the anchors together and lets the body turn. Angles are this body's, in degrees from the rest pose.
class TurningJoint : public Joint {
 public:
  /// In this object's space.
  Vec3 axis{1, 0, 0};
  /// Torque per radian back to the rest pose, torque per radian a second, and a constant torque against any turning.
  float spring = 0, damper = 0, friction = 0;
};

/// Turns about `axis` only.
class HingeJoint : public TurningJoint {
 public:
  /// [least, greatest], within 180 degrees either way.
  std::optional<Vec2> limits;
  /// Degrees a second. The motor is off while its torque is 0.
  float motorSpeed = 0, motorTorque = 0;
};

/// A shoulder or a hip: `axis` runs along the limb, which swings, leans to the side and twists within limits.
class SwingTwistJoint : public TurningJoint {
 public:
  Vec2 twistLimits{-30, 30};
  /// In this object's space, across the limb.
  Vec3 swingAxis{0, 0, 1};
  /// [least, greatest] about `swingAxis`.
  Vec2 swingLimits{-45, 45};
  /// Either way about the third axis; 75 at most.
  float sideLimit = 45;
};

}  // namespace calm
