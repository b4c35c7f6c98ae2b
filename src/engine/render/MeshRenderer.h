#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace calm {

/// Draws a mesh. Renderers that share a mesh and a material are drawn together, whatever their `color`.
class MeshRenderer : public Renderer, public Tintable {
 public:
  Asset<Mesh> mesh;
  /// For every part that `materials` leaves out. Plain white when empty.
  Asset<Material> material;
  /// By the mesh's parts.
  std::vector<Asset<Material>> materials;
  /// Multiplies the materials' colours. Alpha below 1 fades any material.
  Color color;
  bool castsShadows = true, receivesShadows = true;

  /// A skinned mesh follows the objects named by Mesh::boneNames, looked up below `rig` when the renderer loads.
  /// Without a rig they are looked for below this object, then below its parent.
  Ref<Object> rig;
  /// By the mesh's blend shapes; 100 is the whole shape. Unclamped.
  std::vector<float> blendWeights;

  const Material& materialOf(int part) const;
  /// The part's material, first replaced by a copy that only this renderer uses.
  Material& ownMaterial(int part = 0);

  /// -1 when the mesh has no such shape.
  int blendShapeIndex(std::string_view name) const;
  /// 0 for a shape that has not been set.
  float blendWeight(int shape) const;
  void setBlendWeight(int shape, float weight);

  /// Looks the bones up again, after `mesh` or `rig` has changed. Throws DataError when one is missing.
  void bindBones();
  const std::vector<Ref<Object>>& bones() const { return bones_; }

  Bounds bounds() const override;
  /// Meshes are drawn by the camera's own passes.
  void paint(Painter&) override {}
  Color tint() const override { return color; }
  void setTint(Color tint) override { color = tint; }

 protected:
  void onLoaded() override;
  void onCopied(const Component& original) override;

 private:
  friend Declaration<MeshRenderer>;

  std::vector<Ref<Object>> bones_;
  std::vector<Asset<Material>> owned_;
};

}  // namespace calm
