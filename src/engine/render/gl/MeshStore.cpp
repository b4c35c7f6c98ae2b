/*
 * Turns meshes into vertex and index buffers, thinned as far as a tolerance allows, and keeps them
 * for the next call. level() finds the mesh's entry, starts it afresh if the version has changed,
 * picks a coarseness and has build() make that level if it is new. build() drops bad triangles,
 * thins each part, numbers the vertices by first use, sorts flat triangles from curved ones and
 * uploads the result, so it needs a current GL context. trim() drops entries not asked for since
 * the last trim. A returned level is gone once its entry is dropped or started afresh.
 */
#include "engine/render/gl/MeshStore.h"

#include <meshoptimizer.h>

#include "engine/render/MeshPose.h"

namespace calm::gl {
namespace {

using Indices = std::vector<std::uint32_t>;

/// Level n strays by this fraction of the mesh's longest side, doubled n times. Level 0 is the mesh itself.
constexpr float kUnitError = 1.f / 1024;
// The coarsest level may stray by 64/1024, a sixteenth of the longest side.
constexpr int kCoarsestLevel = 6;
constexpr std::size_t kFewestVerticesToThin = 64;
/// Normals closer than this are one, and a triangle between them is flat.
constexpr float kFlatCosine = 0.9999f;

/// Drops triangles that name a vertex which is not there.
Indices soundTriangles(const Indices& part, std::size_t vertexCount) {
  // The code after this uses the indices to look into arrays without checking them, so the bad
  // ones must go here.
  Indices sound;
  sound.reserve(part.size());
  // Adding to i instead of subtracting from the size keeps an empty part from wrapping round.
  // Leftover indices are ignored: seven make two triangles.
  for (std::size_t i = 0; i + 2 < part.size(); i += 3) {
    if (std::max({part[i], part[i + 1], part[i + 2]}) < vertexCount) sound.insert(sound.end(), &part[i], &part[i] + 3);
  }
  return sound;
}

/// A vertex, rounded so that those which need not be told apart are equal byte for byte.
struct Point {
  // In whole steps of the grid, not in mesh units. The simplifier reads it as three floats.
  Vec3 position;
  glm::ivec3 normal;
  Pixel color;
};

// Gives one point for each vertex of the mesh, under the same index. The mesh must have some
// extent, or the grid would be zero; level() sees to that by thinning only when its unit is above
// zero.
std::vector<Point> pointsToThin(const Mesh& mesh, float error, MeshStore::Keep keep) {
  constexpr float kNormalSteps = 8, kGoldenAngle = 2.4f;
  // A 16384th of the longest side, so unpushed coordinates run from 0 to 16384, which a float
  // holds exactly.
  const float side = longestSide(mesh.bounds()), grid = side * kUnitError / 16;
  std::vector<Point> points(mesh.positions.size());
  for (std::uint32_t vertex = 0; vertex < points.size(); ++vertex) {
    // Every bone pushes another way, so that the vertices which let a joint bend are not taken for a plain tube's.
    Vec3 position = mesh.positions[vertex];
    for (int i = 0; i < 4 && vertex < mesh.skin.size(); ++i) {
      const float angle = mesh.skin[vertex].bones[i] * kGoldenAngle;
      // At full weight the push is twice the allowed error. Bones 0 and 1 push 2.4 radians apart,
      // which parts their vertices by about 3.7 times the error.
      position += mesh.skin[vertex].weights[i] * 2 * error * side * Vec3(std::cos(angle), 0, std::sin(angle));
    }
    // Going through integers turns -0.0 into 0.0. The two are equal as numbers but not byte for
    // byte, and would keep points apart.
    points[vertex].position = Vec3(glm::ivec3(glm::round((position - mesh.bounds().min) / grid)));
    // Normals and colours stay at their defaults, so hard edges and colour borders do not keep
    // vertices at one place from being joined.
    if (keep == MeshStore::Keep::Shape) continue;
    points[vertex].normal = glm::round(normalOf(mesh, vertex) * kNormalSteps);
    if (vertex < mesh.colors.size()) points[vertex].color = Pixel::from(mesh.colors[vertex]);
  }
  return points;
}

// Takes and gives back indices in the mesh's own numbering. Every surviving corner is a vertex
// that the mesh already has, so no new ones need to be made.
void thin(Indices& part, const std::vector<Point>& points, float error) {
  // With no indices there would be no used point to take the address of below.
  if (part.empty()) return;
  // Seams hold the simplifier back, so equal points are joined first.
  Indices joined(part.size());
  meshopt_generateShadowIndexBuffer(joined.data(), part.data(), part.size(), points.data(), points.size(),
                                    sizeof(Point), sizeof(Point));
  Indices originals(points.size()), renumbered(points.size());
  // Only the points that this part names are passed on, closely packed. The call fills the
  // renumbering and returns how many there are.
  std::vector<Point> used(
      meshopt_optimizeVertexFetchRemap(renumbered.data(), joined.data(), joined.size(), points.size()));
  for (std::uint32_t& index : joined) {
    used[renumbered[index]] = points[index];
    originals[renumbered[index]] = index;
    // Must come last, as both lines above still need the old index.
    index = renumbered[index];
  }
  // The target count is 0, so the error alone decides where thinning stops. It is relative to the
  // extent of the points, so their grid units need no conversion. The part keeps its full length
  // until the call returns, as room for the result.
  part.resize(meshopt_simplify(part.data(), joined.data(), joined.size(), &used[0].position.x, used.size(),
                               sizeof(Point), 0, error, 0, nullptr));
  for (std::uint32_t& index : part) index = originals[index];
}

void build(MeshLevel& level, const Mesh& mesh, int coarseness, MeshStore::Keep keep) {
  const float error = kUnitError * float(1 << coarseness);
  const auto points = coarseness ? pointsToThin(mesh, error, keep) : std::vector<Point>();

  constexpr std::uint32_t kUnused = ~0u;
  Indices indices, renumbered(mesh.positions.size(), kUnused);
  for (const Indices& whole : mesh.parts) {
    Indices part = soundTriangles(whole, mesh.positions.size());
    if (coarseness) thin(part, points, error);
    // Noted before the indices are added, so that the size so far is where the part starts. A part
    // left empty still gets its entry, which keeps the numbering of the mesh's parts.
    level.parts.push_back({indices.size(), part.size()});
    for (const std::uint32_t index : part) {
      // Parts share this table, so a vertex used by two of them is stored once.
      if (renumbered[index] == kUnused) {
        renumbered[index] = std::uint32_t(level.sources.size());
        level.sources.push_back(index);
      }
      indices.push_back(renumbered[index]);
    }
  }

  std::vector<MeshLevel::Vertex> vertices;
  vertices.reserve(level.sources.size());
  for (const std::uint32_t i : level.sources) {
    vertices.push_back({mesh.positions[i], normalOf(mesh, i), i < mesh.uvs.size() ? mesh.uvs[i] : Vec2(),
                        i < mesh.colors.size() ? mesh.colors[i] : Color()});
  }
  for (MeshLevel::Part& part : level.parts) {
    Indices flat, curved;
    for (std::size_t i = part.first; i + 2 < part.first + part.count; i += 3) {
      bool isFlat = true;
      for (std::size_t corner = i; corner < i + 3; ++corner) {
        const std::size_t next = corner == i + 2 ? i : corner + 1;
        const MeshLevel::Vertex &from = vertices[indices[corner]], &to = vertices[indices[next]];
        const float edge = glm::distance(from.position, to.position);
        level.longestEdge = std::max(level.longestEdge, edge);
        const float lengths = glm::length(from.normal) * glm::length(to.normal);
        // Multiplying by the lengths spares a division and lets normals of any length in; one of
        // zero length counts as flat. The limit is an angle of about 0.8 degrees.
        if (glm::dot(from.normal, to.normal) >= kFlatCosine * lengths) continue;
        part.longestCurvedEdge = std::max(part.longestCurvedEdge, edge);
        isFlat = false;
      }
      Indices& into = isFlat ? flat : curved;
      into.insert(into.end(), indices.begin() + std::ptrdiff_t(i), indices.begin() + std::ptrdiff_t(i + 3));
    }
    part.sortedFirst = part.first;
    part.flatCount = flat.size();
    // Only a mixed part needs sorted copies. With 6 flat and 12 curved indices, 18 are added at
    // the end, flat ones first, and the part's own range stays as it was. Otherwise the own range
    // serves as the sorted one, with a flat count of zero or all.
    if (!flat.empty() && !curved.empty()) {
      part.sortedFirst = indices.size();
      indices.insert(indices.end(), flat.begin(), flat.end());
      indices.insert(indices.end(), curved.begin(), curved.end());
    }
  }
  // The element buffer's binding belongs to the bound vertex array, so filling it with a layout
  // still bound would change that layout.
  glBindVertexArray(0);
  fill(GL_ARRAY_BUFFER, level.vertices, vertices, GL_STATIC_DRAW);
  fill(GL_ELEMENT_ARRAY_BUFFER, level.indices, indices, GL_STATIC_DRAW);
}

}  // namespace

const MeshLevel& MeshStore::level(const Asset<Mesh>& mesh, float tolerance, Keep keep) {
  Entry& entry = entries_[mesh.get()];
  // The last value is read before the entry is replaced: false for a new entry, true when the
  // version has changed. An edited mesh is therefore no longer thinned while its entry lasts, and
  // its old levels go.
  if (!entry.mesh || entry.version != mesh->version()) entry = {mesh, mesh->version(), bool(entry.mesh)};
  entry.used = true;

  int coarseness = 0;
  if (!entry.wasEdited && mesh->blendShapes.empty() && mesh->positions.size() >= kFewestVerticesToThin) {
    // With a longest side of 1024 the unit is 1. A tolerance of 5 allows 2 and 4 but not 8, so
    // level 2 is chosen; below 2 the mesh stays whole.
    const float unit = kUnitError * longestSide(mesh->bounds());
    while (unit > 0 && coarseness < kCoarsestLevel && unit * float(2 << coarseness) <= tolerance) ++coarseness;
  }
  // Level 0 is the same whatever is to be kept, so both wishes share one key and one set of
  // buffers.
  auto [level, isNew] = entry.levels.try_emplace({coarseness, coarseness ? keep : Keep::ShapeAndShading});
  if (isNew) build(level->second, *mesh, coarseness, keep);
  return level->second;
}

void MeshStore::trim() {
  // A mesh that only the store still holds has gone with its renderers, drawn lately or not.
  std::erase_if(entries_, [](const auto& item) { return !item.second.used || item.second.mesh.owners() == 1; });
  // Clearing the marks after the sweep gives each remaining mesh until the next trim to be asked
  // for again.
  for (auto& [mesh, entry] : entries_) entry.used = false;
}

}  // namespace calm::gl
