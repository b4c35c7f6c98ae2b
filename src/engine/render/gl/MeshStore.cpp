#include "engine/render/gl/MeshStore.h"

#include <meshoptimizer.h>

#include "engine/render/MeshPose.h"

namespace calm::gl {
namespace {

using Indices = std::vector<std::uint32_t>;

/// Level n strays by this fraction of the mesh's longest side, doubled n times. Level 0 is the mesh itself.
constexpr float kUnitError = 1.f / 1024;
constexpr int kCoarsestLevel = 6;
constexpr std::size_t kFewestVerticesToThin = 64;

/// Drops triangles that name a vertex which is not there.
Indices soundTriangles(const Indices& part, std::size_t vertexCount) {
  Indices sound;
  sound.reserve(part.size());
  for (std::size_t i = 0; i + 2 < part.size(); i += 3) {
    if (std::max({part[i], part[i + 1], part[i + 2]}) < vertexCount) sound.insert(sound.end(), &part[i], &part[i] + 3);
  }
  return sound;
}

/// The positions with every bone pushed another way, so that the vertices which a joint needs in order to bend are
/// not taken for a plain tube's.
std::vector<Vec3> bentPositions(const Mesh& mesh, float push) {
  std::vector<Vec3> positions = mesh.positions;
  for (std::size_t vertex = 0; vertex < std::min(positions.size(), mesh.skin.size()); ++vertex) {
    for (int i = 0; i < 4; ++i) {
      const float angle = mesh.skin[vertex].bones[i] * 2.4f;
      positions[vertex] += mesh.skin[vertex].weights[i] * push * Vec3(std::cos(angle), 0, std::sin(angle));
    }
  }
  return positions;
}

void thin(Indices& part, const std::vector<Vec3>& positions, float error) {
  if (part.empty()) return;
  part.resize(meshopt_simplify(part.data(), part.data(), part.size(), &positions[0].x, positions.size(), sizeof(Vec3),
                               0, error, 0, nullptr));
}

float longestSide(const Mesh& mesh) {
  const Vec3 size = mesh.bounds().size();
  return std::max({size.x, size.y, size.z});
}

void build(MeshLevel& level, const Mesh& mesh, int coarseness) {
  const float error = kUnitError * float(1 << coarseness);
  const auto shape = coarseness ? bentPositions(mesh, 2 * error * longestSide(mesh)) : std::vector<Vec3>();

  constexpr std::uint32_t kUnused = ~0u;
  Indices indices, renumbered(mesh.positions.size(), kUnused);
  for (const Indices& whole : mesh.parts) {
    Indices part = soundTriangles(whole, mesh.positions.size());
    if (coarseness) thin(part, shape, error);
    level.parts.push_back({indices.size(), part.size()});
    for (const std::uint32_t index : part) {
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
  glBindVertexArray(0);
  fill(GL_ARRAY_BUFFER, level.vertices, vertices, GL_STATIC_DRAW);
  fill(GL_ELEMENT_ARRAY_BUFFER, level.indices, indices, GL_STATIC_DRAW);
}

}  // namespace

const MeshLevel& MeshStore::level(const Asset<Mesh>& mesh, float tolerance) {
  Entry& entry = entries_[mesh.get()];
  if (!entry.mesh || entry.version != mesh->version()) entry = {mesh, mesh->version(), bool(entry.mesh)};
  entry.used = true;

  int coarseness = 0;
  if (!entry.wasEdited && mesh->blendShapes.empty() && mesh->positions.size() >= kFewestVerticesToThin) {
    const float unit = kUnitError * longestSide(*mesh);
    while (coarseness < kCoarsestLevel && unit * float(2 << coarseness) <= tolerance) ++coarseness;
  }
  auto [level, isNew] = entry.levels.try_emplace(coarseness);
  if (isNew) build(level->second, *mesh, coarseness);
  return level->second;
}

void MeshStore::trim() {
  std::erase_if(entries_, [](const auto& item) { return !item.second.used; });
  for (auto& [mesh, entry] : entries_) entry.used = false;
}

}  // namespace calm::gl
