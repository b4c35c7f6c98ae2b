#pragma once

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Joint2D.h"

namespace calm {

struct RayHit2D {
  /// The collider's object.
  Ref<Object> object;
  Ref<Collider2D> collider;
  /// Empty for scenery.
  Ref<Body2D> body;
  Vec2 point, normal;
  float distance = 0;
};

/// The 2D world. Queries see every change made before them, and find triggers too.
namespace Physics2D {

inline const Vec2 kDefaultGravity{0, -9.81f};

Vec2 gravity();
void setGravity(Vec2 gravity);
bool layersCollide(int a, int b);
/// Holds for contacts and triggers.
void setLayersCollide(int a, int b, bool collide);
/// Back to the default gravity, with all layers colliding.
void resetSettings();

/// The nearest hit along the plane. A collider around `origin` is hit at distance 0, so with no direction this is a
/// point test.
std::optional<RayHit2D> raycast(Vec2 origin, Vec2 direction, float maxDistance = kUnlimited,
                                LayerMask layers = kQueriedLayers);
/// The first collider that a camera's ray passes through, each lying at its object's z.
std::optional<RayHit2D> pick(const Ray& ray, LayerMask layers = kQueriedLayers);
std::vector<RayHit2D> pickAll(const Ray& ray, LayerMask layers = kQueriedLayers);
/// The collider with the least z among those around the point.
Ref<Collider2D> overlapPoint(Vec2 point, LayerMask layers = kQueriedLayers);
std::vector<Ref<Collider2D>> overlapCircle(Vec2 center, float radius, LayerMask layers = kQueriedLayers);

PhysicsCounts counts();

}  // namespace Physics2D
}  // namespace calm
