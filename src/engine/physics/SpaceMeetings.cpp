/*
 * Keeps the pairs of colliders that touch or overlap and tells handlers how each pair fares.
 * During the step, touch() enters contacts and findOverlaps() enters pairs with a trigger, both
 * marking them as seen under the pair's ids. Afterwards report() compares that mark with what was
 * told before, which yields Begin, Stay or End, and clears it for the next step.
 */
#include "engine/physics/Space.h"

namespace calm::physics {
namespace {

// A collider on a dynamic body is part of the body's solid; any other has a solid of its own.
const Solid& solidOf(const Shape& shape) { return shape.attached ? *shape.body->solid : *shape.solid; }

/// A solid keeps its pose and velocity from before the step until the solver is done.
Vec3 velocityAt(const Solid& solid, Vec3 point) {
  // The spin adds speed with the distance from the center: a spin of 2 about z adds (0, 6, 0) at a
  // point 3 along x.
  return solid.velocity + glm::cross(solid.spin, point - solid.pose * solid.center);
}

/// The shape of that id, unless its collider has been hidden since.
const Shape* present(Ref<ColliderBase> collider, std::uint64_t id) {
  const Shape* shape = collider ? Space::shapeOf(*collider) : nullptr;
  // A collider that was removed and added again has a new id, so its old meetings end and do not
  // carry on.
  return shape && shape->id == id ? shape : nullptr;
}

Meeting fromTheOtherSide(const Meeting& meeting) {
  return {meeting.second, meeting.first, meeting.point, -meeting.normal, -meeting.relativeVelocity, -meeting.impulse};
}

}  // namespace

bool Space::layersMeet(const Shape& a, const Shape& b) const {
  return layersCollide(a.surface.layer, b.surface.layer) && LayerMask{a.surface.collidesWith}.has(b.surface.layer) &&
         LayerMask{b.surface.collidesWith}.has(a.surface.layer);
}

bool Space::mayCollide(const Shape& a, const Shape& b) const {
  // link() enters partners on both sides, so looking at one list is enough.
  const bool jointed = a.body && b.body && std::ranges::count(a.body->partners, b.body) > 0;
  return !jointed && layersMeet(a, b);
}

void Space::touch(const Shape& a, const Shape& b, Vec3 point, Vec3 normal, float impulse, bool firm) {
  // The pair is stored with the lesser id first, so swapping the sides turns the normal round too.
  if (a.id > b.id) return touch(b, a, point, -normal, impulse, firm);
  const Pair pair{a.id, b.id};
  if (!firm && !contacts_.contains(pair)) return;
  Meeting& meeting = contacts_[pair];
  // The first touch in a step sets point, normal and velocity, and later ones only add their push:
  // impulses 3 and 2 along one normal make 5.
  if (!std::exchange(meeting.seen, true)) {
    meeting.first = a.collider;
    meeting.second = b.collider;
    meeting.point = point;
    meeting.normal = normal;
    meeting.relativeVelocity = velocityAt(solidOf(b), point) - velocityAt(solidOf(a), point);
    meeting.impulse = Vec3(0);
    meeting.awake = solidOf(a).moves() || solidOf(b).moves();
  }
  meeting.impulse += normal * impulse;
}

/// Only pairs with a side that has changed are tested again, so a still crowd of colliders costs next to nothing.
void Space::findOverlaps() {
  for (auto& [pair, meeting] : overlaps_) {
    const Shape *a = present(meeting.first, pair.first), *b = present(meeting.second, pair.second);
    // A pair with a changed side has to be proven again below, while one where nothing changed
    // stays seen without a test.
    meeting.seen = a && b && !a->needsOverlapTest && !b->needsOverlapTest;
  }
  std::vector<const Shape*> all, triggers;
  for (const auto& shape : shapes_) {
    if (!shape->geometry) continue;
    all.push_back(shape.get());
    if (shape->surface.isTrigger) triggers.push_back(shape.get());
  }
  for (const Shape* changed : all) {
    if (!changed->needsOverlapTest) continue;
    // Two solid colliders are the solver's business, so a solid one is tested against triggers
    // only.
    for (const Shape* other : changed->surface.isTrigger ? all : triggers) {
      // When both sides have changed, the one with the lesser id does the test. The equal case
      // keeps a shape from meeting itself.
      const bool testedFromThere = other->needsOverlapTest && other->id <= changed->id;
      if (testedFromThere || !changed->bounds.overlaps(other->bounds)) continue;
      const bool oneThing =
          (changed->body && changed->body == other->body) || changed->collider->object() == other->collider->object();
      if (oneThing || !layersMeet(*changed, *other)) continue;
      if (!changed->geometry->overlaps(changed->pose, *other->geometry, other->pose)) continue;
      const auto [a, b] = changed->id < other->id ? std::pair(changed, other) : std::pair(other, changed);
      Meeting& meeting = overlaps_[{a->id, b->id}];
      meeting.first = a->collider;
      meeting.second = b->collider;
      meeting.seen = true;
    }
  }
  // Cleared only now, since the flags of both sides were needed for every pair.
  for (auto& shape : shapes_) shape->needsOverlapTest = false;
}

void Space::report() {
  // The list is emptied before any handler runs, and a joint is checked again after broke(), which
  // may have destroyed it.
  for (Ref<JointBase> joint : std::exchange(broken_, {})) {
    if (joint) dispatch(joint.get(), "broke", [&] { joint->broke(); });
    if (joint) joint->destroyComponentNow();
  }
  report(contacts_, &Space::tellContact);
  report(overlaps_, &Space::tellOverlap);
}

/// Handlers cannot reach `meetings`: only a step changes them.
void Space::report(Meetings& meetings, void (Space::*tellSide)(Stage, const Meeting&)) {
  auto tellBoth = [&](Stage stage, const Meeting& meeting) {
    if (meeting.first && meeting.second) (this->*tellSide)(stage, meeting);
    // Checked a second time because a handler on the first side may have destroyed either
    // collider.
    if (meeting.first && meeting.second) (this->*tellSide)(stage, fromTheOtherSide(meeting));
  };
  // Ends come first, so that something which crosses from one area into the next leaves before it enters.
  for (auto entry = meetings.begin(); entry != meetings.end();) {
    Meeting& meeting = entry->second;
    if (!meeting.seen) {
      meeting.impulse = Vec3(0);
      // A pair whose Begin was not told gets no End either.
      if (meeting.known) tellBoth(Stage::End, meeting);
    }
    entry = meeting.seen ? std::next(entry) : meetings.erase(entry);
  }
  for (auto& [pair, meeting] : meetings) {
    meeting.seen = false;
    // A collider that a handler has just hidden gets no more calls here; the pair, no longer seen,
    // ends in a later report.
    if (!present(meeting.first, pair.first) || !present(meeting.second, pair.second)) continue;
    if (!std::exchange(meeting.known, true)) {
      tellBoth(Stage::Begin, meeting);
    } else if (meeting.awake) {
      // Contacts between solids at rest stay silent. Overlaps keep the default `awake` and are
      // told each time.
      tellBoth(Stage::Stay, meeting);
    }
  }
}

}  // namespace calm::physics
