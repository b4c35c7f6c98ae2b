/*
 * Builds meshes in code for a polygon, a quad, a disc or ring and a rounded box. Loading checks
 * the fields, waking builds the mesh, and a later change of shape or colour builds a new one
 * rather than editing the old. The rounded box takes its layout from CubeGrid, whose point order
 * and triangle indices depend on each other and have to change together.
 */
#include "gameplay/toy/MeshPieces.h"

#include <numbers>

#include "engine/physics3d/Collider.h"

namespace calm {

CALM_COMPONENT(PlaneFromPoly) { FIELDS(mat, poly, mf, mesh, rend); }
CALM_COMPONENT(PlaneMeshObject) { FIELDS(region, uv, scale, colors); }
CALM_COMPONENT(PlaneRoundSpotObject) { FIELDS(divideCount, innerRadius, outerRadius, innerColor, outerColor); }
CALM_COMPONENT(RoundedCube) { FIELDS(xSize, ySize, zSize, roundness, mesh, vertices, normals); }

namespace {

/// The mesh that the object's renderer holds, made anew.
std::shared_ptr<Mesh> freshMesh(Object& object) {
  const Ref<MeshRenderer> renderer = object.get<MeshRenderer>();
  // The disc and the rounded cube do not check for a renderer when they load, so for them a
  // missing one first shows here, on waking.
  if (!renderer) throw DataError("needs a MeshRenderer to hold its mesh");
  auto made = std::make_shared<Mesh>();
  renderer->mesh = made;
  return made;
}

void finish(Mesh& built) {
  built.computeNormals();
  built.changed();
}

}  // namespace

// A fan around the polygon's mean.

void PlaneFromPoly::onLoaded() {
  if (poly.size() < 3) throw DataError("a polygon needs three corners or more");
}

void PlaneFromPoly::onWake() {
  // A renderer already on the object is reused; one is added only when there is none.
  rend = mf = get<MeshRenderer>() ? get<MeshRenderer>() : object()->add<MeshRenderer>();
  mesh = std::make_shared<Mesh>();
  rend->mesh = mesh;
  rend->material = mat;
  CreaMesh();
}

void PlaneFromPoly::AssegnaVertici(const std::vector<Vec3>& corners) {
  // A null mesh means that the piece has not woken, and CreaMesh would then have no renderer to
  // give its result to.
  if (!mesh) return;
  // Too few corners are logged and refused, so the shape shown before stays in place.
  if (corners.size() < 3) {
    Log::error("{}: a polygon needs three corners or more, not {}", object()->path(), corners.size());
    return;
  }
  poly = corners;
  CreaMesh();
}

void PlaneFromPoly::CreaMesh() {
  Vec3 mean{};
  for (const Vec3& corner : poly) mean += corner;
  mean /= float(poly.size());
  auto built = std::make_shared<Mesh>();
  // Vertex 0 is the centre of the fan, and corners 1 to n are placed relative to the mean, which
  // becomes the local origin.
  built->positions.push_back({});
  for (Vec3& corner : poly) {
    corner.z = 0;
    built->positions.push_back({corner.x - mean.x, corner.y - mean.y, -mean.z});
  }
  std::vector<std::uint32_t> fan;
  const auto n = std::uint32_t(poly.size());
  for (std::uint32_t k = 0; k + 1 < n; ++k) fan.insert(fan.end(), {k + 2, 0, k + 1});
  // Closes the fan from the last corner back to the first. For four corners the triangles are (2,
  // 0, 1), (3, 0, 2), (4, 0, 3) and this one, (1, 0, 4).
  fan.insert(fan.end(), {1, 0, n});
  built->parts = {std::move(fan)};
  BuildUVs(*built);
  finish(*built);
  mesh = built;
  rend->mesh = mesh;
}

// Stretches the texture over the bounding rectangle of the vertices. With x running from -2 to 2,
// a vertex at x = 1 gets u = 3 / 4 = 0.75. An axis without extent gets 0 instead of a division by
// zero.
void PlaneFromPoly::BuildUVs(Mesh& built) const {
  Vec2 low(INFINITY), high(-INFINITY);
  for (const Vec3& vertex : built.positions) {
    low = glm::min(low, Vec2(vertex));
    high = glm::max(high, Vec2(vertex));
  }
  const Vec2 span = high - low;
  built.uvs.clear();
  for (const Vec3& vertex : built.positions) {
    const Vec2 from = Vec2(vertex) - low;
    built.uvs.push_back({span.x > 0 ? from.x / span.x : 0, span.y > 0 ? from.y / span.y : 0});
  }
}

// A quad.

void PlaneMeshObject::onLoaded() {
  if (!get<MeshRenderer>()) throw DataError("needs a MeshRenderer to hold its mesh");
}

void PlaneMeshObject::onWake() { BuildMesh(); }

Color PlaneMeshObject::color() const { return colors && !colors->empty() ? colors->front() : Color{1, 1, 1, 1}; }

void PlaneMeshObject::setColor(Color value) {
  if (!colors || value == color()) return;
  std::ranges::fill(*colors, value);
  BuildMesh();
}

void PlaneMeshObject::BuildMesh() {
  const std::shared_ptr<Mesh> built = freshMesh(*object());
  const Vec2 low = region.min() * Vec2(scale), high = region.max() * Vec2(scale);
  // The order is low-low, low-high, high-low, high-high. The texture coordinates, the colours and
  // the indices below all rely on it.
  built->positions = {{low.x, low.y, 0}, {low.x, high.y, 0}, {high.x, low.y, 0}, {high.x, high.y, 0}};
  built->uvs = {uv.min(), {uv.x, uv.max().y}, {uv.max().x, uv.y}, uv.max()};
  built->parts = {{0, 1, 3, 0, 3, 2}};
  // Colours are passed on only when there is exactly one for each vertex; with another number the
  // mesh goes without.
  if (colors && colors->size() == 4) built->colors = *colors;
  finish(*built);
}

// A disc or a ring.

void PlaneRoundSpotObject::onLoaded() {
  if (divideCount < 3) throw DataError("a round spot needs three segments or more");
}

void PlaneRoundSpotObject::onWake() { BuildMesh(); }

void PlaneRoundSpotObject::setColor(Color value) {
  if (value == innerColor) return;
  innerColor = outerColor = value;
  BuildMesh();
}

void PlaneRoundSpotObject::setColorOuterBlur(Color value) {
  if (value == innerColor) return;
  innerColor = value;
  outerColor = value.withAlpha(0);
  BuildMesh();
}

void PlaneRoundSpotObject::BuildMesh() {
  const std::shared_ptr<Mesh> built = freshMesh(*object());
  const auto n = std::uint32_t(divideCount);
  // From +y towards +x, each point in the middle of its segment.
  auto point = [&](std::uint32_t i, float radius) {
    // The half step puts points at 45, 135, 225 and 315 degrees for n = 4, so point 0 lies at
    // about (0.71, 0.71) times the radius.
    const float angle = (float(i) + 0.5f) * 2 * std::numbers::pi_v<float> / float(n);
    return Vec3(std::sin(angle) * radius, std::cos(angle) * radius, 0);
  };
  std::vector<std::uint32_t> triangles;
  if (innerRadius > 0) {
    for (std::uint32_t i = 0; i < n; ++i) {
      built->positions.insert(built->positions.end(), {point(i, innerRadius), point(i, outerRadius)});
      built->colors.insert(built->colors.end(), {innerColor, outerColor});
      // Inner points have even indices and outer ones odd. The last segment wraps to the first
      // pair: with 36 segments, i = 35 joins inner point 70 to 0.
      const std::uint32_t inner = 2 * i, nextInner = i + 1 < n ? inner + 2 : 0;
      triangles.insert(triangles.end(), {inner, inner + 1, nextInner + 1, inner, nextInner + 1, nextInner});
    }
  } else {
    for (std::uint32_t i = 0; i < n; ++i) {
      built->positions.push_back(point(i, outerRadius));
      built->colors.push_back(outerColor);
      // Index n is the centre, which is added only after the n points of the rim.
      triangles.insert(triangles.end(), {n, i, i + 1 < n ? i + 1 : 0});
    }
    built->positions.push_back({});
    built->colors.push_back(innerColor);
  }
  built->uvs.assign(built->positions.size(), Vec2());
  built->parts = {std::move(triangles)};
  finish(*built);
  // The box in which it is seen holds the whole disc, whichever way it is turned.
  const float reach = std::abs(outerRadius);
  built->setBounds({Vec3(-reach), Vec3(reach)});
}

// A rounded box.

void RoundedCube::onLoaded() {
  // The top and bottom faces are stitched around inner points, of which there are (x - 1) * (z -
  // 1), so x and z need two cells. The sides manage with a single row.
  if (xSize < 2 || zSize < 2 || ySize < 1) throw DataError("a rounded cube needs 2 cells across x and z, 1 up y");
  // A larger radius would turn the inner box of SetVertex inside out, with its low limit above its
  // high one. A smallest size of 4 allows a roundness of up to 2.
  if (roundness < 0 || 2 * roundness > std::min({xSize, ySize, zSize}))
    throw DataError("a rounded cube's roundness lies between 0 and half its smallest size");
}

void RoundedCube::onWake() { Generate(); }

void RoundedCube::Generate() {
  const std::shared_ptr<Mesh> built = freshMesh(*object());
  built->path = "Procedural Cube";
  CreateVertices(*built);
  // Only the change is announced, without finish: computing normals from the triangles would
  // replace the ones that SetVertex worked out from the rounding.
  built->changed();
  mesh = built;
  // Colliders are added and never removed, so Generate is meant to run once for an object, as
  // onWake does.
  CreateColliders();
}

void RoundedCube::CreateVertices(Mesh& built) {
  const CubeGrid grid{xSize, ySize, zSize};
  const int count = grid.vertexCount();
  vertices.assign(count, {});
  normals.assign(count, {});
  cubeUV.assign(count, {});
  // The index from the grid is the slot in all three arrays, which must therefore be sized to
  // vertexCount beforehand.
  grid.forEachPoint([this](int i, int x, int y, int z) { SetVertex(i, x, y, z); });
  built.positions = vertices;
  built.normals = normals;
  built.colors.clear();
  for (const auto& bytes : cubeUV) {
    built.colors.push_back({bytes[0] / 255.f, bytes[1] / 255.f, bytes[2] / 255.f, bytes[3] / 255.f});
  }
  auto [acrossZ, acrossX, acrossY] = grid.triangles();
  built.parts = {std::move(acrossZ), std::move(acrossX), std::move(acrossY)};
}

// Clamps the grid point into a box that is smaller by the radius, then moves out from there by the
// radius. With size 4 and roundness 1, the edge point (0, 0, 2) has the inner point (1, 1, 2) and
// lands at about (0.29, 0.29, 2). The face point (2, 2, 0) has the inner point (2, 2, 1) and stays
// where it is.
void RoundedCube::SetVertex(int i, int x, int y, int z) {
  const Vec3 at(x, y, z);
  const float r = float(roundness);
  const Vec3 inner = glm::clamp(at, Vec3(r), Vec3(xSize, ySize, zSize) - r);
  const Vec3 out = at - inner;
  // Without rounding a corner has no inner point to face away from: it faces away from the middle.
  const Vec3 middle = Vec3(xSize, ySize, zSize) / 2.f;
  normals.at(i) = glm::length(out) > 0 ? glm::normalize(out) : glm::normalize(at - middle);
  vertices.at(i) = inner + normals[i] * r;
  cubeUV.at(i) = {std::uint8_t(x), std::uint8_t(y), std::uint8_t(z), 0};
}

namespace {

/// Two triangles of the quad with corners c00, c10, c01 and c11, from index i; the index after them.
int SetQuad(std::vector<std::uint32_t>& triangles, int i, int c00, int c10, int c01, int c11) {
  // The triangles are (c00, c01, c10) and (c10, c01, c11). Exchanging the two rows of a quad turns
  // its face the other way.
  triangles.at(i) = c00;
  triangles.at(i + 1) = triangles.at(i + 4) = c01;
  triangles.at(i + 2) = triangles.at(i + 3) = c10;
  triangles.at(i + 5) = c11;
  return i + 6;
}

}  // namespace

int CubeGrid::vertexCount() const {
  // Corners and edges come first, then the inner points of the six faces. For 2 x 2 x 2 that is 20
  // + 6 = 26, the 27 grid points without the middle one.
  return 4 * (x + y + z) - 4 + 2 * ((x - 1) * (y - 1) + (x - 1) * (z - 1) + (y - 1) * (z - 1));
}

void CubeGrid::forEachPoint(const std::function<void(int, int, int, int)>& place) const {
  // The sizes are copied because the loop variables below hide the members of the same names.
  const int X = x, Y = y, Z = z;
  int v = 0;
  // Each height gives a closed ring of 2 * (X + Z) points, starting at x = 0, z = 0 and going
  // first along x. The last loop stops before z = 0, so the starting corner is not placed twice.
  for (int y = 0; y <= Y; ++y) {
    for (int x = 0; x <= X; ++x) place(v++, x, y, 0);
    for (int z = 1; z <= Z; ++z) place(v++, X, y, z);
    for (int x = X - 1; x >= 0; --x) place(v++, x, y, Z);
    for (int z = Z - 1; z > 0; --z) place(v++, 0, y, z);
  }
  for (int z = 1; z < Z; ++z) {
    for (int x = 1; x < X; ++x) place(v++, x, Y, z);
  }
  for (int z = 1; z < Z; ++z) {
    for (int x = 1; x < X; ++x) place(v++, x, 0, z);
  }
}

namespace {

int topFace(std::vector<std::uint32_t>& triangles, int t, int ring, const CubeGrid& grid) {
  const int X = grid.x, Y = grid.y, Z = grid.z;
  // The first point of the topmost ring. For 2 x 2 x 2 the ring has 8 points, so v starts at 16
  // and the only inner point is 24; the four quads are (16, 17, 23, 24), (17, 18, 24, 19), (23,
  // 24, 22, 21) and (24, 19, 21, 20).
  int v = ring * Y;
  for (int x = 0; x < X - 1; ++x, ++v) t = SetQuad(triangles, t, v, v + 1, v + ring - 1, v + ring);
  t = SetQuad(triangles, t, v, v + 1, v + ring - 1, v + 2);

  // As z grows, vMin walks the ring backwards along x = 0, vMax walks it forwards along x = X, and
  // vMid crosses the inner points, X - 1 to a row.
  int vMin = ring * (Y + 1) - 1, vMid = vMin + 1, vMax = v + 2;
  for (int z = 1; z < Z - 1; ++z, --vMin, ++vMid, ++vMax) {
    t = SetQuad(triangles, t, vMin, vMid, vMin - 1, vMid + X - 1);
    for (int x = 1; x < X - 1; ++x, ++vMid) t = SetQuad(triangles, t, vMid, vMid + 1, vMid + X - 1, vMid + X);
    t = SetQuad(triangles, t, vMid, vMax, vMid + X - 1, vMax + 1);
  }

  // The last row meets the far side of the ring, which runs towards lower x, so vTop counts down
  // while vMid counts up. The ring's corner is vTop + 1.
  int vTop = vMin - 2;
  t = SetQuad(triangles, t, vMin, vMid, vTop + 1, vTop);
  for (int x = 1; x < X - 1; ++x, --vTop, ++vMid) t = SetQuad(triangles, t, vMid, vMid + 1, vTop, vTop - 1);
  return SetQuad(triangles, t, vMid, vTop - 2, vTop, vTop - 1);
}

int bottomFace(std::vector<std::uint32_t>& triangles, int t, int ring, const CubeGrid& grid) {
  const int X = grid.x, Z = grid.z;
  // The inner points of the bottom are the last ones placed, so their first index is counted back
  // from the end.
  int v = 1, vMid = grid.vertexCount() - (X - 1) * (Z - 1);
  // Each quad names its row of higher z first, the reverse of the top, so that these triangles
  // face down.
  t = SetQuad(triangles, t, ring - 1, vMid, 0, 1);
  for (int x = 1; x < X - 1; ++x, ++v, ++vMid) t = SetQuad(triangles, t, vMid, vMid + 1, v, v + 1);
  t = SetQuad(triangles, t, vMid, v + 2, v, v + 1);

  int vMin = ring - 2;
  // The loop above moved vMid on by X - 2; this returns it to the first inner point of the row.
  vMid -= X - 2;
  int vMax = v + 2;
  for (int z = 1; z < Z - 1; ++z, --vMin, ++vMid, ++vMax) {
    t = SetQuad(triangles, t, vMin, vMid + X - 1, vMin + 1, vMid);
    for (int x = 1; x < X - 1; ++x, ++vMid) t = SetQuad(triangles, t, vMid + X - 1, vMid + X, vMid, vMid + 1);
    t = SetQuad(triangles, t, vMid + X - 1, vMax + 1, vMid, vMax);
  }

  int vTop = vMin - 1;
  t = SetQuad(triangles, t, vTop + 1, vTop, vTop + 2, vMid);
  for (int x = 1; x < X - 1; ++x, --vTop, ++vMid) t = SetQuad(triangles, t, vTop, vTop - 1, vMid, vMid + 1);
  return SetQuad(triangles, t, vTop, vTop - 1, vMid, vTop - 2);
}

}  // namespace

std::array<std::vector<std::uint32_t>, 3> CubeGrid::triangles() const {
  const int X = x, Y = y, Z = z;
  // Each list holds two opposite faces at six indices a cell, hence 12. SetQuad writes into these
  // slots and does not grow the lists.
  std::vector<std::uint32_t> acrossZ(12 * X * Y), acrossX(12 * Y * Z), acrossY(12 * X * Z);
  const int ring = 2 * (X + Z);
  int tZ = 0, tX = 0, v = 0;
  for (int row = 0; row < Y; ++row, ++v) {
    for (int q = 0; q < X; ++q, ++v) tZ = SetQuad(acrossZ, tZ, v, v + 1, v + ring, v + ring + 1);
    for (int q = 0; q < Z; ++q, ++v) tX = SetQuad(acrossX, tX, v, v + 1, v + ring, v + ring + 1);
    for (int q = 0; q < X; ++q, ++v) tZ = SetQuad(acrossZ, tZ, v, v + 1, v + ring, v + ring + 1);
    for (int q = 0; q < Z - 1; ++q, ++v) tX = SetQuad(acrossX, tX, v, v + 1, v + ring, v + ring + 1);
    // The closing quad joins the ring's last point to its first, which a plain v + 1 would miss.
    // For 2 x 2 x 2 it is (7, 0, 15, 8) in the first row. The loop's own increment then steps v to
    // the next ring.
    tX = SetQuad(acrossX, tX, v, v - ring + 1, v + ring, v + 1);
  }
  // The inner call runs first and returns the slot at which the bottom goes on, half way through
  // the list.
  bottomFace(acrossY, topFace(acrossY, 0, ring, *this), ring, *this);
  return {std::move(acrossZ), std::move(acrossX), std::move(acrossY)};
}

void RoundedCube::CreateColliders() {
  const float r = float(roundness), X = float(xSize), Y = float(ySize), Z = float(zSize);
  // Each box has the full size along one axis and is shortened by the radius at both ends of the
  // others. Size 4 with roundness 1 gives (4, 2, 2), (2, 4, 2) and (2, 2, 4), leaving the edges to
  // the capsules.
  AddBoxCollider({X, Y - 2 * r, Z - 2 * r});
  AddBoxCollider({X - 2 * r, Y, Z - 2 * r});
  AddBoxCollider({X - 2 * r, Y - 2 * r, Z});
  // Without rounding the edges are the boxes' own.
  if (roundness == 0) return;
  for (const Vec3& center :
       {Vec3(X / 2, r, r), Vec3(X / 2, r, Z - r), Vec3(X / 2, Y - r, r), Vec3(X / 2, Y - r, Z - r)})
    AddCapsuleCollider(0, center);
  for (const Vec3& center :
       {Vec3(r, Y / 2, r), Vec3(r, Y / 2, Z - r), Vec3(X - r, Y / 2, r), Vec3(X - r, Y / 2, Z - r)})
    AddCapsuleCollider(1, center);
  for (const Vec3& center :
       {Vec3(r, r, Z / 2), Vec3(r, Y - r, Z / 2), Vec3(X - r, r, Z / 2), Vec3(X - r, Y - r, Z / 2)})
    AddCapsuleCollider(2, center);
}

void RoundedCube::AddBoxCollider(Vec3 size) {
  const Vec3 middle = Vec3(xSize, ySize, zSize) / 2.f;
  object()->add<BoxCollider>([&](BoxCollider& box) {
    box.center = middle;
    box.size = size;
  });
}

void RoundedCube::AddCapsuleCollider(int direction, Vec3 center) {
  object()->add<CapsuleCollider>([&](CapsuleCollider& capsule) {
    capsule.center = center;
    capsule.radius = float(roundness);
    capsule.axis = CapsuleCollider::Axis(direction);
    // The centre lies half way along the capsule's own axis, so doubling that coordinate gives the
    // whole side. This holds because the box starts at the local origin: for size 4, a centre at 2
    // gives a height of 4.
    capsule.height = 2 * center[direction];
  });
}

}  // namespace calm
