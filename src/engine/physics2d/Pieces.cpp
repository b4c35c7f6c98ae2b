/*
 * Cuts an outline into convex polygons small enough for Box2D and turns such pieces into Box2D
 * shapes. convexPieces tidies the outline, refuses one that crosses itself, triangulates it and
 * merges neighbouring rings while the result stays convex. Rings run counterclockwise from the
 * triangulation on; the joining, the area test and the normals in toShape depend on that.
 */
#include "engine/math/Polyline.h"
#include "engine/physics2d/Box2D.h"

namespace calm::physics {
namespace {

using Ring = std::vector<Vec2>;

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Positive where the ring turns left.
float bendAt(const Ring& ring, std::size_t i) {
  // Adding the size before taking 1 keeps the unsigned index from wrapping at corner 0. Both edges
  // are normalized, so the result is the sine of the turn whatever their lengths.
  const Vec2 before = ring[(i + ring.size() - 1) % ring.size()], after = ring[(i + 1) % ring.size()];
  return cross(normalized(ring[i] - before), normalized(after - ring[i]));
}

bool isConvex(const Ring& ring) {
  for (std::size_t i = 0; i < ring.size(); ++i) {
    if (bendAt(ring, i) < -1e-5f) return false;
  }
  return true;
}

/// Without corners that are too close to the next or do not bend.
Ring tidied(Ring ring, float leastLength) {
  for (std::size_t i = 0; i < ring.size() && ring.size() >= 3;) {
    if (glm::distance(ring[i], ring[(i + 1) % ring.size()]) >= leastLength && std::abs(bendAt(ring, i)) > 1e-4f) {
      ++i;
      continue;
    }
    ring.erase(ring.begin() + i);
    // Removing a corner changes the distance and bend at its neighbours, so the check starts over.
    i = 0;
  }
  return ring;
}

bool crossesItself(const Ring& ring) {
  auto parts = [](Vec2 a, Vec2 b, Vec2 c, Vec2 d) { return cross(b - a, c - a) * cross(b - a, d - a) < 0; };
  for (std::size_t i = 0; i < ring.size(); ++i) {
    for (std::size_t j = i + 2; j < ring.size(); ++j) {
      // The inner loop runs only while i + 2 is in range, so i + 1 needs no wrapping. The last
      // edge ends in ring[0], which gives a cross product of 0 with the first edge and so no
      // crossing.
      const Vec2 a = ring[i], b = ring[i + 1], c = ring[j], d = ring[(j + 1) % ring.size()];
      if (parts(a, b, c, d) && parts(c, d, a, b)) return true;
    }
  }
  return false;
}

/// The two rings as one, if they share an edge and the result is a polygon that Box2D takes.
std::optional<Ring> joined(const Ring& a, const Ring& b) {
  if (a.size() + b.size() - 2 > b2_maxPolygonVertices) return std::nullopt;
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t j = 0; j < b.size(); ++j) {
      // Both rings turn the same way, so a shared edge runs in opposite directions in them.
      if (a[i] != b[(j + 1) % b.size()] || a[(i + 1) % a.size()] != b[j]) continue;
      Ring ring;
      // Each loop leaves out one end of the shared edge, which the other ring supplies: two
      // triangles give 2 + 2 = 4 corners.
      for (std::size_t k = 1; k < a.size(); ++k) ring.push_back(a[(i + k) % a.size()]);
      for (std::size_t k = 1; k < b.size(); ++k) ring.push_back(b[(j + k) % b.size()]);
      return isConvex(ring) ? std::optional(ring) : std::nullopt;
    }
  }
  return std::nullopt;
}

std::vector<Ring> trianglesOf(const Ring& ring) {
  Polyline outline;
  for (Vec2 point : ring) outline.emplace_back(point, 0);
  if (signedArea(outline) < 0) std::ranges::reverse(outline);
  std::vector<Ring> triangles;
  for (const auto& [a, b, c] : fillWithTriangles(outline, {})) {
    Ring& triangle = triangles.emplace_back(Ring{Vec2(a), Vec2(b), Vec2(c)});
    if (bendAt(triangle, 0) < 0) std::ranges::reverse(triangle);
  }
  return triangles;
}

float areaOf(const Ring& ring) {
  float twice = 0;
  for (std::size_t i = 2; i < ring.size(); ++i) twice += cross(ring[i - 1] - ring[0], ring[i] - ring[0]);
  return twice / 2;
}

}  // namespace

std::vector<Piece> convexPieces(const std::vector<Vec2>& outline, float leastLength) {
  const Ring ring = tidied(outline, leastLength);
  if (ring.size() < 3) return {};
  if (crossesItself(ring)) throw DataError("its outline crosses itself");
  std::vector<Ring> rings = trianglesOf(ring);
  for (std::size_t i = 0; i < rings.size(); ++i) {
    for (std::size_t j = i + 1; j < rings.size(); ++j) {
      std::optional<Ring> both = joined(rings[i], rings[j]);
      if (!both) continue;
      rings[i] = std::move(*both);
      rings.erase(rings.begin() + j);
      // The grown ring may now fit one that it could not join before, so the search starts again
      // at i + 1.
      j = i;
    }
  }
  std::vector<Piece> pieces;
  for (const Ring& each : rings) {
    // Merging can leave corners on a straight line. A piece left with fewer than three corners has
    // area 0 and is dropped.
    Ring piece = tidied(each, leastLength);
    if (areaOf(piece) > leastLength * leastLength) pieces.push_back({std::move(piece)});
  }
  return pieces;
}

std::unique_ptr<b2Shape> Piece::toShape(const Pose& offset) const {
  auto corner = [&](std::size_t i) { return toMeters(Vec2(offset * Vec3(points[i], 0))); };
  if (points.size() == 1) {
    auto circle = std::make_unique<b2CircleShape>();
    circle->m_p = corner(0);
    circle->m_radius = radius / space2D().unitsPerMeter();
    return circle;
  }
  if (points.size() == 2) {
    auto edge = std::make_unique<b2EdgeShape>();
    edge->SetTwoSided(corner(0), corner(1));
    return edge;
  }
  // b2PolygonShape::Set welds close corners and asserts when too few are left; these are sound already.
  auto polygon = std::make_unique<b2PolygonShape>();
  polygon->m_count = int(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec3 along = offset.rotation * Vec3(glm::normalize(points[(i + 1) % points.size()] - points[i]), 0);
    polygon->m_vertices[i] = corner(i);
    // A quarter turn clockwise points outward on a counterclockwise ring: the edge (1, 0) gets the
    // normal (0, -1).
    polygon->m_normals[i] = {along.y, -along.x};
    polygon->m_centroid += 1.f / points.size() * corner(i);
  }
  return polygon;
}

}  // namespace calm::physics
