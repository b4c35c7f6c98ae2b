#pragma once

#include <limits>

#include "engine/scene/Component.h"

// What bodies, colliders and joints have in common in two and in three dimensions; docs/physics.md has the rules.
// Their public fields may be changed at any time and take effect at the next query or physics step.
namespace calm {

namespace physics {
class Space;
struct BodyState;
struct Shape;
struct JointState;
class Geometry;
}  // namespace physics

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();
/// What a query looks at unless it is told otherwise.
inline constexpr LayerMask kQueriedLayers{~(1u << Layers::kNoRays)};

/// A set of world axes. Templates write their letters: "z", "xy".
struct Axes {
  bool x = false, y = false, z = false;

  static constexpr Axes all() { return {true, true, true}; }
  /// 0 along the axes of the set, 1 along the others.
  Vec3 others() const { return {!x, !y, !z}; }
  bool operator==(const Axes&) const = default;
};
CALM_PLAIN_CODEC(Axes);

enum class BodyType {
  Dynamic,
  Kinematic,  // moved through its object; in 2D it also travels at its velocity
  Static,
};
CALM_ENUM(BodyType, Dynamic, Kinematic, Static);

enum class ForceMode {
  Force,         // acts through the next physics step
  Acceleration,  // the same, whatever the mass
  Impulse,       // acts at once
  VelocityChange,
};

struct BodySettings {
  BodyType type = BodyType::Dynamic;
  float mass = 1;
  /// In 1/s: under gravity g a body falls no faster than g / drag.
  float drag = 0, angularDrag = 0.05f;
  bool useGravity = true;
  float gravityScale = 1;
  /// A 2D body turns about "z".
  Axes freezePosition, freezeRotation;
  /// No body passes through scenery; a continuous one does not pass through other dynamic bodies either.
  bool continuous = false;
  bool canSleep = true;
  /// In the object's space, in place of the middle of the colliders.
  std::optional<Vec3> massCenter;

  bool operator==(const BodySettings&) const = default;
};

/// Hiding a body stops it. A force or velocity that is not finite is logged and ignored.
class BodyBase : public Component, public BodySettings {
 public:
  bool isDynamic() const { return type == BodyType::Dynamic; }
  void setKinematic(bool kinematic) { type = kinematic ? BodyType::Kinematic : BodyType::Dynamic; }
  void unfreeze() { freezePosition = freezeRotation = {}; }
  float speed() const { return glm::length(velocity_); }
  /// Clears the velocity and the angular velocity.
  void stop();
  bool isSleeping() const;
  void wakeUp() { stirred_ = true; }
  /// In the object's space.
  Vec3 centerOfMass() const;

 protected:
  void onEnable() override;
  void onDisable() override;
  void onParentChanged() override;
  virtual physics::Space& space() const = 0;

  void setMotion(Vec3 velocity, Vec3 angularVelocity);
  void push(Vec3 force, ForceMode mode);
  void pushAt(Vec3 force, Vec3 worldPoint, ForceMode mode);
  void twist(Vec3 torque, ForceMode mode);

  Vec3 velocity_, angularVelocity_;

 private:
  friend Declaration<BodyBase>;
  friend class physics::Space;

  bool accepts(Vec3 value, std::string_view what) const;

  physics::BodyState* state_ = nullptr;
  bool stirred_ = false;
};

/// A shape that follows its object's pose and scale. It belongs to the nearest body at or above its object; with
/// none it is scenery, which may be moved freely and then pushes what is in its way.
class ColliderBase : public Component {
 public:
  /// Reports what overlaps it in place of colliding.
  bool isTrigger = false;
  /// Two colliders rub with the geometric mean of their frictions and bounce with the greater bounciness.
  float friction = 0.5f, bounciness = 0;
  /// Narrows the layer matrix for this collider alone.
  LayerMask collidesWith;

  /// In world space; a point while the collider is hidden or has no extent.
  Bounds bounds() const;

 protected:
  void onEnable() override;
  void onDisable() override;
  void onParentChanged() override;
  virtual physics::Space& space() const = 0;
  /// Changes whenever a field that describes the shape does.
  virtual std::size_t fingerprint() const = 0;
  /// The shape under `stretch` (the scale and skew of its object); null when that leaves nothing of it.
  /// Throws DataError when the fields describe no shape.
  virtual std::shared_ptr<physics::Geometry> build(const glm::mat3& stretch) const = 0;
  Ref<BodyBase> owner() const;

 private:
  friend class physics::Space;

  physics::Shape* shape_ = nullptr;
};

/// Ties the body on its own object to a connected body or, with none, to the scenery that it is a child of.
/// The pose in which the two are first connected is the joint's rest pose.
class JointBase : public Component {
 public:
  /// In this object's space.
  Vec3 anchor;
  /// In the connected object's space. With `autoAnchor`, connecting puts it where `anchor` then is.
  Vec3 connectedAnchor;
  bool autoAnchor = true;
  bool collideConnected = false;
  /// Under a greater force the joint destroys itself, so links to it test false; 0 breaks it at the next step.
  float breakForce = kUnlimited;
  Event<> broke;

  Vec3 worldAnchor() const { return object()->toWorld(anchor); }
  Vec3 worldConnectedAnchor() const;
  /// What the joint bore in the last physics step.
  float force() const { return force_; }

 protected:
  void onEnable() override;
  void onDisable() override;
  void onCopied(const Component& original) override;
  virtual physics::Space& space() const = 0;
  virtual Ref<BodyBase> other() const = 0;
  /// Takes the present pose as the rest pose.
  virtual void tie();

 private:
  friend class physics::Space;

  Ref<Object> farObject() const;

  physics::JointState* state_ = nullptr;
  std::optional<Life> tiedTo_;
  Ref<Object> scenery_;
  Quat restRotation_;  // of this object, seen from the far one
  bool retied_ = false;
  float force_ = 0;
};

/// One side's view of two colliders that touch.
template <class BodyT, class ColliderT, class Vector>
struct BasicContact {
  /// The object of the other side's body, or of its collider when it has no body.
  Ref<Object> object;
  Ref<Object> colliderObject;
  Ref<BodyT> body;
  Ref<ColliderT> collider, ownCollider;
  Vector point;
  /// Points away from the other side.
  Vector normal;
  /// The other side's velocity less this side's, before the step.
  Vector relativeVelocity;
  /// What this side received along the normal during the step.
  Vector impulse;
};

/// On a camera: pointer events reach the 2D and 3D colliders that it sees.
class ColliderPicker : public Component {
 public:
  LayerMask layers = kQueriedLayers;
};

/// Where an object is drawn in this frame, which for one on a moving body lies between two physics steps.
/// A camera that follows this in place of position() does not judder.
Vec3 smoothPosition(Ref<Object> object);

/// What is in a physics world now, for leak checks.
struct PhysicsCounts {
  int bodies = 0, colliders = 0, joints = 0;

  bool operator==(const PhysicsCounts&) const = default;
};

}  // namespace calm
