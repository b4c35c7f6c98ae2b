/*
 * Keeps records of bodies, colliders and joints in step with the object tree, so that a solver can
 * be built from them. Adding and removing change the lists; refresh() then regroups colliders if
 * the tree changed, reads bodies, reads colliders and finally weighs bodies, in that order,
 * because each stage uses what the one before has stored. Changes are mostly noted as flags, which
 * a later stage or the next step takes up. Solver objects go in the order links, solids, solver.
 */
#include "engine/physics/Space.h"

#include "engine/render/Camera.h"

namespace calm::physics {
namespace {

constexpr float kFarthestMeters = 1e5f;
constexpr float kLeastMass = 1e-4f, kGreatestMass = 1e7f, kGreatestFactor = 1e5f;
/// Changes of scale and offset below this share are rounding, and rebuild nothing.
constexpr float kTolerance = 1e-3f;

// The tolerance is relative to each axis of `a`: an axis of length 2 may differ by 0.002. An axis
// of length zero tolerates no difference at all.
bool differ(const glm::mat3& a, const glm::mat3& b) {
  for (int axis = 0; axis < 3; ++axis) {
    if (glm::distance(a[axis], b[axis]) > kTolerance * glm::length(a[axis])) return true;
  }
  return false;
}

// A NaN fails the comparison and an infinity exceeds the limit, so both give the fallback.
float saneOr(float value, float fallback) { return std::abs(value) <= kGreatestFactor ? value : fallback; }

BodySettings madeSafe(BodySettings settings) {
  // Zero, negative and NaN masses become 1, while an infinite one is clamped to the greatest mass.
  settings.mass = settings.mass > 0 ? std::clamp(settings.mass, kLeastMass, kGreatestMass) : 1;
  settings.drag = std::max(saneOr(settings.drag, 0), 0.f);
  settings.angularDrag = std::max(saneOr(settings.angularDrag, 0), 0.f);
  settings.gravityScale = saneOr(settings.gravityScale, 1);
  // The negated test also catches a NaN. Without a given center, weigh() uses the centroid of the
  // colliders.
  if (settings.massCenter && !(glm::length(*settings.massCenter) < kGreatestFactor)) settings.massCenter.reset();
  return settings;
}

/// Drag and gravity may change in every step without the solver's body being made anew.
bool builtAlike(const BodySettings& a, const BodySettings& b) {
  auto build = [](const BodySettings& s) {
    return std::tie(s.type, s.mass, s.massCenter, s.freezePosition, s.freezeRotation, s.canSleep);
  };
  return build(a) == build(b);
}

/// Whether a ray enters the box within `length`, which is cut to end just behind the box.
bool reaches(const Ray& ray, float& length, const Bounds& box, int axes) {
  // Each axis narrows the stretch of the ray that is inside the box. From x = 0 along +x, a box
  // from 4 to 6 gives enter = 4 and cuts the length to 7; a length of 3 stays 3 and misses.
  float enter = 0;
  for (int axis = 0; axis < axes; ++axis) {
    const float low = box.min[axis] - ray.origin[axis], high = box.max[axis] - ray.origin[axis];
    // A ray parallel to these two sides has no crossing to divide for; it only has to start
    // between them.
    if (ray.direction[axis] == 0) {
      if (low > 0 || high < 0) return false;
      continue;
    }
    const float a = low / ray.direction[axis], b = high / ray.direction[axis];
    enter = std::max(enter, std::min(a, b));
    length = std::min(length, std::max(a, b) + 1);
  }
  return enter <= length;
}

}  // namespace

// Gives axis times angle in radians, the short way round. A quaternion and its negative are the
// same turn, so a negative w flips the axis: 270 degrees about z comes out as -90 degrees about z.
Vec3 turnOf(Quat rotation) {
  const Vec3 axis = Vec3(rotation.x, rotation.y, rotation.z) * (rotation.w < 0 ? -1.f : 1.f);
  const float sine = glm::length(axis);
  return sine > 0 ? axis * (2 * std::atan2(sine, std::abs(rotation.w)) / sine) : Vec3(0);
}

// The reverse of turnOf(). A turn of zero has no axis, and dividing by its length would give NaN.
Quat rotationOf(Vec3 turn) {
  const float angle = glm::length(turn);
  return angle > 0 ? glm::angleAxis(angle, turn / angle) : Quat();
}

// The inertia tensor of a unit mass at `offset`, about the origin. For (3, 4, 0) its diagonal is
// 16, 9, 25.
glm::mat3 spreadOfPoint(Vec3 offset) { return glm::mat3(glm::dot(offset, offset)) - glm::outerProduct(offset, offset); }

void Space::add(BodyBase& body) {
  // The body keeps a plain pointer to its state, which stays valid when the vector grows or is
  // sorted because the state is held by a unique_ptr.
  body.state_ = bodies_.emplace_back(std::make_unique<BodyState>(BodyState{.body = &body})).get();
  treeChanged_ = true;
}

void Space::add(ColliderBase& collider) {
  // The index is the shape's place in `shapes_` and changes on removals; the id counts up and is
  // not handed out again.
  const std::size_t index = shapes_.size();
  collider.shape_ =
      shapes_.emplace_back(std::make_unique<Shape>(Shape{.collider = &collider, .id = ++lastId_, .index = index}))
          .get();
  treeChanged_ = true;
}

void Space::add(JointBase& joint) {
  joint.state_ = joints_.emplace_back(std::make_unique<JointState>(JointState{.joint = &joint})).get();
}

void Space::remove(BodyBase& body) {
  // Taking the pointer away makes a second removal do nothing.
  BodyState* state = std::exchange(body.state_, nullptr);
  if (!state) return;
  dropSolid(*state);
  for (Shape* shape : state->shapes) shape->body = nullptr;
  std::erase_if(bodies_, [&](const auto& each) { return each.get() == state; });
  // The colliders set free may belong to a body farther up, which regroup() looks for.
  treeChanged_ = true;
  if (bodies_.empty()) dropSolver();
}

void Space::remove(ColliderBase& collider) {
  Shape* shape = std::exchange(collider.shape_, nullptr);
  if (!shape) return;
  // This must come while the shape still knows its body, so that the body is weighed again.
  reshaped(*shape);
  if (shape->body) std::erase(shape->body->shapes, shape);
  // The last shape fills the gap, so removal needs no search: when shape 1 of 0 to 3 goes, shape 3
  // gets index 1. Removing the last one swaps it with itself.
  shapes_.back()->index = shape->index;
  std::swap(shapes_[shape->index], shapes_.back());
  shapes_.pop_back();
}

void Space::remove(JointBase& joint) {
  JointState* state = std::exchange(joint.state_, nullptr);
  if (!state) return;
  dropLink(*state);
  std::erase_if(joints_, [&](const auto& each) { return each.get() == state; });
}

void Space::dropLink(JointState& state) {
  if (!state.link) return;
  // Undoes what link() entered on both sides, using the value of `separates` from that time. Both
  // ends exist here, since only a joint with a far body separates.
  if (state.separates) {
    for (auto [body, partner] : {std::pair(state.near, state.far), std::pair(state.far, state.near)}) {
      body->partners.erase(std::ranges::find(body->partners, partner));
      body->needsRebuild = true;
    }
  }
  // The link was made between solids, so it goes before the scenery solid that it may be tied to.
  state.link.reset();
  state.scenery.reset();
  state.near = state.far = nullptr;
  state.joint->force_ = 0;
  wakeAll_ = true;
}

void Space::dropSolid(BodyState& state) {
  if (!state.solid) return;
  // A link refers to the solids at both ends, so it has to go before either of them.
  for (auto& joint : joints_) {
    if (joint->near == &state || joint->far == &state) dropLink(*joint);
  }
  state.solid.reset();
  wakeAll_ = true;
}

void Space::dropSolver() {
  if (!solver_) return;
  // Each link has a near body with a solid, so this loop drops all links as well. The colliders'
  // own solids follow, and the solver that made them goes last.
  for (auto& state : bodies_) dropSolid(*state);
  for (auto& shape : shapes_) shape->solid.reset();
  solver_.reset();
}

void Space::setGravity(Vec3 gravity) {
  // The negated test refuses a NaN too, and the former gravity stays.
  if (!(glm::length(gravity) < kGreatestFactor)) return Log::warning("physics: a gravity out of range was refused");
  wakeAll_ |= gravity != gravity_;
  gravity_ = gravity;
}

void Space::setLayersCollide(int a, int b, bool collide) {
  if (a < 0 || b < 0 || a >= 32 || b >= 32) return Log::warning("physics: no layers {} and {}", a, b);
  if (layersCollide(a, b) == collide) return;
  // The early return above leaves only real changes, so flipping the bit is enough. Both rows are
  // kept symmetric; when a equals b, a second flip would undo the first.
  layerMatrix_[a].bits ^= 1u << b;
  if (a != b) layerMatrix_[b].bits ^= 1u << a;
  for (auto& shape : shapes_) reshaped(*shape);
}

void Space::resetSettings() {
  setGravity({0, -9.81f, 0});
  for (int a = 0; a < 32; ++a) {
    // The matrix is symmetric, so starting at `a` covers each pair once.
    for (int b = a; b < 32; ++b) setLayersCollide(a, b, true);
  }
}

void Space::setUnitsPerMeter(float units) {
  if (units == unitsPerMeter_) return;
  unitsPerMeter_ = units;
  // Solids and links were made at the old scale. Stale shapes are built again by the next
  // refresh().
  dropSolver();
  for (auto& shape : shapes_) shape->stale = true;
}

Pose Space::poseOf(const Object& object) const {
  if (!flat_) return {object.position(), object.rotation()};
  const Vec3 right = object.right(), up = object.up();
  // When the right axis points almost along z, its x and y are too short to give a steady angle,
  // so the up axis is used. Turned 90 degrees about y, an object still has up = (0, 1, 0) and gets
  // the angle 0.
  const bool edgeOn = glm::length(Vec2(right)) < 0.1f;
  const float angle = edgeOn ? std::atan2(-up.x, up.y) : std::atan2(right.y, right.x);
  return {object.position(), glm::angleAxis(angle, kForward)};
}

bool Space::isSane(const Object& object) const {
  const Mat4& matrix = object.worldMatrix();
  // Covers the three axes and the position alike, so a huge scale is refused as well as a far
  // place. A NaN fails the test.
  for (int column = 0; column < 4; ++column) {
    if (!(glm::length(Vec3(matrix[column])) < kFarthestMeters * unitsPerMeter_)) return false;
  }
  return true;
}

/// Under a parent that is scaled to nothing, no position can be written.
bool Space::flattened(const Object& object) const {
  if (!object.parent()) return false;
  const Vec3 scale = glm::abs(object.parent()->worldScale());
  return std::min({scale.x, scale.y, flat_ ? 1 : scale.z}) < 1e-6f;
}

void Space::refresh() {
  if (std::exchange(treeChanged_, false)) regroup();
  for (auto& state : bodies_) refresh(*state);
  for (auto& shape : shapes_) refresh(*shape);
  // Weighing comes last because reading any collider may have asked for it, and because it needs
  // the final poses of all of them.
  for (auto& state : bodies_) {
    if (std::exchange(state->needsWeighing, false)) weigh(*state);
  }
}

/// Orders the bodies and gives each collider to the nearest one above it.
void Space::regroup() {
  std::unordered_map<const Object*, BodyState*> bodyOn;
  for (auto& state : bodies_) {
    // If two bodies share an object, emplace() keeps the first.
    bodyOn.emplace(state->body->object().get(), state.get());
    state->depth = 0;
    for (Ref<Object> above = state->body->object(); above; above = above->parent()) ++state->depth;
  }
  // Parents come before children because step results are written as world poses: a child written
  // first would be carried off when its parent moves.
  std::ranges::stable_sort(bodies_, {}, [](const auto& state) { return state->depth; });

  for (auto& shape : shapes_) {
    BodyState* nearest = nullptr;
    // The search starts at the collider's own object, so a body there wins over one farther up.
    for (Ref<Object> above = shape->collider->object(); above && !nearest && !bodyOn.empty(); above = above->parent()) {
      if (auto found = bodyOn.find(above.get()); found != bodyOn.end()) nearest = found->second;
    }
    if (nearest == shape->body) continue;
    // Called before the change, so that the old body is weighed again. The new one is reached
    // through `stale`, when place() builds the shape.
    reshaped(*shape);
    if (shape->body) std::erase(shape->body->shapes, shape.get());
    if (nearest) nearest->shapes.push_back(shape.get());
    shape->body = nearest;
    shape->stale = true;
  }
}

void Space::refresh(BodyState& state) {
  const Object& object = *state.body->object();
  const BodySettings& given = *state.body;
  // A field that is NaN never equals itself, so it is compared once it has been made safe.
  if (state.stale || (given != state.given && madeSafe(given) != state.settings)) {
    const BodySettings safe = madeSafe(given);
    if (safe != given) Log::warning("{}: a mass, drag or gravity scale out of range was refused", object.path());
    // A 3D body that is no longer dynamic loses its motion. In 2D it is kept, because coast()
    // moves kinematic bodies by it.
    if (!state.stale && safe.type != state.settings.type && safe.type != BodyType::Dynamic && !flat_)
      state.body->stop();
    state.given = given;
    state.needsWeighing |= !builtAlike(safe, state.settings);
    state.settings = safe;
    state.body->wakeUp();
  }
  // An equal version means that neither the object nor anything above it has moved.
  if (!state.stale && object.worldVersion() == state.version) return;
  state.stale = false;
  state.version = object.worldVersion();

  const bool sane = isSane(object);
  // `refused` limits this to one warning until the pose has been in range again.
  if (!sane && !state.refused) Log::warning("{}: the body is left out, its pose is out of range", object.path());
  state.refused = !sane;
  const bool placed = sane && !flattened(object);
  state.needsWeighing |= std::exchange(state.placed, placed) != placed;
  // A body without a place keeps its last pose, so losing the place does not count as a teleport.
  const Pose pose = state.placed ? poseOf(object) : state.pose;
  if (pose == state.pose) return;
  state.pose = pose;
  state.teleported = true;
  // If the world pose changed but the local position did not, an ancestor did the moving. With a
  // local position of (1, 0, 0) and a parent moved by 5, the body counts as carried, which solve()
  // and drive() use.
  state.carried = object.localPosition() == state.localPosition;
}

void Space::refresh(Shape& shape) {
  const ColliderBase& collider = *shape.collider;
  const Object& object = *collider.object();
  const Surface surface{collider.isTrigger, std::max(saneOr(collider.friction, 0), 0.f),
                        clamp01(saneOr(collider.bounciness, 0)), object.layer, collider.collidesWith.bits};
  const bool attached = shape.body && shape.body->dynamic();
  if (surface != shape.surface || attached != shape.attached) {
    // The offset is measured from a dynamic body, so gaining or losing one means placing the shape
    // anew.
    shape.stale |= attached != shape.attached;
    // Called under the old surface and again under the new one, because reshaped() stops early for
    // triggers. Otherwise a solid collider that becomes a trigger would leave its body unweighed
    // and the things on it asleep.
    reshaped(shape);
    shape.surface = surface;
    shape.attached = attached;
    reshaped(shape);
  }
  const std::size_t fingerprint = collider.fingerprint();
  // A mere move places the shape again but keeps its geometry, unless the stretch has changed.
  const bool redefined = shape.stale || fingerprint != shape.fingerprint;
  if (!redefined && object.worldVersion() == shape.version) return;
  shape.stale = false;
  shape.fingerprint = fingerprint;
  shape.version = object.worldVersion();
  shape.needsOverlapTest = true;
  try {
    place(shape, redefined);
  } catch (const DataError& error) {
    // Warns once; `refused` is cleared when a build succeeds, and until then each attempt builds
    // again.
    if (!std::exchange(shape.refused, true))
      Log::warning("{}: the collider is left out: {}", object.path(), error.what());
    if (shape.geometry) reshaped(shape);
    shape.geometry.reset();
  }
}

void Space::place(Shape& shape, bool redefined) {
  const Object& object = *shape.collider->object();
  if (!isSane(object)) throw DataError("its pose is out of range");
  shape.pose = poseOf(object);
  // Takes the rotation out of the world matrix and leaves scale and shear. An object scaled by 2
  // has the same stretch at any angle, so turning it does not rebuild the geometry.
  const glm::mat3 stretch = glm::mat3_cast(glm::conjugate(shape.pose.rotation)) * glm::mat3(object.worldMatrix());
  if (redefined || shape.refused || differ(stretch, shape.stretch)) {
    shape.stretch = stretch;
    shape.geometry = shape.collider->build(stretch);
    shape.refused = false;
    reshaped(shape);
  }
  if (!shape.geometry) return;
  shape.bounds = shape.geometry->bounds(shape.pose);

  // A collider that moves along with its body keeps its offset, and the solid needs no rebuild.
  // This relies on the body's pose having been refreshed first.
  const Pose offset = shape.attached ? shape.body->pose.inverse() * shape.pose : Pose();
  // The comparison is with the last accepted offset, so small shifts add up: at 0.4 mm each, the
  // third one crosses the limit of 1 mm.
  if (glm::distance(offset.position, shape.offset.position) > kTolerance * unitsPerMeter_ ||
      glm::length(turnOf(offset.rotation * glm::conjugate(shape.offset.rotation))) > kTolerance) {
    shape.offset = offset;
    reshaped(shape);
  }
}

/// Notes that the solver's copy of a shape, and what rests on it, is out of date.
void Space::reshaped(Shape& shape) {
  shape.needsRebuild = shape.needsOverlapTest = true;
  // Triggers carry no mass and hold nothing up, so only the overlap test and the rebuild flag
  // concern them.
  if (shape.surface.isTrigger) return;
  if (shape.body) shape.body->needsWeighing = true;
  wakeAll_ |= shape.solid || shape.attached;
}

/// Shares the body's mass out among its colliders by their volumes.
void Space::weigh(BodyState& state) const {
  state.needsRebuild = true;
  if (!state.placed) return;
  const Pose toBody = state.pose.inverse();
  float volume = 0;
  Vec3 moment;
  glm::mat3 spread(0);
  for (const Shape* shape : state.shapes) {
    if (!shape->collides()) continue;
    const Geometry& geometry = *shape->geometry;
    // Volumes, moments and spreads are summed about the body's origin, in its own axes, and moved
    // to the center afterwards.
    const Pose offset = toBody * shape->pose;
    const glm::mat3 turn = glm::mat3_cast(offset.rotation);
    volume += geometry.volume;
    moment += geometry.volume * (offset * geometry.centroid);
    spread +=
        geometry.volume * (turn * geometry.spread * glm::transpose(turn) + spreadOfPoint(offset * geometry.centroid));
  }
  // Volumes 1 and 3 at x = 0 and x = 4 give a moment of 12 and a centroid at x = 3.
  const Vec3 centroid = volume > 0 ? moment / volume : Vec3(0);
  // The inertia per mass of a solid ball with a radius of one meter, used when no collider has
  // volume.
  const float bare = 0.4f * unitsPerMeter_ * unitsPerMeter_;
  spread = volume > 0 ? spread / volume - spreadOfPoint(centroid) : glm::mat3(bare);
  state.center =
      state.settings.massCenter ? toBody * state.body->object()->toWorld(*state.settings.massCenter) : centroid;
  // The parallel axis theorem: a center away from the centroid makes the body harder to turn.
  spread += spreadOfPoint(state.center - centroid);
  // Only the diagonal is kept. The lower limit stops a very thin body from getting an inertia of
  // zero about an axis.
  state.inertia = state.settings.mass * glm::max(Vec3(spread[0][0], spread[1][1], spread[2][2]), bare * 1e-5f);
}

std::optional<Hit> Space::cast(const Shape& shape, const Ray& ray, float length) const {
  // The box test comes first because it is cheap, and it shortens `length` for the exact test.
  if (!shape.geometry || !reaches(ray, length, shape.bounds, flat_ ? 2 : 3)) return std::nullopt;
  const Pose toShape = shape.pose.inverse();
  // The pose has no scale, so distances along the ray are the same in the shape's space and in the
  // world.
  std::optional<Hit> hit = shape.geometry->cast({toShape * ray.origin, toShape.rotation * ray.direction}, length);
  if (hit) hit->normal = shape.pose.rotation * hit->normal;
  return hit;
}

std::vector<Ref<ColliderBase>> Space::overlapping(const Geometry& geometry, const Pose& pose, LayerMask layers) {
  refresh();
  const Bounds bounds = geometry.bounds(pose);
  std::vector<Ref<ColliderBase>> found;
  for (const auto& shape : shapes_) {
    // The cheap tests stand before the exact one. Triggers are found as well as solid colliders.
    if (shape->geometry && layers.has(shape->surface.layer) && shape->bounds.overlaps(bounds) &&
        geometry.overlaps(pose, *shape->geometry, shape->pose)) {
      found.push_back(shape->collider);
    }
  }
  return found;
}

void forPickingCameras(Vec2 screenPoint, const std::function<void(Ref<Camera>, const Ray&, LayerMask)>& pick) {
  const std::vector<Ref<Camera>> cameras = Camera::all();
  for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
    Ref<ColliderPicker> picker = (*camera)->get<ColliderPicker>();
    if (!picker || !picker->enabled()) continue;
    // A layer must be in both masks: 0110 and 0011 leave 0010.
    pick(*camera, (*camera)->screenRay(screenPoint), {picker->layers.bits & (*camera)->layers.bits});
  }
}

}  // namespace calm::physics
