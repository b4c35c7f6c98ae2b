#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/gl/Gl.h"

namespace calm::gl {

inline float longestSide(const Bounds& box) { return std::max({box.size().x, box.size().y, box.size().z}); }

/// A mesh on the GPU at one level of detail.
struct MeshLevel {
  struct Vertex {
    Vec3 position, normal;
    Vec2 uv;
    Color color;
  };
  struct Part {
    std::size_t first, count;
    /// Of the triangles whose normals differ at their corners.
    float longestCurvedEdge = 0;
    /// Where its triangles lie once more, the flat ones first, when some of them are curved and some flat.
    std::size_t sortedFirst = 0, flatCount = 0;
  };

  /// For each of its vertices, the number of that vertex in the mesh.
  std::vector<std::uint32_t> sources;
  std::vector<Part> parts;
  float longestEdge = 0;
  Buffer vertices, indices;
};

/// Keeps the meshes that are being drawn on the GPU. A software rasteriser sets up every triangle on one thread,
/// however small it is, so a mesh is thinned out where that cannot be seen.
class MeshStore {
 public:
  /// What a thinned mesh has to keep. Its texture coordinates are never among that.
  enum class Keep { Shape, ShapeAndShading };

  /// A level that strays from the mesh by `tolerance` at most, in the mesh's units; the mesh itself for 0.
  const MeshLevel& level(const Asset<Mesh>& mesh, float tolerance, Keep keep);
  /// Forgets the meshes that have not been drawn since the last call, and those that nothing else holds any more.
  void trim();
  bool empty() const { return entries_.empty(); }

 private:
  struct Entry {
    Asset<Mesh> mesh;
    std::uint64_t version = 0;
    bool wasEdited = false, used = false;
    std::map<std::pair<int, Keep>, MeshLevel> levels;
  };

  std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace calm::gl
