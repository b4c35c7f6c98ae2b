/*
 * Turns a collider's fields into pieces measured in engine units and answers geometric questions
 * about them through Box2D shapes in meters. A build() carries its outline through stretched(),
 * which refuses points out of range, and passes the pieces to geometryOf(). Fields that can make
 * no shape raise DataError, while a shape its object has shrunk to nothing gives null. Geometry2D
 * makes its Box2D shapes in the constructor, at the scale of that moment, and its queries read
 * them. The force area at the end stands apart and acts on bodies from trigger calls.
 */
#include "engine/physics2d/Collider2D.h"

#include "engine/math/Random.h"
#include "engine/physics2d/Box2D.h"

namespace calm {
namespace physics {
namespace {

constexpr float kLeastMeters = 1e-3f, kGreatestMeters = 1e4f;
const b2Transform kUnmoved({0, 0}, b2Rot(0));

float leastLength() { return kLeastMeters * space2D().unitsPerMeter(); }

Vec2 stretched(const glm::mat3& stretch, Vec2 point) {
  const Vec2 result(stretch * Vec3(point, 0));
  // Negated so that NaN, which fails the comparison, is refused too. At 100 units per meter the
  // limit is 1,000,000 units.
  if (!(glm::length(result) < kGreatestMeters * space2D().unitsPerMeter()))
    throw DataError("its shape is out of range");
  return result;
}

std::vector<Vec2> stretched(const glm::mat3& stretch, std::vector<Vec2> points, Vec2 offset) {
  for (Vec2& point : points) point = stretched(stretch, point + offset);
  return points;
}

std::vector<Vec2> cornersOf(Vec2 half) { return {-half, {half.x, -half.y}, half, {-half.x, half.y}}; }

Vec2 scaleOf(const glm::mat3& stretch) { return {glm::length(Vec2(stretch[0])), glm::length(Vec2(stretch[1]))}; }

// bounds() reads shapes_[0] without asking, so an empty list must become null and not a Geometry2D
// without shapes.
std::shared_ptr<Geometry> geometryOf(std::vector<Piece> pieces) {
  return pieces.empty() ? nullptr : std::make_shared<Geometry2D>(std::move(pieces));
}

}  // namespace

Geometry2D::Geometry2D(std::vector<Piece> parts) : pieces(std::move(parts)) {
  const float scale = space2D().unitsPerMeter();
  for (const Piece& piece : pieces) {
    b2Shape& shape = *shapes_.emplace_back(piece.toShape({}));
    // The solver gives polygons a skin; queries go by the outline itself.
    if (piece.radius == 0) shape.m_radius = 0;
    // Box2D's inertia is about the origin, which would round a small piece's own away.
    const Vec3 corner(piece.points[0], 0);
    b2MassData mass;
    piece.toShape({-corner})->ComputeMass(&mass, 1);
    // Mass at density 1 is the area in square meters: a 200 by 100 box at 100 units per meter
    // weighs 2, which gives 2 * 100 * 100 = 20000 square units.
    const float area = mass.mass * scale * scale;
    volume += area;
    centroid += area * (corner + toUnits(mass.center));
    spread[2][2] += (mass.I - mass.mass * mass.center.LengthSquared()) * std::pow(scale, 4.f) +
                    area * spreadOfPoint(corner + toUnits(mass.center))[2][2];
  }
  // Box2D gives edges no mass, so a plain line leaves here, before the division by zero.
  if (volume <= 0) return;
  centroid /= volume;
  spread[2][2] = std::max(spread[2][2] / volume - glm::dot(centroid, centroid), 0.f);
}

Bounds Geometry2D::bounds(const Pose& pose) const {
  const b2Transform at = toMeters(pose);
  b2AABB all, one;
  shapes_[0]->ComputeAABB(&all, at, 0);
  for (std::size_t i = 1; i < shapes_.size(); ++i) {
    shapes_[i]->ComputeAABB(&one, at, 0);
    all.Combine(one);
  }
  return {toUnits(all.lowerBound), toUnits(all.upperBound)};
}

bool Geometry2D::overlaps(const Pose& pose, const Geometry& other, const Pose& otherPose) const {
  const b2Transform there = b2MulT(toMeters(pose), toMeters(otherPose));
  for (const auto& mine : shapes_) {
    for (const auto& theirs : static_cast<const Geometry2D&>(other).shapes_) {
      if (b2TestOverlap(mine.get(), 0, theirs.get(), 0, kUnmoved, there)) return true;
    }
  }
  return false;
}

bool Geometry2D::contains(Vec2 point) const {
  return std::ranges::any_of(shapes_, [&](const auto& shape) { return shape->TestPoint(kUnmoved, toMeters(point)); });
}

std::optional<Hit> Geometry2D::cast(const Ray& ray, float length) const {
  // This comes before the test for a zero ray because point queries arrive with no direction and
  // no length.
  if (contains(Vec2(ray.origin))) return Hit{0, -ray.direction};
  if (ray.direction == Vec3(0) || length <= 0) return std::nullopt;
  b2RayCastInput input{toMeters(Vec2(ray.origin)), toMeters(Vec2(ray.at(length))), 1};
  std::optional<Hit> nearest;
  for (const auto& shape : shapes_) {
    b2RayCastOutput output;
    if (!shape->RayCast(&output, input, kUnmoved, 0)) continue;
    // Later shapes can now answer only from no farther away, so the last answer is the nearest:
    // after a hit at 0.5, one at 0.8 is not reported.
    input.maxFraction = output.fraction;
    nearest = Hit{length * output.fraction, {output.normal.x, output.normal.y, 0}};
  }
  return nearest;
}

}  // namespace physics

using namespace physics;

CALM_COMPONENT(Collider2D) {
  BASE(ColliderBase);
  FIELDS(offset);
}

Space& Collider2D::space() const { return space2D(); }

bool Collider2D::contains(Vec2 worldPoint) const {
  space2D().refresh();
  const Shape* shape = Space::shapeOf(*this);
  return shape && isFinite({worldPoint, 0}) && space2D().cast(*shape, {{worldPoint, 0}, Vec3(0)}, 0);
}

CALM_COMPONENT(BoxCollider2D) {
  BASE(Collider2D);
  FIELDS(size, cornerRadius);
}

Rect BoxCollider2D::area() const {
  if (!size && object()->size() != Vec2(0)) return object()->rect();
  const Vec2 extent = size.value_or(Vec2(1));
  return {-extent.x / 2, -extent.y / 2, extent.x, extent.y};
}

// Takes area() and not size, so a box that follows its object's rectangle changes its fingerprint
// with it.
std::size_t BoxCollider2D::fingerprint() const { return fingerprintOf(offset, area(), cornerRadius); }

std::shared_ptr<Geometry> BoxCollider2D::build(const glm::mat3& stretch) const {
  const Vec2 half = glm::abs(area().size()) / 2.f, middle = area().center() + offset, scale = scaleOf(stretch);
  if (!(half.x > 0 && half.y > 0)) throw DataError("its size is a line or a point");
  auto box = [&](Vec2 extent) { return convexPieces(stretched(stretch, cornersOf(extent), middle), leastLength()); };
  // The radius is capped in local units, then takes the smaller scale so that the corners stay
  // circular. Half sizes (1, 0.3), a corner radius of 0.5 and scales (2, 3) give 0.3 * 2 = 0.6,
  // and below that a core of (0.7, 0.1).
  const float radius = std::min({cornerRadius, half.x, half.y}) * std::min(scale.x, scale.y);
  if (!(radius > leastLength())) return geometryOf(box(half));

  const Vec2 core = glm::max(half - radius / scale, 0.f);
  std::vector<Piece> pieces = box({half.x, core.y});
  std::ranges::move(box({core.x, half.y}), std::back_inserter(pieces));
  for (Vec2 corner : stretched(stretch, cornersOf(core), middle)) {
    // A capsule's core is a line whose corners meet in pairs, so two circles do instead of four.
    // Box pieces don't count, as their points may lie there too.
    auto covers = [&](const Piece& piece) {
      return piece.radius > 0 && glm::distance(piece.points[0], corner) < leastLength();
    };
    if (std::ranges::none_of(pieces, covers)) pieces.push_back({{corner}, radius});
  }
  return geometryOf(std::move(pieces));
}

CALM_COMPONENT(CircleCollider2D) {
  BASE(Collider2D);
  FIELDS(radius);
}

std::size_t CircleCollider2D::fingerprint() const { return fingerprintOf(offset, radius); }

std::shared_ptr<Geometry> CircleCollider2D::build(const glm::mat3& stretch) const {
  if (!(radius > 0)) throw DataError("its radius is not positive");
  const float scaled =
      std::max(glm::length(stretched(stretch, {radius, 0})), glm::length(stretched(stretch, {0, radius})));
  return scaled < leastLength() ? nullptr : geometryOf({{{stretched(stretch, offset)}, scaled}});
}

CALM_COMPONENT(PolygonCollider2D) {
  BASE(Collider2D);
  FIELDS(points);
}

std::size_t PolygonCollider2D::fingerprint() const { return fingerprintOf(offset, points); }

std::shared_ptr<Geometry> PolygonCollider2D::build(const glm::mat3& stretch) const {
  std::vector<Piece> pieces = convexPieces(stretched(stretch, points, offset), leastLength());
  // The second try, on the points before stretching, tells a bad outline from one that its object
  // has shrunk away; the latter gives null without an error.
  if (pieces.empty() && convexPieces(points, 1e-6f).empty()) throw DataError("its outline has no area");
  return geometryOf(std::move(pieces));
}

CALM_COMPONENT(EdgeCollider2D) {
  BASE(Collider2D);
  FIELDS(points);
}

std::size_t EdgeCollider2D::fingerprint() const { return fingerprintOf(offset, points); }

std::shared_ptr<Geometry> EdgeCollider2D::build(const glm::mat3& stretch) const {
  if (points.empty()) return nullptr;
  if (std::ranges::count(points, points[0]) == std::ssize(points)) throw DataError("its line has no length");
  const std::vector<Vec2> line = stretched(stretch, points, offset);
  std::vector<Piece> pieces;
  Vec2 from = line[0];
  for (Vec2 to : line) {
    // `from` moves on just when a piece is kept, so short steps add up: with a least length of
    // 0.001, points at 0, 0.0006 and 0.0012 make one edge from 0 to 0.0012.
    if (glm::distance(from, to) >= leastLength()) pieces.push_back({{std::exchange(from, to), to}});
  }
  return geometryOf(std::move(pieces));
}

CALM_COMPONENT(ForceArea2D) { FIELDS(angle, force, variation, drag); }

void ForceArea2D::onTriggerStay(Ref<Collider2D> other) {
  const Ref<Body2D> body = other->body();
  if (!body || !body->isDynamic() || other->isTrigger) return;
  const float strength = force + (variation != 0 ? variation * rng().value() : 0);
  body->addForce(Vec2(std::cos(angle * kToRadians), std::sin(angle * kToRadians)) * strength);
  // Dividing slows the body without turning it round, however great the drag: a drag times step of
  // 0.25 leaves 0.8 of the velocity.
  if (drag > 0) body->setVelocity(body->velocity() / (1 + drag * Time::kPhysicsStep));
}

}  // namespace calm
