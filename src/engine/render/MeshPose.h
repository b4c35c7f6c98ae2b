#pragma once

#include "engine/render/MeshRenderer.h"

namespace calm {

/// Where a renderer's bones and blend shapes put its mesh at this moment. That is worked out on the CPU: a software
/// rasteriser's vertex shader is slower at it, and the number of bones and shapes has no limit this way.
class MeshPose {
 public:
  struct Vertex {
    Vec3 position, normal;
  };
  using MatrixOf = const Mat4& (Object::*)() const;

  /// The renderer has a mesh.
  MeshPose(const MeshRenderer& renderer, MatrixOf matrixOf);

  const Mesh& mesh() const { return *mesh_; }
  /// False when the mesh is drawn as it is stored.
  bool deforms() const { return !bones_.empty() || !shapes_.empty(); }
  /// Applies to what deform() gives.
  const Mat4& toWorld() const { return toWorld_; }
  /// The longest that a unit of the mesh becomes in the world.
  float scale() const { return scale_; }
  bool mirrored() const { return mirrored_; }
  /// In world space.
  Bounds bounds() const;
  /// The normals are not of unit length.
  void deform(std::span<const std::uint32_t> vertices, std::vector<Vertex>& result) const;

 private:
  struct Shape {
    const Mesh::BlendShape* offsets;
    float weight;
  };

  const Mesh* mesh_;
  Mat4 toWorld_;
  float scale_ = 1;
  bool mirrored_ = false;
  /// From the mesh's space to the world's.
  std::vector<Mat4> bones_;
  std::vector<Shape> shapes_;
};

/// Up for a mesh without normals.
inline Vec3 normalOf(const Mesh& mesh, std::uint32_t vertex) {
  return vertex < mesh.normals.size() ? mesh.normals[vertex] : kUp;
}

}  // namespace calm
