#pragma once

#include "engine/physics2d/Body2D.h"

namespace calm {

class Collider2D : public ColliderBase {
 public:
  Vec2 offset;

  /// Empty for scenery.
  Ref<Body2D> body() const { return owner().as<Body2D>(); }
  bool contains(Vec2 worldPoint) const;

 protected:
  physics::Space& space() const override;
};

class BoxCollider2D : public Collider2D {
 public:
  /// Left out, the box is the object's rectangle, or a unit square for an object that has none.
  std::optional<Vec2> size;
  /// Rounds the corners off, inside the size: half the shorter side makes a capsule.
  float cornerRadius = 0;

 protected:
  std::size_t fingerprint() const override;
  std::shared_ptr<physics::Geometry> build(const glm::mat3& stretch) const override;

 private:
  Rect area() const;
};

/// Stays round: it takes the greater of its object's scales.
class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

 protected:
  std::size_t fingerprint() const override;
  std::shared_ptr<physics::Geometry> build(const glm::mat3& stretch) const override;
};

/// Any outline that does not cross itself, in either direction.
class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Vec2> points;

 protected:
  std::size_t fingerprint() const override;
  std::shared_ptr<physics::Geometry> build(const glm::mat3& stretch) const override;
};

/// A line through the points, solid from both sides. Edges do not collide with edges.
class EdgeCollider2D : public Collider2D {
 public:
  std::vector<Vec2> points;

 protected:
  std::size_t fingerprint() const override;
  std::shared_ptr<physics::Geometry> build(const glm::mat3& stretch) const override;
};

using Contact2D = BasicContact<Body2D, Collider2D, Vec2>;

// Both kinds of handler are called after the solver, on the collider's object and on its body's, and may do anything.
// A pair ends too when the other side is hidden, but not when it is destroyed.

/// One of the two sides is a dynamic body. Stay comes in every later step in which one of them is awake.
struct ContactHandler2D {
  virtual void onContactBegin(const Contact2D&) {}
  virtual void onContactStay(const Contact2D&) {}
  virtual void onContactEnd(const Contact2D&) {}
};

/// One of the two sides is a trigger; neither needs a body. Stay comes in every step after the first.
struct TriggerHandler2D {
  virtual void onTriggerEnter(Ref<Collider2D> /*other*/) {}
  virtual void onTriggerStay(Ref<Collider2D> /*other*/) {}
  virtual void onTriggerExit(Ref<Collider2D> /*other*/) {}
};

/// Pushes the bodies that are inside the trigger on its object.
class ForceArea2D : public Component, public TriggerHandler2D {
 public:
  /// Degrees anticlockwise from the world's +x.
  float angle = 90;
  float force = 0;
  /// Up to this much is added at random, for each body and step.
  float variation = 0;
  /// Added to the bodies' own, in 1/s.
  float drag = 0;

  void onTriggerEnter(Ref<Collider2D> other) override { onTriggerStay(other); }
  void onTriggerStay(Ref<Collider2D> other) override;
};

}  // namespace calm
