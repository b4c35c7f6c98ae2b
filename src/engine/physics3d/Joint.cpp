/*
 * Turns joint components into links that act on Bullet bodies, and registers the components'
 * fields at the end. makeLink3D picks the link: a spring pushes its two bodies by hand before each
 * substep, while the other joints become one Bullet constraint made of rows of wanted speeds. For
 * that constraint beforeSubstep sets the step length, Bullet calls getInfo1 to plan and count the
 * rows and getInfo2 to write them, and afterSubstep adds up the impulse. Links read the joint's
 * settings afresh, so a joint must outlive its link.
 */
#include "engine/physics3d/Joint.h"

#include "engine/physics3d/Bullet.h"

namespace calm {
namespace physics {
namespace {

/// The share of a joint's error that one substep mends, and the speeds that mending may reach.
constexpr btScalar kMending = 0.4, kTopMendingSpeed = 30, kTopMendingSpin = 8;
/// Radians before a limit at which it starts to be watched.
constexpr btScalar kLimitLookahead = 0.3;
/// Degrees; at a right angle a swing could not be told from a twist.
constexpr float kWidestLean = 75;

// A NaN fails the comparison and becomes 0 as well. The cap keeps an infinite setting finite, so
// that multiplying it by an angle of 0 cannot give a NaN.
btScalar positive(float value) { return value > 0 ? std::min(value, 1e12f) : 0; }

btVector3 unitOr(const btVector3& vector, const btVector3& fallback) {
  return vector.length2() > 1e-12 ? vector.normalized() : fallback;
}

btVector3 across(const btVector3& axis) {
  btVector3 first, second;
  btPlaneSpace1(axis, first, second);
  return first;
}

/// The axis of a rotation times its angle.
btVector3 turnOf(const btQuaternion& rotation) {
  // A quaternion and its negative are the same rotation; the flip at negative w takes the shorter
  // way round. A quarter turn about y, (0, 0.707, 0, 0.707), gives (0, 1.571, 0). Near zero the
  // sine equals the half angle, so doubling it is enough and avoids 0 / 0.
  const btVector3 axis = btVector3(rotation.x(), rotation.y(), rotation.z()) * (rotation.w() < 0 ? -1 : 1);
  const btScalar sine = axis.length();
  return sine > 1e-12 ? axis * (2 * std::atan2(sine, std::abs(rotation.w())) / sine) : axis * 2;
}

class ListedLink : public Link3D {
 public:
  ListedLink(Solid3D& near, Solid3D& far, std::vector<Link3D*>& links) : Link3D(near, far), links_(links) {
    links.push_back(this);
  }
  ~ListedLink() override { std::erase(links_, this); }
  void update(const JointFrame& frame) override { frame_ = frame; }

 protected:
  // Bullet's transform has its origin at the centre of mass, so the centre comes off the anchor
  // first.
  btVector3 nearPoint() const { return near.rigid.getWorldTransform() * toBullet(frame_.anchor - near.center); }
  btVector3 farPoint() const { return far.rigid.getWorldTransform() * toBullet(frame_.farAnchor - far.center); }
  bool awake() const { return (near.dynamic && near.rigid.isActive()) || (far.dynamic && far.rigid.isActive()); }

  JointFrame frame_;

 private:
  std::vector<Link3D*>& links_;
};

class SpringLink : public ListedLink {
 public:
  SpringLink(const SpringJoint& joint, Solid3D& near, Solid3D& far, std::vector<Link3D*>& links)
      : ListedLink(near, far, links), joint_(joint) {}

  void beforeSubstep(btScalar seconds) override {
    const btVector3 here = nearPoint(), there = farPoint();
    const btScalar length = here.distance(there), shortest = positive(joint_.minDistance);
    // Distance outside the allowed range: with limits 1 and 3, a length of 5 gives 2, 0.4 gives
    // -0.6 and 2 gives 0. A maximum below the minimum counts as the minimum, because clamp needs
    // its bounds in order.
    const btScalar stretch = length - std::clamp(length, shortest, std::max(shortest, positive(joint_.maxDistance)));
    if (!awake()) return;
    // Slack time counts as loaded time too, so it is added before the next return. Anchors that
    // coincide have no direction to push in.
    loadedSeconds += seconds;
    if (stretch == 0 || length < 1e-9) return;
    const btVector3 along = (here - there) / length;
    const btScalar speed = along.dot(velocityAt(near.rigid, here) - velocityAt(far.rigid, there));
    const btScalar mobility = mobilityAt(near.rigid, here, along) + mobilityAt(far.rigid, there, along);
    const btVector3 push =
        along * springImpulse(stretch, speed, positive(joint_.spring), positive(joint_.damper), mobility, seconds);
    pushAt(near.rigid, here, push);
    pushAt(far.rigid, there, -push);
    impulse += push;
  }

 private:
  const SpringJoint& joint_;
};

/// Every joint that holds two anchors together. Bullet's own kinds mend any error at any speed, which flings limbs
/// about, so this one writes its rows itself: three for the anchors, then what the kind does about turning.
class PinLink : public ListedLink, public btTypedConstraint {
 public:
  PinLink(const JointBase& joint, Solid3D& near, Solid3D& far, btDynamicsWorld& world, std::vector<Link3D*>& links)
      : ListedLink(near, far, links),
        btTypedConstraint(D6_CONSTRAINT_TYPE, near.rigid, far.rigid),
        world_(world),
        hinge_(dynamic_cast<const HingeJoint*>(&joint)),
        swingTwist_(dynamic_cast<const SwingTwistJoint*>(&joint)) {
    setJointFeedback(&feedback_);
    world.addConstraint(this);
  }
  ~PinLink() override { world_.removeConstraint(this); }

  void update(const JointFrame& frame) override {
    ListedLink::update(frame);
    // Bullet does not turn sleeping bodies, so a running motor keeps both awake. At speed 0 it
    // merely brakes and lets them sleep.
    if (!hinge_ || hinge_->motorTorque <= 0 || hinge_->motorSpeed == 0) return;
    near.wake();
    far.wake();
  }

  void beforeSubstep(btScalar seconds) override {
    seconds_ = seconds;
    // Clears the last substep's forces, so that they are not counted again if Bullet leaves this
    // joint unsolved.
    feedback_.m_appliedForceBodyA = feedback_.m_appliedForceBodyB = btVector3(0, 0, 0);
  }

  void afterSubstep(btScalar seconds) override {
    if (!awake()) return;
    loadedSeconds += seconds;
    // Bullet leaves out the frozen axes of each side.
    const btVector3 onNear = feedback_.m_appliedForceBodyA, onFar = -feedback_.m_appliedForceBodyB;
    impulse += (onNear.length2() > onFar.length2() ? onNear : onFar) * seconds;
  }

 private:
  /// Asks for a speed of the near body against the far one, within bounds on the impulse.
  struct Row {
    btVector3 axis;
    btScalar speed = 0, least = -SIMD_INFINITY, greatest = SIMD_INFINITY;
  };

  void getInfo1(btConstraintInfo1* info) override {
    turns_.clear();
    // atRest is the orientation that the near body would have in the rest pose. turned is the
    // world rotation from there to where it is now, so it is the identity while the pose holds.
    const btQuaternion atRest = far.rigid.getOrientation() * toBullet(frame_.rest);
    const btQuaternion turned = near.rigid.getOrientation() * atRest.inverse();
    if (hinge_) {
      planHinge(atRest, turned);
    } else if (swingTwist_) {
      planSwingTwist(atRest, turned);
    } else {
      for (int i = 0; i < 3; ++i) hold(worldAxis(i), turnOf(turned)[i]);
    }
    // Bullet sets rows aside by this count, so getInfo2 must write exactly as many.
    info->m_numConstraintRows = 3 + int(turns_.size());
    info->nub = 0;
  }

  void getInfo2(btConstraintInfo2* info) override {
    int at = 0;
    auto write = [&](const btVector3& linear, const btVector3& nearTurn, const btVector3& farTurn, const Row& row) {
      for (int i = 0; i < 3; ++i) {
        info->m_J1linearAxis[at + i] = linear[i];
        info->m_J2linearAxis[at + i] = -linear[i];
        info->m_J1angularAxis[at + i] = nearTurn[i];
        info->m_J2angularAxis[at + i] = -farTurn[i];
      }
      info->m_constraintError[at] = row.speed;
      info->m_lowerLimit[at] = row.least;
      info->m_upperLimit[at] = row.greatest;
      at += info->rowskip;
    };
    for (const Row& row : turns_) write({0, 0, 0}, row.axis, row.axis, row);

    const btVector3 here = nearPoint(), there = farPoint();
    const btVector3 nearArm = here - near.rigid.getCenterOfMassPosition();
    const btVector3 farArm = there - far.rigid.getCenterOfMassPosition();
    // Closes 0.4 of the gap within the substep, at 30 units a second at most. With substeps of
    // 0.01 s a gap of 0.1 asks for 4; a gap of 1.5 asks for 60, which the next line divides by 2.
    btVector3 mending = (there - here) * (kMending / seconds_);
    mending /= std::max(mending.length() / kTopMendingSpeed, 1.0);
    for (int i = 0; i < 3; ++i) {
      const btVector3 axis = worldAxis(i);
      write(axis, nearArm.cross(axis), farArm.cross(axis), {axis, mending[i]});
    }
  }

  void planHinge(const btQuaternion& atRest, const btQuaternion& turned) {
    const btVector3 own = unitOr(toBullet(hinge_->axis), {1, 0, 0});
    // tilt points along the axis about which the hinge has leaned, with the sine of the lean as
    // its length. The two rows at the end hold it at zero, which leaves one free turn.
    const btVector3 axis = quatRotate(atRest, own), tilt = axis.cross(quatRotate(turned, axis));
    const btScalar angle = twistOf(turned, axis);
    resist(*hinge_, axis, angle);
    if (hinge_->motorTorque > 0 && std::isfinite(hinge_->motorSpeed)) {
      const btScalar most = positive(hinge_->motorTorque) * seconds_;
      add({axis, hinge_->motorSpeed * kToRadians, -most, most});
    }
    if (hinge_->limits) limit(axis, angle, *hinge_->limits);
    for (const btVector3& side : {across(axis), axis.cross(across(axis))}) hold(side, tilt.dot(side));
  }

  void planSwingTwist(const btQuaternion& atRest, const btQuaternion& turned) {
    const btVector3 limb = quatRotate(atRest, unitOr(toBullet(swingTwist_->axis), {1, 0, 0}));
    // main is swingAxis squared up to the limb, so a swingAxis that is not quite perpendicular
    // still works, and one along the limb falls back to some perpendicular. With the limb on x and
    // swingAxis on z, side is -y and main is z.
    const btVector3 side = unitOr(limb.cross(quatRotate(atRest, toBullet(swingTwist_->swingAxis))), across(limb));
    const btVector3 main = side.cross(limb), now = quatRotate(turned, limb);
    for (const btVector3& axis : {limb, main, side}) resist(*swingTwist_, axis, turnOf(turned).dot(axis));

    // The turn is taken apart into a swing, a lean to the side and a twist. Each is held about the one axis that
    // changes neither of the others.
    const btScalar swing = std::atan2(-now.dot(side), now.dot(limb));
    const btVector3 leanAxis = side.rotate(main, swing), twisted = quatRotate(turned, side);
    const float lean = std::min(swingTwist_->sideLimit, kWidestLean);
    limit(main.cross(leanAxis), std::atan2(leanAxis.cross(twisted).dot(now), leanAxis.dot(twisted)),
          swingTwist_->twistLimits);
    limit(leanAxis, btAsin(now.dot(main)), {-lean, lean});
    limit(unitOr(leanAxis.cross(now), main), swing, swingTwist_->swingLimits);
  }

  static btVector3 worldAxis(int index) { return btMatrix3x3::getIdentity()[index]; }

  static btScalar twistOf(const btQuaternion& turned, const btVector3& axis) {
    return btNormalizeAngle(2 * std::atan2(axis.dot({turned.x(), turned.y(), turned.z()}), turned.w()));
  }

  btScalar mendingSpin(btScalar error) const {
    // With substeps of 0.01 s, an error of 0.1 radians asks for -4 radians a second; from 0.2 on
    // the cap of 8 holds.
    return std::clamp(-error * kMending / seconds_, -kTopMendingSpin, kTopMendingSpin);
  }

  void hold(const btVector3& axis, btScalar error) { add({axis, mendingSpin(error)}); }

  /// `excess` is how far the body has turned past a limit about the axis; short of it, it may just reach it.
  void keepBelow(const btVector3& axis, btScalar excess) {
    // The impulse may not be positive, so the row can hold the body back but not drive it to the
    // limit. At 0.05 radians short of it, with substeps of 0.01 s, 5 radians a second are let
    // through, which just reaches the limit.
    if (excess > -kLimitLookahead)
      add({axis, excess > 0 ? mendingSpin(excess / 2) : -excess / seconds_, -SIMD_INFINITY, 0});
  }

  void limit(const btVector3& axis, btScalar angle, Vec2 degrees) {
    // [-30, 10] becomes 20 either side of -10, so an angle of 15 is 25 from the middle and 5 too
    // far. Wrapping the difference lets a range cross 180: in [170, 190], -175 is 5 past the
    // middle.
    const btScalar middle = (degrees.x + degrees.y) / 2 * kToRadians,
                   reach = std::abs(degrees.y - degrees.x) / 2 * kToRadians;
    const btScalar fromMiddle = btNormalizeAngle(angle - middle);
    keepBelow(axis, fromMiddle - reach);
    keepBelow(-axis, -fromMiddle - reach);
  }

  /// Spring, damper and friction as one motor that heads for the speed at which they would balance, so none overshoots.
  void resist(const TurningJoint& joint, const btVector3& axis, btScalar angle) {
    // Adding spring times seconds allows for the spring's own change within the substep. With
    // spring 10, damper 0.9 and 0.01 s the resistance is 1; at an angle of 0.5 without spin, the
    // row heads for -5 radians a second with an impulse of at most 0.05.
    const btScalar spring = positive(joint.spring), resistance = positive(joint.damper) + spring * seconds_;
    const btScalar spin = axis.dot(near.rigid.getAngularVelocity() - far.rigid.getAngularVelocity());
    const btScalar torque = -spring * angle - resistance * spin, friction = positive(joint.friction);
    if (resistance > 0)
      add({axis, -spring * angle / resistance, std::min(torque, 0.0) * seconds_, std::max(torque, 0.0) * seconds_});
    if (friction > 0) add({axis, 0, -friction * seconds_, friction * seconds_});
  }

  /// Leaves out a row that neither body is free to obey.
  void add(const Row& row) {
    auto mobility = [&](const btRigidBody& body) {
      return (body.getInvInertiaTensorWorld() * row.axis * body.getAngularFactor()).dot(row.axis);
    };
    if (mobility(near.rigid) + mobility(far.rigid) > 1e-12) turns_.push_back(row);
  }

  void setParam(int, btScalar, int) override {}
  btScalar getParam(int, int) const override { return 0; }

  btDynamicsWorld& world_;
  const HingeJoint* hinge_;
  const SwingTwistJoint* swingTwist_;
  btJointFeedback feedback_;
  btScalar seconds_ = Time::kPhysicsStep;
  std::vector<Row> turns_;
};

}  // namespace

std::unique_ptr<Link> makeLink3D(const JointBase& joint, Solid3D& near, Solid3D& far, btDynamicsWorld& world,
                                 std::vector<Link3D*>& links) {
  // Whatever is not a spring becomes a PinLink, and getInfo1 holds a kind that it does not
  // recognise as rigidly as a FixedJoint. A new turning kind needs its own branch there.
  if (auto* spring = dynamic_cast<const SpringJoint*>(&joint))
    return std::make_unique<SpringLink>(*spring, near, far, links);
  return std::make_unique<PinLink>(joint, near, far, world, links);
}

}  // namespace physics

CALM_COMPONENT(Joint) {
  BASE(JointBase);
  FIELDS(connectedBody);
}

physics::Space& Joint::space() const { return physics::space3D(); }

void Joint::connect(Ref<Body> body) {
  connectedBody = body ? body : nullptr;
  tie();
}

CALM_COMPONENT(SpringJoint) {
  BASE(Joint);
  FIELDS(spring, damper, minDistance, maxDistance);
}

CALM_COMPONENT(FixedJoint) { BASE(Joint); }

CALM_COMPONENT(TurningJoint) {
  BASE(Joint);
  FIELDS(axis, spring, damper, friction);
}

CALM_COMPONENT(HingeJoint) {
  BASE(TurningJoint);
  FIELDS(limits, motorSpeed, motorTorque);
}

CALM_COMPONENT(SwingTwistJoint) {
  BASE(TurningJoint);
  FIELDS(twistLimits, swingAxis, swingLimits, sideLimit);
}

}  // namespace calm
