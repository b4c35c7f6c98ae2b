#pragma once

#include "engine/physics/Parts.h"

// What a Space asks of the library behind it. Lengths are world units and angles radians; in 2D z is ignored.
namespace calm::physics {

struct Pose {
  Vec3 position;
  Quat rotation;

  Vec3 operator*(Vec3 point) const { return position + rotation * point; }
  Pose operator*(const Pose& inner) const { return {*this * inner.position, rotation * inner.rotation}; }
  Pose inverse() const { return {glm::conjugate(rotation) * -position, glm::conjugate(rotation)}; }
  bool operator==(const Pose&) const = default;
};

/// The axis of a rotation times its angle, the shorter way round.
Vec3 turnOf(Quat rotation);
Quat rotationOf(Vec3 turn);
/// The spread about an origin of a unit mass at `offset`.
glm::mat3 spreadOfPoint(Vec3 offset);

/// Mixes the bytes of plain values, and of lists of them, into a collider's fingerprint.
template <class... Values>
std::size_t fingerprintOf(const Values&... values) {
  std::size_t hash = 0;
  auto mix = [&]<class T>(const T& value) {
    std::string_view bytes(reinterpret_cast<const char*>(&value), sizeof value);
    if constexpr (requires { value.data(); }) {
      bytes = {reinterpret_cast<const char*>(value.data()), value.size() * sizeof(*value.data())};
    }
    hash = hash * 31 + std::hash<std::string_view>()(bytes);
  };
  (mix(values), ...);
  return hash;
}

struct Hit {
  float distance = 0;
  Vec3 normal;
  Vec2 uv;
};

/// A collider's shape with its scale worked in, around its object's position.
class Geometry {
 public:
  virtual ~Geometry() = default;
  virtual Bounds bounds(const Pose& pose) const = 0;
  virtual bool overlaps(const Pose& pose, const Geometry& other, const Pose& otherPose) const = 0;
  /// `ray` and the hit are in the geometry's own space; `length` is finite.
  virtual std::optional<Hit> cast(const Ray& ray, float length) const = 0;

  float volume = 0;
  Vec3 centroid;
  /// The inertia of a unit mass about the centroid.
  glm::mat3 spread{0};
  /// Half of its least extent.
  float thickness = 0;
};

struct Surface {
  bool isTrigger = false;
  float friction = 0, bounciness = 0;
  int layer = 0;
  std::uint32_t collidesWith = 0;

  bool operator==(const Surface&) const = default;
};

/// One body of the solver: a dynamic body with all its colliders, or something that only the game moves.
class Solid {
 public:
  virtual ~Solid() = default;
  /// Replaces the shapes, each at its `offset`, and takes up the settings and the mass properties.
  virtual void rebuild(std::span<Shape* const> shapes) = 0;
  /// Jumps to `pose`.
  virtual void teleport() = 0;
  virtual void wake() = 0;

  bool dynamic = false;
  BodySettings settings;
  Vec3 center, inertia;  // along its own axes
  float thickness = 0, reach = 0;

  // Read by a step, which for a dynamic solid also writes the first four.
  Pose pose;
  Vec3 velocity, spin;
  bool asleep = false;
  Vec3 force, torque;
  /// Where a solid that is not dynamic is to be after the step.
  Pose target;

  bool moves() const { return dynamic ? !asleep : velocity != Vec3(0) || spin != Vec3(0); }
};

/// A collider as the physics last saw it.
struct Shape {
  ColliderBase* collider = nullptr;
  std::uint64_t id = 0;
  std::size_t index = 0;
  BodyState* body = nullptr;
  /// Null while there is nothing to collide with.
  std::shared_ptr<Geometry> geometry;
  Surface surface;
  Pose pose;
  /// From its dynamic body.
  Pose offset;
  Bounds bounds;
  /// Its own solid, while it is not part of a dynamic body.
  std::unique_ptr<Solid> solid;

  glm::mat3 stretch{0};
  std::uint32_t version = 0;
  std::size_t fingerprint = 0;
  bool stale = true, attached = false, refused = false, needsRebuild = true, needsOverlapTest = true;

  bool collides() const { return geometry && !surface.isTrigger; }
};

/// Where a joint sits on its two solids, in their own spaces.
struct JointFrame {
  Vec3 anchor, farAnchor;
  /// The near solid's rotation at rest, seen from the far one.
  Quat rest;
};

/// A joint of the solver.
class Link {
 public:
  virtual ~Link() = default;
  /// Before every step; also takes up the joint's fields.
  virtual void update(const JointFrame& frame) = 0;
  /// The mean over the last step.
  virtual float force() const = 0;
};

class Solver {
 public:
  virtual ~Solver() = default;
  virtual std::unique_ptr<Solid> makeSolid(bool dynamic, const Pose& pose) = 0;
  virtual std::unique_ptr<Link> makeLink(const JointBase& joint, Solid& near, Solid& far) = 0;
  /// One physics step of the dynamic solids and of those others that move or have just stopped.
  /// It tells the Space of every touch and calls no game code.
  virtual void step(std::span<Solid* const> solids, Vec3 gravity) = 0;
};

}  // namespace calm::physics
