/*
 * Builds the 3D collision geometry for box, sphere, capsule and mesh colliders, and answers
 * bounds, overlap and ray queries on it. Each build method checks the collider's fields, throws
 * DataError for values that cannot work, returns null for a shape that scaling has shrunk to a
 * line or point, and otherwise makes a geometry with its Bullet shape. Solid geometries also get
 * volume, centroid, spread and thickness from weighAsBox. Boxes, round shapes and triangle meshes
 * cast rays in their own way; hulls use the general ray test of Geometry3D.
 */
#include "engine/physics3d/Collider.h"

#include "engine/physics3d/Bullet.h"
// These need the precision that Bullet.h chooses.
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btConvexHullComputer.h>

namespace calm {
namespace physics {
namespace {

/// Half the extent below which there is nothing to collide with, and that a flat shape is given.
constexpr float kLeastExtent = 1e-3f, kGreatestExtent = 1e5f;
// Bullet keeps this much skin around hulls and triangle meshes, so makeHull adds it to the size
// when weighing.
constexpr btScalar kMeshMargin = 0.005;
/// A shape that knows its faces lands flat on one; a rounder one is not worth working them out for.
constexpr int kMostFacetedCorners = 64;

void requireExtent(Vec3 extent) {
  // The negated test also refuses sizes that are not numbers.
  if (!(glm::length(extent) < kGreatestExtent)) throw DataError("its size or centre is out of range");
}

bool isLineOrPoint(Vec3 extent) {
  // A flat shape passes, with two axes of some extent: (1, 1, 0) is kept, (1, 0, 0) is not.
  return (extent.x > kLeastExtent) + (extent.y > kLeastExtent) + (extent.z > kLeastExtent) < 2;
}

Vec3 scaleOf(const glm::mat3& stretch) {
  // The columns are the stretched axes, so their lengths are the scales. Mirroring is lost here,
  // as a length has no sign.
  return {glm::length(stretch[0]), glm::length(stretch[1]), glm::length(stretch[2])};
}

/// The turn that is left in `stretch` by a mirrored or unevenly scaled ancestor.
Quat turnIn(const glm::mat3& stretch) {
  const Vec3 x = normalized(stretch[0]), z = normalized(glm::cross(x, normalized(stretch[1])));
  // Building y from z and x makes the axes square and right-handed even if `stretch` is skewed or
  // mirrored, as a quaternion needs. If x and y span no plane there is no z, and no turn is taken
  // from it.
  return z == Vec3(0) ? Quat() : glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

/// Weighs a shape as `fill` of the box with these half extents around `center`.
void weighAsBox(Geometry3D& geometry, Vec3 center, Vec3 half, float fill) {
  const Vec3 squares = half * half;
  // `local` has to be set before the call, since the spread is turned from the shape's axes into
  // the collider's.
  const glm::mat3 turn = glm::mat3_cast(geometry.local.rotation);
  glm::mat3 spread(0);
  // This is the inertia of a box for each unit of mass: half extents (1, 2, 3) give (4 + 9) / 3
  // about x. For a sphere of radius 1 the fill is about 0.524, its power about 0.6, and 2/3 * 0.6
  // = 0.4 is the known value.
  for (int axis = 0; axis < 3; ++axis) spread[axis][axis] = (squares.x + squares.y + squares.z - squares[axis]) / 3;
  geometry.spread = turn * spread * glm::transpose(turn) * std::pow(fill, 0.79f);  // exact for a sphere
  geometry.volume = 8 * half.x * half.y * half.z * fill;
  geometry.centroid = center;
  geometry.thickness = std::min({half.x, half.y, half.z});
}

bool convexesOverlap(const btCollisionShape& a, const btTransform& atA, const btCollisionShape& b,
                     const btTransform& atB) {
  // Both shapes have to be convex, as the casts below do not check. The distance found takes in
  // the margins, so shapes overlap as soon as their skins do.
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver depth;
  btGjkPairDetector detector(static_cast<const btConvexShape*>(&a), static_cast<const btConvexShape*>(&b), &simplex,
                             &depth);
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = atA;
  input.m_transformB = atB;
  btPointCollector closest;
  detector.getClosestPoints(input, closest, nullptr);
  // There are no closest points when one lies deep inside the other.
  return !closest.m_hasResult || closest.m_distance < 0;
}

bool overlapsTriangles(const btCollisionShape& convex, const btTransform& inMesh, const btCollisionShape& mesh) {
  struct Test : btTriangleCallback {
    void processTriangle(btVector3* corners, int, int) override {
      // The triangle gets no margin of its own, so it does not reach out beyond its surface.
      btTriangleShape triangle(corners[0], corners[1], corners[2]);
      triangle.setMargin(0);
      // Bullet goes on calling for the remaining triangles, so once one is found the costly test
      // is skipped.
      found = found || convexesOverlap(*convex, at, triangle, btTransform::getIdentity());
    }
    const btCollisionShape* convex;
    btTransform at;
    bool found = false;
  } test;
  test.convex = &convex;
  test.at = inMesh;
  btVector3 low, high;
  // The convex shape is brought into the mesh's space, and only triangles near its box are tested.
  // A mesh is just a surface here: a shape that floats inside without touching a triangle does not
  // overlap.
  convex.getAabb(inMesh, low, high);
  static_cast<const btConcaveShape&>(mesh).processAllTriangles(&test, low, high);
  return test.found;
}

class Box : public Geometry3D {
 public:
  Box(const Pose& pose, Vec3 half) : half_(half) {
    local = pose;
    auto box = std::make_unique<btBoxShape>(toBullet(half));
    box->initializePolyhedralFeatures();
    shape = std::move(box);
    weighAsBox(*this, pose.position, half, 1);
  }

  std::optional<Hit> cast(const Ray& ray, float length) const override {
    const Pose toBox = local.inverse();
    const Vec3 origin = toBox * ray.origin, direction = toBox.rotation * ray.direction;
    // The ray is inside the box from its last entry into a pair of sides until its first exit from
    // one. `hit` keeps the last entry, and `length` shrinks to the first exit.
    Hit hit{-kUnlimited};
    for (int axis = 0; axis < 3; ++axis) {
      // A ray parallel to two sides never crosses them: it misses if it starts outside them, and
      // otherwise they set no limit.
      if (direction[axis] == 0) {
        if (std::abs(origin[axis]) > half_[axis]) return std::nullopt;
        continue;
      }
      const float side = direction[axis] > 0 ? -1 : 1;
      // With half size 1, a ray from x = -3 along +x enters at (-1 + 3) / 1 = 2 and leaves at 4,
      // and the normal points to -x.
      const float enter = (side * half_[axis] - origin[axis]) / direction[axis];
      length = std::min(length, (-side * half_[axis] - origin[axis]) / direction[axis]);
      if (enter > hit.distance) hit = {enter, glm::mat3_cast(local.rotation)[axis] * side};
    }
    // A ray that starts inside has a negative entry and hits nothing.
    return hit.distance >= 0 && hit.distance <= length ? std::optional(hit) : std::nullopt;
  }

 private:
  Vec3 half_;
};

/// Everything within a radius of a stretch of its own y axis: a capsule, or a sphere.
class Round : public Geometry3D {
 public:
  Round(const Pose& pose, float radius, float halfLength) : radius_(radius), halfLength_(halfLength) {
    local = pose;
    if (halfLength > 0) {
      shape = std::make_unique<btCapsuleShape>(radius, 2 * halfLength);
    } else {
      shape = std::make_unique<btSphereShape>(radius);
    }
    // The volume of a capsule over that of its box, 8 * radius² * (halfLength + radius). With a
    // half length of 0 it is pi / 6, about 0.52, as for a sphere.
    const float fill = kPi * (halfLength / 4 + radius / 6) / (halfLength + radius);
    weighAsBox(*this, pose.position, {radius, radius + halfLength, radius}, fill);
  }

  std::optional<Hit> cast(const Ray& ray, float length) const override {
    const Pose toOwn = local.inverse();
    const Ray own{toOwn * ray.origin, toOwn.rotation * ray.direction};
    // As with a box, a ray from within finds nothing.
    if (glm::length(fromCore(own.origin)) < radius_) return std::nullopt;
    // Dropping y turns the capsule into an endless cylinder, which is tried first. If that hit
    // lies beyond the straight part, or there is none, the spheres at both ends decide.
    const Vec3 across{1, 0, 1};
    float distance = enter(own.origin * across, own.direction * across);
    // The negation also sends a point that is not a number on to the spheres, as may come from a
    // ray along the axis.
    if (!(std::abs(own.at(distance).y) <= halfLength_)) {
      distance = std::min(enter(own.origin - kUp * halfLength_, own.direction),
                          enter(own.origin + kUp * halfLength_, own.direction));
    }
    if (distance > length) return std::nullopt;
    return Hit{distance, local.rotation * normalized(fromCore(own.at(distance)))};
  }

 private:
  // The offset from the nearest point of the core line; its length is the distance to the core and
  // its direction the surface normal.
  Vec3 fromCore(Vec3 point) const { return point - kUp * std::clamp(point.y, -halfLength_, halfLength_); }

  /// How far along a line the radius about the origin begins.
  float enter(Vec3 origin, Vec3 direction) const {
    // `direction` may be shorter than 1, as it is after y was dropped, so lengths are divided by
    // `rate`.
    const float rate = glm::dot(direction, direction), nearest = -glm::dot(origin, direction) / rate;
    const Vec3 miss = origin + direction * nearest;
    // Goes back half the chord from the nearest point: from x = -3 along +x with radius 1, 3 - 1 =
    // 2. A miss takes the root of a negative number, which fails the comparison below and becomes
    // kUnlimited.
    const float distance = nearest - std::sqrt((radius_ * radius_ - glm::dot(miss, miss)) / rate);
    return distance >= 0 ? distance : kUnlimited;
  }

  float radius_, halfLength_;
};

// A surface of triangles without a volume. Bullet reads points_ and indices_ through raw pointers,
// so neither may change or move once the constructor has run.
class Triangles : public Geometry3D {
 public:
  Triangles(std::vector<Vec3> points, std::vector<int> indices, std::vector<Vec2> uvs)
      : points_(std::move(points)), indices_(std::move(indices)), uvs_(std::move(uvs)) {
    btIndexedMesh part;
    part.m_numTriangles = int(indices_.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices_.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = int(points_.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(points_.data());
    part.m_vertexStride = sizeof(Vec3);
    // The points are floats although Bullet computes in doubles here; without this it would read
    // them with the wrong size.
    part.m_vertexType = PHY_FLOAT;
    mesh_.addIndexedMesh(part);
    shape = std::make_unique<btBvhTriangleMeshShape>(&mesh_, true);
    shape->setMargin(kMeshMargin);
  }

  std::optional<Hit> cast(const Ray& ray, float length) const override {
    struct Nearest : btTriangleRaycastCallback {
      using btTriangleRaycastCallback::btTriangleRaycastCallback;
      btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int index) override {
        normal = hitNormal;
        triangle = index;
        // Returning the fraction cuts the ray short there, so later reports are nearer and the
        // last one stands.
        return fraction;
      }
      btVector3 normal;
      int triangle = -1;
    } nearest(toBullet(ray.origin), toBullet(ray.at(length)), btTriangleRaycastCallback::kF_FilterBackfaces);
    // The points are already in the collider's space, so the ray needs no change. Triangles are
    // hit from the front only, which makes their winding matter.
    static_cast<btBvhTriangleMeshShape&>(*shape).performRaycast(&nearest, nearest.m_from, nearest.m_to);
    if (nearest.triangle < 0) return std::nullopt;
    const float distance = length * float(nearest.m_hitFraction);
    return Hit{distance, fromBullet(nearest.normal), uvAt(nearest.triangle, ray.at(distance))};
  }

 private:
  Vec2 uvAt(int triangle, Vec3 point) const {
    // A mesh that does not have one uv for each point gives a zero uv instead of reading past the
    // end.
    if (uvs_.size() != points_.size()) return {};
    const int* corners = &indices_[3 * triangle];
    Vec2 sum;
    float total = 0;
    for (int i = 0; i < 3; ++i) {
      // Each corner weighs as much as the triangle that `point` forms with the other two. At a
      // corner the other weights are 0. Twice the area is used throughout, which the division by
      // `total` cancels.
      const float weight =
          glm::length(glm::cross(points_[corners[(i + 1) % 3]] - point, points_[corners[(i + 2) % 3]] - point));
      sum += uvs_[corners[i]] * weight;
      total += weight;
    }
    return sum / total;
  }

  std::vector<Vec3> points_;
  std::vector<int> indices_;
  std::vector<Vec2> uvs_;
  btTriangleIndexVertexArray mesh_;
};

std::shared_ptr<Geometry> makeHull(const std::vector<Vec3>& points, const Bounds& box) {
  btConvexHullComputer corners;
  // Needs at least one point. The points are plain floats, a Vec3 apart, and are not shrunk.
  corners.compute(&points[0].x, sizeof(Vec3), int(points.size()), 0, 0);
  auto hull = std::make_unique<btConvexHullShape>();
  // The bounding box is left alone for each point and worked out once, after the margin is set.
  for (int i = 0; i < corners.vertices.size(); ++i) hull->addPoint(corners.vertices[i], false);
  hull->setMargin(kMeshMargin);
  hull->recalcLocalAabb();
  if (corners.vertices.size() <= kMostFacetedCorners) hull->initializePolyhedralFeatures();
  auto geometry = std::make_shared<Geometry3D>();
  geometry->shape = std::move(hull);
  // A hull is weighed as three quarters of its box, whatever its real shape: a box of 2 by 2 by 2
  // gives a volume of about 6.
  weighAsBox(*geometry, box.center(), box.size() / 2.f + float(kMeshMargin), 0.75f);
  return geometry;
}

/// The corners of the triangles that have an area, clockwise whatever the mirroring.
std::vector<int> soundTriangles(const Mesh& mesh, const std::vector<Vec3>& points, bool mirrored) {
  std::vector<int> indices;
  for (const auto& part : mesh.parts) {
    // One or two indices left over at the end of a part are ignored.
    for (std::size_t i = 0; i + 2 < part.size(); i += 3) {
      // Mirroring turns every triangle inside out, so two corners trade places to keep the front
      // in front.
      const std::uint32_t a = part[i], b = part[i + (mirrored ? 2 : 1)], c = part[i + (mirrored ? 1 : 2)];
      // This has to come before the points are looked up below.
      if (std::max({a, b, c}) >= points.size()) throw DataError("its mesh has an index out of range");
      if (glm::length(glm::cross(points[b] - points[a], points[c] - points[a])) < 1e-10f) continue;
      indices.insert(indices.end(), {int(a), int(b), int(c)});
    }
  }
  return indices;
}

}  // namespace

Bounds Geometry3D::bounds(const Pose& pose) const {
  btVector3 low, high;
  shape->getAabb(toBullet(pose * local), low, high);
  return {fromBullet(low), fromBullet(high)};
}

bool Geometry3D::overlaps(const Pose& pose, const Geometry& other, const Pose& otherPose) const {
  const auto& second = static_cast<const Geometry3D&>(other);
  // The convex shape goes first, so a mesh hands the question to the other side. That happens at
  // most once, and two meshes never overlap.
  if (!shape->isConvex()) return second.shape->isConvex() && second.overlaps(otherPose, *this, pose);
  const btTransform here = toBullet(pose * local), there = toBullet(otherPose * second.local);
  return second.shape->isConvex() ? convexesOverlap(*shape, here, *second.shape, there)
                                  : overlapsTriangles(*shape, there.inverseTimes(here), *second.shape);
}

std::optional<Hit> Geometry3D::cast(const Ray& ray, float length) const {
  const btTransform from = toBullet(Pose{ray.origin}), to = toBullet(Pose{ray.at(length)});
  btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
  // Bullet's ray test wants an object to name in its result; this one serves for that alone.
  btCollisionObject holder;
  btCollisionWorld::rayTestSingle(from, to, &holder, shape.get(), toBullet(local), result);
  // A fraction of 0 means that the ray starts in the shape, which counts as no hit here too.
  if (!result.hasHit() || result.m_closestHitFraction <= 0) return std::nullopt;
  return Hit{length * float(result.m_closestHitFraction), fromBullet(result.m_hitNormalWorld)};
}

std::shared_ptr<Geometry> makeSphere(Vec3 center, float radius) {
  return std::make_shared<Round>(Pose{center}, radius, 0);
}

}  // namespace physics

using namespace physics;

CALM_COMPONENT(Collider) {
  BASE(ColliderBase);
  FIELDS(center);
}

Space& Collider::space() const { return space3D(); }

CALM_COMPONENT(BoxCollider) {
  BASE(Collider);
  FIELDS(size);
}

// Takes in the fields that build reads; a field added there belongs here as well.
std::size_t BoxCollider::fingerprint() const { return fingerprintOf(center, size); }

std::shared_ptr<Geometry> BoxCollider::build(const glm::mat3& stretch) const {
  // A negative size counts like a positive one.
  const Vec3 half = glm::abs(size) * scaleOf(stretch) / 2.f;
  requireExtent(half + glm::abs(center));
  // Judged on the size as written, so a line is an error in the data, while a good size that its
  // parents scale down to a line just gives no geometry.
  if ((size.x != 0) + (size.y != 0) + (size.z != 0) < 2) throw DataError("its size is a line or a point");
  if (isLineOrPoint(half)) return nullptr;
  // A size of (2, 2, 0) gives halves of (1, 1, 0), and the last is raised to kLeastExtent so that
  // Bullet gets a box with some depth.
  return std::make_shared<Box>(Pose{stretch * center, turnIn(stretch)}, glm::max(half, kLeastExtent));
}

CALM_COMPONENT(SphereCollider) {
  BASE(Collider);
  FIELDS(radius);
}

std::size_t SphereCollider::fingerprint() const { return fingerprintOf(center, radius); }

std::shared_ptr<Geometry> SphereCollider::build(const glm::mat3& stretch) const {
  if (!(radius > 0)) throw DataError("its radius is not positive");
  const Vec3 radii = scaleOf(stretch) * radius;
  requireExtent(radii + glm::abs(center));
  // Uneven scales still give a sphere, by the largest: a radius of 0.5 under (1, 2, 1) becomes 1.
  return isLineOrPoint(radii) ? nullptr : makeSphere(stretch * center, std::max({radii.x, radii.y, radii.z}));
}

CALM_COMPONENT(CapsuleCollider) {
  BASE(Collider);
  FIELDS(radius, height, axis);
}

std::size_t CapsuleCollider::fingerprint() const { return fingerprintOf(center, radius, height, axis); }

std::shared_ptr<Geometry> CapsuleCollider::build(const glm::mat3& stretch) const {
  if (!(radius > 0)) throw DataError("its radius is not positive");
  const Vec3 scale = scaleOf(stretch);
  requireExtent(scale * (radius + std::abs(height)) + glm::abs(center));
  const int along = std::clamp(int(axis), 0, 2);
  // The scales of the two axes across the capsule may differ; the larger one sets the radius.
  const float width = radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
  if (width < kLeastExtent) return nullptr;
  // A Round lies along its own y axis, so y is first turned to the chosen axis and then with the
  // parents.
  const Quat turn = turnIn(stretch) * rotationBetween(kUp, glm::mat3(1)[along]);
  // `height` takes in both caps: height 2 and radius 0.5 leave a half length of 1 - 0.5 = 0.5. A
  // capsule no taller than it is wide becomes a sphere.
  return std::make_shared<Round>(Pose{stretch * center, turn}, width, std::max(height * scale[along] / 2 - width, 0.f));
}

CALM_COMPONENT(MeshCollider) {
  BASE(Collider);
  FIELDS(mesh, convex);
}

bool MeshCollider::usesHull() const {
  const Shape* shape = Space::shapeOf(*this);
  // Bullet's triangle meshes are meant for things that stand still and have no inside, so a
  // trigger or a collider attached to a body gets a hull even if `convex` is off.
  return convex || isTrigger || (shape && shape->attached);
}

std::size_t MeshCollider::fingerprint() const {
  // `convex` and `isTrigger` count only through usesHull, so a switch that leaves the hull in use
  // does not change the result. The version catches edits to the same mesh.
  return fingerprintOf(center, mesh.get(), mesh ? mesh->version() : 0, usesHull());
}

std::shared_ptr<Geometry> MeshCollider::build(const glm::mat3& stretch) const {
  if (!mesh) return nullptr;
  if (mesh->positions.size() < 3) throw DataError("its mesh is empty");
  std::vector<Vec3> points;
  // The centre is added before stretching and goes into the points themselves, so `local` can stay
  // as it is.
  for (Vec3 position : mesh->positions) requireExtent(points.emplace_back(stretch * (position + center)));
  Bounds box{points[0], points[0]};
  for (Vec3 point : points) box.include(point);
  if (isLineOrPoint(box.size())) return nullptr;
  if (usesHull()) return makeHull(points, box);
  // A negative determinant means that the scales mirror the mesh.
  std::vector<int> indices = soundTriangles(*mesh, points, glm::determinant(stretch) < 0);
  if (indices.empty()) throw DataError("its mesh has no triangles");
  return std::make_shared<Triangles>(std::move(points), std::move(indices), mesh->uvs);
}

}  // namespace calm
