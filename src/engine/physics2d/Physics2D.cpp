/*
 * Joins the shared Space to Box2D and gives the game its 2D queries, joints and scale. One
 * Space2D, made on first use, lies behind space2D(); frame hooks step it, report its meetings and
 * place objects for drawing, each in its own phase. Ray and point queries call refresh() first,
 * then test the shapes on the wanted layers one by one and turn hits into RayHit2D through
 * describe(). Pointer picking uses the same pickAll() and then sorts by what is drawn on top.
 */
#include "engine/physics2d/Physics2D.h"

#include "engine/physics2d/Box2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace calm {
namespace physics {
namespace {

class Space2D : public Space {
 public:
  Space2D() : Space(true) {}

 private:
  std::unique_ptr<Solver> makeSolver() override { return makeBox2DSolver(); }

  void tellContact(Stage stage, const Meeting& meeting) override {
    using Handler = ContactHandler2D;
    // The stage's number picks the handler, so its values must run begin, stay, end from 0.
    tell(meeting, std::array{&Handler::onContactBegin, &Handler::onContactStay, &Handler::onContactEnd}[int(stage)]);
  }

  void tellOverlap(Stage stage, const Meeting& meeting) override {
    using Handler = TriggerHandler2D;
    tell(meeting, std::array{&Handler::onTriggerEnter, &Handler::onTriggerStay, &Handler::onTriggerExit}[int(stage)]);
  }
};

/// What is drawn on top is pointed at first.
void pick(Vec2 screenPoint, std::vector<PointerHit>& hits) {
  if (space2D().shapes().empty()) return;
  forPickingCameras(screenPoint, [&](Ref<Camera> camera, const Ray& ray, LayerMask layers) {
    const std::size_t first = hits.size();
    for (const RayHit2D& hit : Physics2D::pickAll(ray, layers)) {
      const Ref<Renderer> picture = hit.object->get<Renderer>();
      hits.push_back({hit.object, ray.at(hit.distance), camera, picture ? picture->sortingLayer : 0,
                      picture ? picture->sortingOrder : 0, hit.distance});
    }
    // Sorts this camera's hits alone, greatest layer first and then greatest order: (1, 0) comes
    // before (0, 9). Being stable, it leaves equal ones nearest first, as pickAll() gave them.
    std::ranges::stable_sort(hits.begin() + first, hits.end(), std::greater(),
                             [](const PointerHit& hit) { return std::pair(hit.sortingLayer, hit.sortingOrder); });
  });
}

const FrameHook solving(Phase::Solve, [] { space2D().step(); });
const FrameHook reporting(Phase::Contacts, [] { space2D().report(); });
const FrameHook drawing(Phase::BeforeDraw, [] { space2D().placeForDrawing(); });
const Pointer::Source picking(pick);

}  // namespace

Space& space2D() {
  static Space2D space;
  return space;
}

}  // namespace physics

using physics::space2D;

namespace {

/// The one enabled last holds.
std::vector<PhysicsScale2D*> scales;

// With scales of 100 and then 50 enabled, 50 holds; disabling the second brings back 100, and
// disabling both brings back 1.
void applyScale() { space2D().setUnitsPerMeter(scales.empty() ? 1 : scales.back()->unitsPerMeter); }

RayHit2D describe(const physics::Shape& shape, Vec3 point, Vec3 normal, float distance) {
  const Ref<Collider2D> collider = static_cast<Collider2D*>(shape.collider);
  return {collider->object(), collider, collider->body(), Vec2(point), Vec2(normal), distance};
}

bool surrounds(const physics::Shape& shape, Vec3 point) {
  return space2D().cast(shape, {point, Vec3(0)}, 0).has_value();
}

}  // namespace

CALM_COMPONENT(Body2D) { BASE(BodyBase); }

physics::Space& Body2D::space() const { return space2D(); }

CALM_COMPONENT(PhysicsScale2D) { FIELDS(unitsPerMeter); }

void PhysicsScale2D::onEnable() {
  // Negated so that NaN is refused too. A refused scale does not enter the list, so disabling it
  // later erases nothing.
  if (!(unitsPerMeter >= 1e-3f && unitsPerMeter <= 1e5f))
    return Log::warning("{}: a physics scale out of range was refused", object()->path());
  scales.push_back(this);
  applyScale();
}

void PhysicsScale2D::onDisable() {
  std::erase(scales, this);
  applyScale();
}

CALM_COMPONENT(Joint2D) {
  BASE(JointBase);
  FIELDS(connectedBody);
}

physics::Space& Joint2D::space() const { return space2D(); }

void Joint2D::connect(Ref<Body2D> body) {
  connectedBody = body ? body : nullptr;
  // Must come after the new body is set, as a spring's override measures the distance to the
  // anchor on it.
  tie();
}

CALM_COMPONENT(SpringJoint2D) {
  BASE(Joint2D);
  FIELDS(distance, autoDistance, frequency, dampingRatio);
}

void SpringJoint2D::tie() {
  // The base settles the anchors first; measured before that, the distance could be to the old
  // ones.
  Joint2D::tie();
  if (autoDistance) distance = glm::distance(Vec2(worldAnchor()), Vec2(worldConnectedAnchor()));
}

CALM_COMPONENT(HingeJoint2D) {
  BASE(Joint2D);
  FIELDS(limits, motorSpeed, motorTorque);
}

namespace Physics2D {

Vec2 gravity() { return Vec2(space2D().gravity()); }
void setGravity(Vec2 gravity) { space2D().setGravity({gravity, 0}); }
bool layersCollide(int a, int b) { return space2D().layersCollide(a, b); }
void setLayersCollide(int a, int b, bool collide) { space2D().setLayersCollide(a, b, collide); }
void resetSettings() { space2D().resetSettings(); }
PhysicsCounts counts() { return space2D().counts(); }

std::optional<RayHit2D> raycast(Vec2 origin, Vec2 direction, float maxDistance, LayerMask layers) {
  const Ray ray{{origin, 0}, {normalized(direction), 0}};
  std::optional<RayHit2D> nearest;
  // The sum is finite only if both parts are, and the negated test refuses a NaN distance as well
  // as a negative one.
  if (!isFinite(ray.origin + ray.direction) || !(maxDistance >= 0)) return nearest;
  space2D().refresh();
  float nearestZ = 0;
  for (const auto& shape : space2D().shapes()) {
    const auto hit = layers.has(shape->surface.layer) ? space2D().cast(*shape, ray, maxDistance) : std::nullopt;
    // Equal distances go to the lesser z. overlapPoint() relies on this, as its hits all lie at
    // distance 0: of two shapes around a point, the one at z 0 wins over the one at z 2.
    if (!hit || (nearest && std::pair(nearest->distance, nearestZ) <= std::pair(hit->distance, shape->pose.position.z)))
      continue;
    nearest = describe(*shape, ray.at(hit->distance), hit->normal, hit->distance);
    nearestZ = shape->pose.position.z;
  }
  return nearest;
}

std::vector<RayHit2D> pickAll(const Ray& ray, LayerMask layers) {
  std::vector<RayHit2D> hits;
  space2D().refresh();
  for (const auto& shape : space2D().shapes()) {
    // A shape lies in a plane at its own z, so a slanting ray meets shapes of different depth at
    // different points, and the point must be found anew for each.
    const std::optional<Vec3> point =
        layers.has(shape->surface.layer) ? ray.hitPlane(shape->pose.position, kForward) : std::nullopt;
    if (point && isFinite(*point) && surrounds(*shape, *point))
      hits.push_back(describe(*shape, *point, {}, glm::distance(ray.origin, *point)));
  }
  std::ranges::stable_sort(hits, {}, &RayHit2D::distance);
  return hits;
}

std::optional<RayHit2D> pick(const Ray& ray, LayerMask layers) {
  const std::vector<RayHit2D> hits = pickAll(ray, layers);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

Ref<Collider2D> overlapPoint(Vec2 point, LayerMask layers) {
  // With no direction and no length, just the shapes around the point can be hit.
  const std::optional<RayHit2D> hit = raycast(point, Vec2(0), 0, layers);
  return hit ? hit->collider : nullptr;
}

std::vector<Ref<Collider2D>> overlapCircle(Vec2 center, float radius, LayerMask layers) {
  std::vector<Ref<Collider2D>> found;
  if (!isFinite({center, radius}) || radius < 0) return found;
  for (Ref<ColliderBase> collider :
       space2D().overlapping(physics::Geometry2D({{{Vec2(0)}, radius}}), {{center, 0}}, layers)) {
    found.push_back(collider.as<Collider2D>());
  }
  return found;
}

}  // namespace Physics2D
}  // namespace calm
