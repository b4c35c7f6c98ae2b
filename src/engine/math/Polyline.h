#pragma once

#include <array>

#include "engine/math/Math.h"

namespace calm {

using Polyline = std::vector<Vec3>;

/// Without points that repeat the one before.
Polyline withoutRepeats(const Polyline& points, bool closed);
/// A curve through the points, with `steps` segments between each two.
Polyline smoothed(const Polyline& points, bool closed, int steps);
/// Each corner replaced by a bend of `steps` segments that begins up to `radius` before it.
Polyline rounded(const Polyline& points, bool closed, float radius, int steps);
/// How far along the line each point lies.
std::vector<float> distancesAlong(const Polyline& points);

/// In the xy plane; positive when the ring runs anticlockwise.
float signedArea(const Polyline& ring);
/// Fills an anticlockwise ring less its clockwise holes, in the xy plane.
std::vector<std::array<Vec3, 3>> fillWithTriangles(Polyline outline, std::vector<Polyline> holes);

}  // namespace calm
