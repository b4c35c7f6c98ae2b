/*
 * Builds tweens of values, positions, rotations, paths, sizes and colours. Nearly all hand
 * `TweenState::start` a function that runs when the tween begins: it reads the start value then,
 * works out the end, and returns the writer that later receives the eased progress. A change to
 * the target between creation and beginning is therefore taken into account. The helpers at the
 * top hold the shared arithmetic, and the `TweenFamily` methods mostly choose a reader and a
 * writer for them. Writers must cope with progress below 0 or above 1, because an ease may
 * overshoot.
 */
#include "engine/tween/TweenState.h"
#include "engine/ui/Image.h"

namespace calm {
namespace {

using Writer = TweenState::Writer;

// `Route` measures a leg as this many straight chords, and `placeAt` divides by the same number to
// get back to legs.
constexpr int kSamplesPerLeg = 16;

template <class T>
T blend(T from, T to, float progress) {
  // The end is returned as it is because `from + (to - from)` can miss it by a rounding error.
  // Progress beyond 1 goes on past `to`.
  return progress == 1 ? to : from + (to - from) * progress;
}

/// Takes a value from what `get` reads when the tween begins to `to`.
template <class T, class Get, class Set>
Tween drive(const TweenFamily& family, Ref<Living> target, T to, float seconds, Get get, Set set) {
  return TweenState::start(family, seconds, target, [=](bool relative) -> Writer {
    // Read once here and then fixed for the writer's life. Starting at 3 with `to` 5, a relative
    // tween ends at 8, any other at 5.
    const T from = get(), end = relative ? from + to : to;
    return [=](float progress) { set(blend(from, end, progress)); };
  });
}

/// A vector of an object, by its reader and writer.
struct Property {
  Vec3 (Object::*get)() const;
  void (Object::*set)(Vec3);
};
constexpr Property kPosition{&Object::position, &Object::setPosition};
constexpr Property kLocalPosition{&Object::localPosition, &Object::setLocalPosition};
constexpr Property kScale{&Object::localScale, &Object::setLocalScale};
constexpr Property kEuler{&Object::euler, &Object::setEuler};
constexpr Property kLocalEuler{&Object::localEuler, &Object::setLocalEuler};

Tween driveVector(const TweenFamily& family, Ref<Object> object, Property property, Vec3 to, float seconds) {
  return drive(
      family, object, to, seconds, [=] { return (*object.*property.get)(); },
      [=](Vec3 value) { (*object.*property.set)(value); });
}

Tween driveAxis(const TweenFamily& family, Ref<Object> object, Property property, Axis axis, float to, float seconds) {
  return drive(
      family, object, to, seconds, [=] { return (*object.*property.get)()[int(axis)]; },
      [=](float value) {
        // The vector is read afresh on each write and just one component replaced, so tweens on X
        // and Y of the same object can run side by side. Keeping the vector from the beginning
        // would undo the other's work.
        Vec3 vector = (*object.*property.get)();
        vector[int(axis)] = value;
        (*object.*property.set)(vector);
      });
}

Vec3 shortestTurn(Vec3 from, Vec3 to) {
  return {deltaAngle(from.x, to.x), deltaAngle(from.y, to.y), deltaAngle(from.z, to.z)};
}

/// Every rotation has two sets of Euler angles; this picks the one nearer to `reference`.
Vec3 eulerNear(Vec3 euler, Vec3 reference) {
  // (100, 0, 0) and (80, 180, 180) describe the same rotation.
  const Vec3 other(180 - euler.x, euler.y + 180, euler.z + 180);
  // The margin of 0.01 degrees lets `euler` win a tie, so rounding cannot make the choice flicker
  // between the two sets.
  return length(shortestTurn(other, reference)) + 0.01f < length(shortestTurn(euler, reference)) ? other : euler;
}

Tween driveEuler(const TweenFamily& family, Ref<Object> object, Property property, Vec3 to, float seconds, Turn turn) {
  return TweenState::start(family, seconds, object, [=](bool relative) -> Writer {
    Vec3 from = (*object.*property.get)();
    const Vec3 end = relative ? from + to : to;
    // Moves the start by whole turns instead of the end, so the tween still lands on the angles
    // the caller gave. From 0 to 340 the short turn is -20, so it runs from 360 down to 340.
    // Relative turns are left at full length.
    if (turn == Turn::Shortest && !relative) from = end - shortestTurn(eulerNear(from, end), end);
    return [=](float progress) { (*object.*property.set)(blend(from, end, progress)); };
  });
}

// Moves in a straight line and adds a parabola for each jump; a count below 1 is treated as one
// jump.
Tween driveJump(const TweenFamily& family, Ref<Object> object, Property property, Vec3 to, float height, int jumps,
                float seconds) {
  const auto begin = [=](bool relative) -> Writer {
    const Vec3 from = (*object.*property.get)(), end = relative ? from + to : to;
    return [=](float progress) {
      // How far the current jump has come. With two jumps, progress 0.25 gives 0.5, where `4 *
      // height * 0.5 * 0.5` is the full height. At progress 1 the parabola is zero, so the object
      // lands on `end`.
      const float hop = repeat(progress * float(std::max(jumps, 1)), 1);
      (*object.*property.set)(blend(from, end, progress) + kUp * (4 * height * hop * (1 - hop)));
    };
  };
  // Linear progress gives every jump the same duration.
  return TweenState::start(family, seconds, object, begin).ease(Ease::Linear);
}

/// A path through waypoints, measured so that it can be walked at an even speed.
class Route {
 public:
  // Needs at least one waypoint. A single one makes a route of no legs, which stays at that point.
  Route(std::vector<Vec3> waypoints, const PathOptions& options)
      : points_(std::move(waypoints)), curved_(options.curved), closed_(options.closed) {
    // A closed route ends on a copy of its first point, unless the caller has already repeated it;
    // `point` relies on this.
    if (closed_ && points_.back() != points_.front()) points_.push_back(points_.front());
    for (int i = 1; i <= legs() * kSamplesPerLeg; ++i) {
      // `reached_[i]` is the length walked up to place `i / 16`. It begins with a 0 and never
      // falls, as the binary search in `placeAt` requires.
      reached_.push_back(reached_.back() + distance(at(float(i - 1) / kSamplesPerLeg), at(float(i) / kSamplesPerLeg)));
    }
  }

  int legs() const { return int(points_.size()) - 1; }

  /// The place, counted in legs, at a fraction of the length.
  float placeAt(float fraction) const {
    // An ease that dips below 0 waits at the start; one that passes 1 finds no longer sample below
    // and stays at the end.
    const float along = std::max(fraction, 0.f) * reached_.back();
    const auto next = std::ranges::upper_bound(reached_, along);
    if (next == reached_.end()) return float(legs());
    // The first sample beyond `along` is strictly greater than the one before it, so the
    // interpolation never divides by zero, even where waypoints coincide. With legs of length 1
    // and 9, half the way is 5, which is 4 into the second leg: place 1.44.
    return (float(next - reached_.begin() - 1) + inverseLerp(next[-1], *next, along)) / kSamplesPerLeg;
  }

  Vec3 at(float place) const {
    // Gives the last waypoint exactly and keeps `point` from being asked about a route without
    // legs.
    if (place >= float(legs())) return points_.back();
    const int leg = int(place);
    const float t = place - float(leg);
    const Vec3 a = point(leg - 1), b = point(leg), c = point(leg + 1), d = point(leg + 2);
    if (!curved_) return mix(b, c, t);
    // A Catmull-Rom curve: it yields `b` at `t` 0 and `c` at `t` 1, so it passes through the
    // waypoints, while `a` and `d` shape the bend.
    return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
  }

  // Compares places slightly behind and ahead. At either end one of them is held at the end
  // itself, so the last direction of travel remains.
  Vec3 directionAt(float place) const { return normalized(at(place + 0.01f) - at(std::max(place - 0.01f, 0.f))); }

 private:
  Vec3 point(int index) const {
    // First and last point are the same, so indices wrap by the number of legs: with 4 legs, -1
    // becomes 3. Adding `legs()` first keeps the remainder from being negative.
    if (closed_) return points_[(index + legs()) % legs()];
    // An open route has no neighbour beyond its ends, so the nearest inner point is mirrored:
    // after 0 and 10 comes 20.
    if (index < 0) return 2.f * points_[0] - points_[1];
    return index > legs() ? 2.f * points_.back() - points_[legs() - 1] : points_[index];
  }

  std::vector<Vec3> points_;
  std::vector<float> reached_{0};
  bool curved_, closed_;
};

void face(Object& object, Vec3 direction, const PathOptions& options) {
  using Facing = PathOptions::Facing;
  if (options.facing == Facing::Upright) direction.y = 0;
  // Without a direction the object keeps its rotation, for instance when an upright walker moves
  // straight up.
  if (options.facing == Facing::Unchanged || direction == Vec3(0)) return;
  // Flat facing turns the object's x axis along the path in the xy plane; the other modes point
  // its forward axis that way.
  const Quat rotation = options.facing == Facing::Flat
                            ? rotationAround(kForward, signedAngle(Vec2(1, 0), Vec2(direction)))
                            : lookRotation(direction);
  options.local ? object.setLocalRotation(rotation) : object.setRotation(rotation);
}

Ref<Living> livingOf(Ref<Tintable> target) { return target.as<Living>(); }

}  // namespace

// The action is tied to `owner`: if that is destroyed first, it does not run.
Tween TweenFamily::after(Ref<Living> owner, float seconds, Action action) const {
  return timer(seconds).ownedBy(owner).onComplete(std::move(action));
}

Tween TweenFamily::timer(float seconds) const { return TweenState::start(*this, seconds); }
Tween TweenFamily::sequence() const { return timer(0).ease(Ease::Linear); }

Tween TweenFamily::value(Ref<Living> owner, float from, float to, float seconds, std::function<void(float)> set) const {
  return drive(
      *this, owner, to, seconds, [from] { return from; }, set);
}

Tween TweenFamily::value(Ref<Living> owner, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> set) const {
  return drive(
      *this, owner, to, seconds, [from] { return from; }, set);
}

Tween TweenFamily::value(Ref<Living> owner, std::function<float()> get, float to, float seconds,
                         std::function<void(float)> set) const {
  return drive(*this, owner, to, seconds, get, set);
}

Tween TweenFamily::move(Ref<Object> object, Vec3 to, float seconds) const {
  return driveVector(*this, object, kPosition, to, seconds);
}

Tween TweenFamily::move(Ref<Object> object, Axis axis, float to, float seconds) const {
  return driveAxis(*this, object, kPosition, axis, to, seconds);
}

Tween TweenFamily::moveLocal(Ref<Object> object, Vec3 to, float seconds) const {
  return driveVector(*this, object, kLocalPosition, to, seconds);
}

Tween TweenFamily::moveLocal(Ref<Object> object, Axis axis, float to, float seconds) const {
  return driveAxis(*this, object, kLocalPosition, axis, to, seconds);
}

Tween TweenFamily::moveAnchored(Ref<Object> object, Vec2 to, float seconds) const {
  return drive(
      *this, object, to, seconds, [=] { return object->anchoredPosition(); },
      [=](Vec2 position) { object->setAnchoredPosition(position); });
}

Tween TweenFamily::jump(Ref<Object> object, Vec3 to, float height, int jumps, float seconds) const {
  return driveJump(*this, object, kPosition, to, height, jumps, seconds);
}

Tween TweenFamily::jumpLocal(Ref<Object> object, Vec3 to, float height, int jumps, float seconds) const {
  return driveJump(*this, object, kLocalPosition, to, height, jumps, seconds);
}

Tween TweenFamily::path(Ref<Object> object, std::vector<Vec3> points, float seconds, PathOptions options) const {
  const Property property = options.local ? kLocalPosition : kPosition;
  return TweenState::start(*this, seconds, object, [=](bool relative) mutable -> Writer {
    const Vec3 start = (*object.*property.get)();
    // Relative waypoints are offsets from where the object stands when the tween begins, not from
    // one another.
    for (Vec3& point : points) point += relative ? start : Vec3(0);
    // The start becomes waypoint 0 unless the caller listed it, so `onWaypoint` numbers the given
    // points from 1 in that case. It also ensures that `Route` gets a point.
    if (points.empty() || points.front() != start) points.insert(points.begin(), start);
    return [=, route = Route(points, options), passed = -1](float progress) mutable {
      const float place = route.placeAt(progress);
      (*object.*property.set)(route.at(place));
      face(*object, route.directionAt(place), options);
      // Moving backwards lowers the mark without a report, so waypoints are reported again on the
      // next way forward. A large step reports each waypoint it skipped, in order, and the loop
      // stops if a callback destroys the object.
      passed = std::min(passed, int(place));
      while (options.onWaypoint && passed < int(place) && object) options.onWaypoint(++passed);
    };
  });
}

Tween TweenFamily::rotate(Ref<Object> object, Vec3 euler, float seconds, Turn turn) const {
  return driveEuler(*this, object, kEuler, euler, seconds, turn);
}

Tween TweenFamily::rotateLocal(Ref<Object> object, Vec3 euler, float seconds, Turn turn) const {
  return driveEuler(*this, object, kLocalEuler, euler, seconds, turn);
}

Tween TweenFamily::rotateLocal(Ref<Object> object, Axis axis, float degrees, float seconds, Turn turn) const {
  return TweenState::start(*this, seconds, object, [=](bool relative) -> Writer {
    Vec3 written = object->localEuler();
    const float start = written[int(axis)], end = relative ? start + degrees : degrees;
    // From 350 to 10 the short turn is +20, so the tween runs from -10 to 10.
    const float from = turn == Turn::Shortest && !relative ? end - deltaAngle(start, end) : start;
    return [=](float progress) mutable {
      // The angles read back may be the other set for the same rotation. Taking the set nearer to
      // the last written one keeps the driven axis continuous, while changes to the other two axes
      // are still picked up.
      written = eulerNear(object->localEuler(), written);
      written[int(axis)] = blend(from, end, progress);
      object->setLocalEuler(written);
    };
  });
}

Tween TweenFamily::rotate(Ref<Object> object, Quat to, float seconds) const {
  return TweenState::start(*this, seconds, object, [=](bool relative) -> Writer {
    // Multiplying on the right applies a relative turn in the object's own axes.
    const Quat from = object->rotation(), end = relative ? from * to : to;
    return [=](float progress) { object->setRotation(progress == 1 ? end : glm::slerp(from, end, progress)); };
  });
}

// Scales the angle rather than blending two rotations, so 720 degrees really makes two turns. The
// turn is added to the starting rotation whether or not the tween is relative.
Tween TweenFamily::spin(Ref<Object> object, Vec3 axis, float degrees, float seconds) const {
  return TweenState::start(*this, seconds, object, [=](bool) -> Writer {
    return [=, from = object->localRotation()](float progress) {
      object->setLocalRotation(from * rotationAround(axis, degrees * progress));
    };
  });
}

Tween TweenFamily::scale(Ref<Object> object, Vec3 to, float seconds) const {
  return driveVector(*this, object, kScale, to, seconds);
}

Tween TweenFamily::scale(Ref<Object> object, Axis axis, float to, float seconds) const {
  return driveAxis(*this, object, kScale, axis, to, seconds);
}

Tween TweenFamily::resize(Ref<Object> object, Vec2 size, float seconds) const {
  return drive(
      *this, object, size, seconds, [=] { return object->size(); }, [=](Vec2 value) { object->setSize(value); });
}

Tween TweenFamily::color(Ref<Tintable> target, Color to, float seconds) const {
  // `blend` needs plain arithmetic, so the colour travels as a vector. On a `UiGroup` just the
  // alpha has an effect.
  const auto channels = [](Color c) { return Vec4(c.r, c.g, c.b, c.a); };
  return drive(
      *this, livingOf(target), channels(to), seconds, [=] { return channels(target->tint()); },
      [=](Vec4 v) {
        target->setTint({v.r, v.g, v.b, v.a});
      });
}

Tween TweenFamily::fade(Ref<Tintable> target, float alpha, float seconds) const {
  // The tint is read again for each write, so red, green and blue may change during the fade.
  return drive(
      *this, livingOf(target), alpha, seconds, [=] { return target->tint().a; },
      [=](float value) { target->setTint(target->tint().withAlpha(value)); });
}

Tween TweenFamily::fill(Ref<Image> image, float amount, float seconds) const {
  return drive(
      *this, image, amount, seconds, [=] { return image->fillAmount; },
      [=](float value) { image->fillAmount = value; });
}

}  // namespace calm
