#pragma once

#include <box2d/box2d.h>

#include "engine/physics/Space.h"

// The private side of the 2D world. Box2D works in metres; everything outside it is in world units.
namespace calm::physics {

Space& space2D();
std::unique_ptr<Solver> makeBox2DSolver();

inline b2Vec2 toMeters(Vec2 units) {
  return {units.x / space2D().unitsPerMeter(), units.y / space2D().unitsPerMeter()};
}
inline Vec3 toUnits(b2Vec2 meters) { return Vec3(meters.x, meters.y, 0) * space2D().unitsPerMeter(); }
inline float angleOf(Quat turnAboutZ) { return turnOf(turnAboutZ).z; }
inline b2Transform toMeters(const Pose& pose) { return {toMeters(Vec2(pose.position)), b2Rot(angleOf(pose.rotation))}; }

/// One point and a radius are a circle, two points an edge, and up to eight an anticlockwise convex polygon.
struct Piece {
  std::vector<Vec2> points;
  float radius = 0;

  std::unique_ptr<b2Shape> toShape(const Pose& offset) const;
};

/// Cuts an outline into convex pieces, leaving out slivers. Throws DataError when it crosses itself.
std::vector<Piece> convexPieces(const std::vector<Vec2>& outline, float leastLength);

class Geometry2D : public Geometry {
 public:
  explicit Geometry2D(std::vector<Piece> pieces);
  Bounds bounds(const Pose& pose) const override;
  bool overlaps(const Pose& pose, const Geometry& other, const Pose& otherPose) const override;
  std::optional<Hit> cast(const Ray& ray, float length) const override;
  /// In the geometry's own space.
  bool contains(Vec2 point) const;

  const std::vector<Piece> pieces;

 private:
  std::vector<std::unique_ptr<b2Shape>> shapes_;
};

}  // namespace calm::physics
