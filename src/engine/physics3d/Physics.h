#pragma once

#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Joint.h"

namespace calm {

struct RayHit {
  /// The collider's object.
  Ref<Object> object;
  Ref<Collider> collider;
  /// Empty for scenery.
  Ref<Body> body;
  Vec3 point, normal;
  float distance = 0;
  /// On the triangles of a MeshCollider only.
  Vec2 uv;
};

/// The 3D world. Queries see every change made before them, and find triggers too.
namespace Physics {

inline const Vec3 kDefaultGravity{0, -9.81f, 0};

Vec3 gravity();
void setGravity(Vec3 gravity);
bool layersCollide(int a, int b);
/// Holds for contacts and triggers.
void setLayersCollide(int a, int b, bool collide);
/// Back to the default gravity, with all layers colliding.
void resetSettings();

/// The nearest hit. A ray does not meet a collider that it starts inside.
std::optional<RayHit> raycast(const Ray& ray, float maxDistance = kUnlimited, LayerMask layers = kQueriedLayers);
/// One hit for each collider, nearest first.
std::vector<RayHit> raycastAll(const Ray& ray, float maxDistance = kUnlimited, LayerMask layers = kQueriedLayers);
std::vector<Ref<Collider>> overlapSphere(Vec3 center, float radius, LayerMask layers = kQueriedLayers);

PhysicsCounts counts();

}  // namespace Physics
}  // namespace calm
