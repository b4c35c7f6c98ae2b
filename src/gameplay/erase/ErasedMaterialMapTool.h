#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace calm {

class Camera;

/// Stamps `eraserTexture` into a mask wherever the first finger rubs over a MeshCollider, by the mesh's UV.
class ErasedMaterialMapTool : public Component {
 public:
  /// The mask that a material shows, and its untouched picture of the same size.
  Asset<Texture> erasedMaterialMap, erasedMaterialOriginMap;
  /// Replaces the mask's texels, alpha too.
  Asset<Texture> eraserTexture;
  /// The stamps between the last frame's spot and this one's.
  int precisione = 0;
  /// Where the last stamp went, in texels.
  Vec2 pixelUV;

  /// Makes the mask whole again.
  void DisegnaSfondo();
  /// Stamps with the lower-left corner at a texel, without uploading.
  void Paint(int x, int y);

 protected:
  void onLoaded() override;
  void onStart() override;
  void onUpdate() override;
  void onDestroy() override { DisegnaSfondo(); }

 private:
  void rub(Vec2 fromUv, Vec2 toUv);

  Ref<Camera> telecamera;
  /// The UV of the stroke's last hit.
  std::optional<Vec2> hitPrima;
};

}  // namespace calm
