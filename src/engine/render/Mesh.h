#pragma once

#include "engine/assets/Resources.h"

namespace calm {

/// Triangles with clockwise fronts. Every vertex list but `positions` may be empty. Call changed() after an edit.
class Mesh : public Resource {
 public:
  struct Skin {
    std::array<std::uint8_t, 4> bones{};
    Vec4 weights{1, 0, 0, 0};
  };
  struct BlendShape {
    std::string name;
    /// Added to each vertex at weight 100.
    std::vector<Vec3> positionOffsets, normalOffsets;
  };

  /// Builds a mesh from a recipe: see MeshRecipe.h.
  static std::shared_ptr<Mesh> fromJson(const Json& recipe);

  std::vector<Vec3> positions, normals;
  std::vector<Vec2> uvs;
  std::vector<Color> colors;
  /// One index list for each material.
  std::vector<std::vector<std::uint32_t>> parts;

  std::vector<Skin> skin;
  /// For each bone: the name of its object, and the matrix from mesh space to that bone's space at rest.
  std::vector<std::string> boneNames;
  std::vector<Mat4> bindPoses;
  std::vector<BlendShape> blendShapes;

  void computeNormals();
  /// Updates the bounds and has the GPU's copy renewed.
  void changed();
  const Bounds& bounds() const { return bounds_; }
  /// In place of the box around the vertices, until the next changed(): the box in which the mesh is drawn and seen.
  void setBounds(const Bounds& bounds) { bounds_ = bounds; }
  /// Unique among all meshes and all their edits.
  std::uint64_t version() const { return version_; }

 private:
  Bounds bounds_;
  std::uint64_t version_ = 0;
};

}  // namespace calm
