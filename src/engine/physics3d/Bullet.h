#pragma once

// Doubles cost no more than floats here, and keep small things still on floors hundreds of units across.
#define BT_USE_DOUBLE_PRECISION
#include <btBulletDynamicsCommon.h>

#include "engine/physics/Space.h"

// The private side of the 3D world. Bullet's maths has no handedness, so values pass unchanged.
namespace calm::physics {

Space& space3D();
std::unique_ptr<Solver> makeBulletSolver();

inline btVector3 toBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBullet(Quat q) { return btQuaternion(q.x, q.y, q.z, q.w).normalized(); }
inline btTransform toBullet(const Pose& pose) { return btTransform(toBullet(pose.rotation), toBullet(pose.position)); }
inline Vec3 fromBullet(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
inline Quat fromBullet(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

class Geometry3D : public Geometry {
 public:
  Bounds bounds(const Pose& pose) const override;
  bool overlaps(const Pose& pose, const Geometry& other, const Pose& otherPose) const override;
  std::optional<Hit> cast(const Ray& ray, float length) const override;

  /// Where `shape` sits in the collider's space.
  Pose local;
  std::unique_ptr<btCollisionShape> shape;
};

std::shared_ptr<Geometry> makeSphere(Vec3 center, float radius);

class Solid3D : public Solid {
 public:
  /// Its origin is the centre of mass.
  btRigidBody rigid{0, nullptr, nullptr};
};

/// One over the mass that a push along `direction` meets at a world point.
btScalar mobilityAt(const btRigidBody& body, const btVector3& point, const btVector3& direction);
btVector3 velocityAt(const btRigidBody& body, const btVector3& point);
void pushAt(btRigidBody& body, const btVector3& point, const btVector3& impulse);
/// The impulse of a damped spring over `seconds`, taken at the end of that time so that no stiffness blows up.
btScalar springImpulse(btScalar stretch, btScalar speed, btScalar spring, btScalar damper, btScalar mobility,
                       btScalar seconds);

/// A joint takes part in every substep.
class Link3D : public Link {
 public:
  Link3D(Solid3D& near, Solid3D& far) : near(near), far(far) {}
  virtual void beforeSubstep(btScalar /*seconds*/) {}
  virtual void afterSubstep(btScalar /*seconds*/) {}
  float force() const override { return loadedSeconds > 0 ? impulse.length() / loadedSeconds : 0; }

  Solid3D &near, &far;
  /// Summed over the part of the step in which a side was awake.
  btVector3 impulse{0, 0, 0};
  btScalar loadedSeconds = 0;
};

/// The new link is in `links`, and in the world, as long as it lives.
std::unique_ptr<Link> makeLink3D(const JointBase& joint, Solid3D& near, Solid3D& far, btDynamicsWorld& world,
                                 std::vector<Link3D*>& links);

/// Springs, drives and steers every wheel for one substep.
void rollWheels(btScalar seconds);

}  // namespace calm::physics
