/*
 * Runs the one 3D physics space and answers queries about it. Static hooks step it, report its
 * contacts and place objects for drawing, each in its own phase, and the picking source turns
 * screen points into ray hits. Body and the Physics functions reach the same space through
 * space3D(). Rays, those for picking included, go through raycastAll.
 */
#include "engine/physics3d/Physics.h"

#include "engine/physics3d/Bullet.h"
#include "engine/render/Camera.h"

namespace calm {
namespace physics {
namespace {

class Space3D : public Space {
 public:
  Space3D() : Space(false) {}

 private:
  std::unique_ptr<Solver> makeSolver() override { return makeBulletSolver(); }

  void tellContact(Stage stage, const Meeting& meeting) override {
    using Handler = ContactHandler;
    // The stage's number is the index, so Stage must count begin, stay and end in this order;
    // tellOverlap relies on it too.
    tell(meeting, std::array{&Handler::onContactBegin, &Handler::onContactStay, &Handler::onContactEnd}[int(stage)]);
  }

  void tellOverlap(Stage stage, const Meeting& meeting) override {
    using Handler = TriggerHandler;
    tell(meeting, std::array{&Handler::onTriggerEnter, &Handler::onTriggerStay, &Handler::onTriggerExit}[int(stage)]);
  }
};

void pick(Vec2 screenPoint, std::vector<PointerHit>& hits) {
  if (space3D().shapes().empty()) return;
  forPickingCameras(screenPoint, [&](Ref<Camera> camera, const Ray& ray, LayerMask layers) {
    for (const RayHit& hit : Physics::raycastAll(ray, camera->farPlane, layers)) {
      hits.push_back({.object = hit.object, .point = hit.point, .camera = camera, .distance = hit.distance});
    }
  });
}

const FrameHook solving(Phase::Solve, [] { space3D().step(); });
const FrameHook reporting(Phase::Contacts, [] { space3D().report(); });
const FrameHook drawing(Phase::BeforeDraw, [] { space3D().placeForDrawing(); });
const Pointer::Source picking(pick);

}  // namespace

Space& space3D() {
  // Made on the first call, so that static objects in other files can use it during start-up
  // whatever their order.
  static Space3D space;
  return space;
}

}  // namespace physics

using physics::space3D;

CALM_COMPONENT(Body) { BASE(BodyBase); }

physics::Space& Body::space() const { return space3D(); }

void Body::addExplosion(float force, Vec3 center, float radius, ForceMode mode) {
  const Vec3 away = object()->toWorld(centerOfMass()) - center;
  // Falls off in a straight line: 4 units from the centre of a radius of 10 leaves 0.6 of the
  // force, and from 10 on nothing. Without a positive radius the full force acts at any distance.
  // A body exactly at the centre has no direction away, so it goes up.
  const float share = radius > 0 ? clamp01(1 - glm::length(away) / radius) : 1;
  addForce((away == Vec3(0) ? kUp : normalized(away)) * force * share, mode);
}

namespace Physics {

Vec3 gravity() { return space3D().gravity(); }
void setGravity(Vec3 gravity) { space3D().setGravity(gravity); }
bool layersCollide(int a, int b) { return space3D().layersCollide(a, b); }
void setLayersCollide(int a, int b, bool collide) { space3D().setLayersCollide(a, b, collide); }
void resetSettings() { space3D().resetSettings(); }
PhysicsCounts counts() { return space3D().counts(); }

std::vector<RayHit> raycastAll(const Ray& given, float maxDistance, LayerMask layers) {
  const Ray ray{given.origin, normalized(given.direction)};
  std::vector<RayHit> hits;
  // The negated comparison turns away a NaN distance too.
  if (!isFinite(ray.origin + ray.direction) || ray.direction == Vec3(0) || !(maxDistance > 0)) return hits;
  // Has to come before the loop, or shapes moved since the last step would be met where they were.
  space3D().refresh();
  for (const auto& shape : space3D().shapes()) {
    if (!layers.has(shape->surface.layer)) continue;
    const std::optional<physics::Hit> hit = space3D().cast(*shape, ray, maxDistance);
    if (!hit) continue;
    const Ref<Collider> collider = static_cast<Collider*>(shape->collider);
    hits.push_back(
        {collider->object(), collider, collider->body(), ray.at(hit->distance), hit->normal, hit->distance, hit->uv});
  }
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

std::optional<RayHit> raycast(const Ray& ray, float maxDistance, LayerMask layers) {
  const std::vector<RayHit> hits = raycastAll(ray, maxDistance, layers);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Ref<Collider>> overlapSphere(Vec3 center, float radius, LayerMask layers) {
  std::vector<Ref<Collider>> found;
  // Adding the radius to the center lets one check catch a NaN or infinity in either. A radius of
  // 0 is allowed.
  if (!isFinite(center + radius) || radius < 0) return found;
  for (Ref<ColliderBase> collider : space3D().overlapping(*physics::makeSphere(center, radius), {}, layers)) {
    found.push_back(collider.as<Collider>());
  }
  return found;
}

}  // namespace Physics
}  // namespace calm
