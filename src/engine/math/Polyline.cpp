#include "engine/math/Polyline.h"

#include <limits>

namespace calm {
namespace {

constexpr float kSamePoint = 1e-6f;
/// Corners gentler than this are not worth the triangles of a bend.
constexpr float kGentleCorner = 12;

Vec3 wrapped(const Polyline& ring, int index) { return ring[(index + ring.size()) % ring.size()]; }

/// Positive when a, b, c turn left.
double turn(Vec3 a, Vec3 b, Vec3 c) { return double(b.x - a.x) * (c.y - a.y) - double(b.y - a.y) * (c.x - a.x); }

bool crossesRing(Vec3 a, Vec3 b, const Polyline& ring) {
  for (int i = 0; i < int(ring.size()); ++i) {
    const Vec3 c = ring[i], d = wrapped(ring, i + 1);
    if (c == a || c == b || d == a || d == b) continue;
    if (turn(a, b, c) * turn(a, b, d) <= 0 && turn(c, d, a) * turn(c, d, b) < 0) return true;
  }
  return false;
}

/// Whether a line from a corner of the ring to `point` sets out on the ring's inner side.
bool opensTowards(const Polyline& ring, int corner, Vec3 point) {
  const Vec3 a = wrapped(ring, corner - 1), b = ring[corner], c = wrapped(ring, corner + 1);
  const bool leftOfFirst = turn(a, b, point) > 0, leftOfSecond = turn(b, c, point) > 0;
  return turn(a, b, c) > 0 ? leftOfFirst && leftOfSecond : leftOfFirst || leftOfSecond;
}

/// Joins a hole to the outline by a slit from its first point to the nearest corner in sight.
void cutIn(Polyline& outline, const Polyline& hole) {
  const Vec3 start = hole.front();
  int best = 0;
  float nearest = std::numeric_limits<float>::max();
  for (int i = 0; i < int(outline.size()); ++i) {
    const float distance = glm::distance(outline[i], start);
    if (distance >= nearest || outline[i].x < start.x || !opensTowards(outline, i, start)) continue;
    if (crossesRing(start, outline[i], outline)) continue;
    nearest = distance;
    best = i;
  }
  Polyline slit = hole;
  slit.insert(slit.end(), {start, outline[best]});
  outline.insert(outline.begin() + best + 1, slit.begin(), slit.end());
}

bool isEar(const Polyline& ring, int corner) {
  const Vec3 a = wrapped(ring, corner - 1), b = ring[corner], c = wrapped(ring, corner + 1);
  return turn(a, b, c) > 0 && std::ranges::none_of(ring, [&](Vec3 p) {
           return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
         });
}

}  // namespace

Polyline withoutRepeats(const Polyline& points, bool closed) {
  Polyline result;
  for (Vec3 point : points) {
    if (result.empty() || glm::distance(result.back(), point) > kSamePoint) result.push_back(point);
  }
  if (closed && result.size() > 1 && glm::distance(result.back(), result.front()) <= kSamePoint) result.pop_back();
  return result;
}

Polyline smoothed(const Polyline& points, bool closed, int steps) {
  const int count = int(points.size());
  const auto at = [&](int i) { return closed ? wrapped(points, i) : points[std::clamp(i, 0, count - 1)]; };
  // Tangents as long as their own span keep a short span beside a long one from looping.
  const auto heading = [&](int i) { return normalized(normalized(at(i) - at(i - 1)) + normalized(at(i + 1) - at(i))); };
  Polyline result;
  for (int i = 0; i < (closed ? count : count - 1); ++i) {
    const float span = glm::distance(at(i), at(i + 1));
    for (int step = 0; step < steps; ++step) {
      const float t = float(step) / steps;
      const Vec3 bend = (heading(i) * (1 - t) - heading(i + 1) * t) * (span * t * (1 - t));
      result.push_back(glm::mix(at(i), at(i + 1), t * t * (3 - 2 * t)) + bend);
    }
  }
  if (!closed) result.push_back(points.back());
  return result;
}

Polyline rounded(const Polyline& points, bool closed, float radius, int steps) {
  const int count = int(points.size());
  Polyline result;
  for (int i = 0; i < count; ++i) {
    const Vec3 corner = points[i], back = wrapped(points, i - 1) - corner, ahead = wrapped(points, i + 1) - corner;
    if ((!closed && (i == 0 || i == count - 1)) || angleBetween(-back, ahead) < kGentleCorner) {
      result.push_back(corner);
      continue;
    }
    const float cut = std::min({radius, glm::length(back) / 2, glm::length(ahead) / 2});
    const Vec3 from = corner + normalized(back) * cut, to = corner + normalized(ahead) * cut;
    for (int step = 0; step <= steps; ++step) {
      const float t = float(step) / steps;
      result.push_back(glm::mix(glm::mix(from, corner, t), glm::mix(corner, to, t), t));
    }
  }
  return withoutRepeats(result, closed);
}

std::vector<float> distancesAlong(const Polyline& points) {
  std::vector<float> distances(points.size());
  for (std::size_t i = 1; i < points.size(); ++i)
    distances[i] = distances[i - 1] + glm::distance(points[i - 1], points[i]);
  return distances;
}

float signedArea(const Polyline& ring) {
  double twice = 0;
  for (int i = 0; i < int(ring.size()); ++i) twice += turn({}, ring[i], wrapped(ring, i + 1));
  return float(twice / 2);
}

std::vector<std::array<Vec3, 3>> fillWithTriangles(Polyline outline, std::vector<Polyline> holes) {
  // Slits that run to the right, cut from the rightmost hole on, cross no hole that is still to come.
  for (Polyline& hole : holes)
    std::ranges::rotate(hole, std::ranges::max_element(hole, {}, [](Vec3 p) { return p.x; }));
  std::ranges::stable_sort(holes, std::greater(), [](const Polyline& hole) { return hole.front().x; });
  for (const Polyline& hole : holes) cutIn(outline, hole);

  std::vector<std::array<Vec3, 3>> triangles;
  for (int corner = 0, misses = 0; outline.size() >= 3; ++corner) {
    corner %= int(outline.size());
    // A ring that touches itself can run out of ears; dropping a corner then lets the rest be filled.
    const bool ear = isEar(outline, corner);
    if (!ear && ++misses <= int(outline.size())) continue;
    if (ear) triangles.push_back({wrapped(outline, corner - 1), outline[corner], wrapped(outline, corner + 1)});
    outline.erase(outline.begin() + corner);
    misses = 0;
  }
  return triangles;
}

}  // namespace calm
