#pragma once

#include "engine/physics3d/Body.h"
#include "engine/render/Mesh.h"

namespace calm {

class Collider : public ColliderBase {
 public:
  Vec3 center;

  /// Empty for scenery.
  Ref<Body> body() const { return owner().as<Body>(); }

 protected:
  physics::Space& space() const override;
};

class BoxCollider : public Collider {
 public:
  Vec3 size{1};

 protected:
  std::size_t fingerprint() const override;
  std::shared_ptr<physics::Geometry> build(const glm::mat3& stretch) const override;
};

/// Stays round: it takes the greatest of its object's scales.
class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

 protected:
  std::size_t fingerprint() const override;
  std::shared_ptr<physics::Geometry> build(const glm::mat3& stretch) const override;
};

class CapsuleCollider : public Collider {
 public:
  enum class Axis { x, y, z };

  float radius = 0.5f;
  /// From tip to tip.
  float height = 2;
  Axis axis = Axis::y;

 protected:
  std::size_t fingerprint() const override;
  std::shared_ptr<physics::Geometry> build(const glm::mat3& stretch) const override;
};
CALM_ENUM(CapsuleCollider::Axis, x, y, z);

/// The mesh's triangles, or its convex hull: always the hull on a dynamic body and as a trigger.
/// Rays meet triangles from the front only, and report the mesh's UV there.
class MeshCollider : public Collider {
 public:
  Asset<Mesh> mesh;
  bool convex = false;

 protected:
  std::size_t fingerprint() const override;
  std::shared_ptr<physics::Geometry> build(const glm::mat3& stretch) const override;

 private:
  bool usesHull() const;
};

using Contact = BasicContact<Body, Collider, Vec3>;

// Both kinds of handler are called after the solver, on the collider's object and on its body's, and may do anything.
// A pair ends too when the other side is hidden, but not when it is destroyed.

/// One of the two sides is a dynamic body. Stay comes in every later step in which one of them is awake.
struct ContactHandler {
  virtual void onContactBegin(const Contact&) {}
  virtual void onContactStay(const Contact&) {}
  virtual void onContactEnd(const Contact&) {}
};

/// One of the two sides is a trigger; neither needs a body. Stay comes in every step after the first.
struct TriggerHandler {
  virtual void onTriggerEnter(Ref<Collider> /*other*/) {}
  virtual void onTriggerStay(Ref<Collider> /*other*/) {}
  virtual void onTriggerExit(Ref<Collider> /*other*/) {}
};

}  // namespace calm
