#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/gl/Gl.h"

namespace calm::gl {

/// A mesh on the GPU at one level of detail.
struct MeshLevel {
  struct Vertex {
    Vec3 position, normal;
    Vec2 uv;
    Color color;
  };
  struct Part {
    std::size_t first, count;
  };

  /// For each of its vertices, the number of that vertex in the mesh.
  std::vector<std::uint32_t> sources;
  std::vector<Part> parts;
  Buffer vertices, indices;
};

/// Keeps the meshes that are being drawn on the GPU. A software rasteriser sets up every triangle on one thread,
/// however small it is, so a mesh is thinned out where that cannot be seen.
class MeshStore {
 public:
  /// A level that strays from the mesh by `tolerance` at most, in the mesh's units.
  const MeshLevel& level(const Asset<Mesh>& mesh, float tolerance);
  /// Forgets the meshes that have not been drawn since the last call.
  void trim();
  bool empty() const { return entries_.empty(); }

 private:
  struct Entry {
    Asset<Mesh> mesh;
    std::uint64_t version = 0;
    bool wasEdited = false, used = false;
    std::map<int, MeshLevel> levels;
  };

  std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace calm::gl
