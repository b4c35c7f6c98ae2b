#pragma once

#include "engine/physics2d/Body2D.h"

namespace calm {

class Joint2D : public JointBase {
 public:
  Ref<Body2D> connectedBody;

  /// Sets `connectedBody` and takes the rest pose, and what is automatic of anchor and distance, at once.
  void connect(Ref<Body2D> body);

 protected:
  physics::Space& space() const override;
  Ref<BodyBase> other() const override { return connectedBody; }
};

/// Keeps the anchors `distance` apart. Its `autoAnchor` is off unless a template turns it on.
class SpringJoint2D : public Joint2D {
 public:
  SpringJoint2D() { autoAnchor = false; }

  /// With `autoDistance`, connecting sets it to how far apart the anchors then are.
  float distance = 1;
  bool autoDistance = true;
  /// Swings a second, whatever the masses; 0 makes a rigid rod.
  float frequency = 1;
  /// 1 comes to rest without overshooting.
  float dampingRatio = 0;

 protected:
  void tie() override;
};

/// A pin. Angles are this body's, in degrees anticlockwise from the rest pose.
class HingeJoint2D : public Joint2D {
 public:
  /// [least, greatest]
  std::optional<Vec2> limits;
  /// Degrees a second. The motor is off while its torque is 0; at speed 0 it is a brake.
  float motorSpeed = 0, motorTorque = 0;
};

}  // namespace calm
