#pragma once

#include "engine/render/Painter.h"

namespace calm {

/// How a mesh looks. Templates write the members below inline or in assets.jsonnet; content/stage.libsonnet has ready
/// ones. The surface's colour is `color` times the texture, the vertex colours and the renderer's own colour.
/// Everything that uses a material shows a change to it; MeshRenderer::ownMaterial gives one renderer a copy.
class Material : public Resource {
 public:
  enum class Shading {
    Lit,
    Unlit,
    Matcap,  // takes its light from `matcap`, a picture of a ball, by the way the surface faces the camera
  };

  static std::shared_ptr<Material> fromJson(const Json& json);
  Asset<Material> copy() const { return std::make_shared<Material>(*this); }

  Shading shading = Shading::Lit;
  Color color;
  /// A picture's path. It repeats unless `tiling` and `offset` are left alone.
  Asset<Texture> texture;
  Vec2 tiling{1}, offset;
  Asset<Texture> matcap;

  /// From 0, chalk, to 1, a small bright highlight and a reflection of the sky.
  float gloss = 0.3f;
  /// At 1 the surface is a mirror of the sky in its own colour.
  float metal = 0;
  /// Light of its own, times `strength`.
  Color emission{0, 0, 0, 1};
  float strength = 1;
  /// How much of `rimColor` shows where the surface turns away. On glass the rim is opaque too.
  float rim = 0.15f;
  Color rimColor;
  /// How dark the streaks of a wood grain along the mesh's x axis are (0 to 1), and about how many cross a unit.
  float grain = 0, grainScale = 8;

  /// Only then does alpha count. A template need not set it when `color` has alpha or `blend` is not Normal.
  bool transparent = false;
  Blend blend = Blend::Normal;
  /// Above 0, whatever has less alpha than this is left out; at 1 everything is.
  float cutoff = 0;
  bool twoSided = false;

  CALM_RECORD(shading, color, texture, tiling, offset, matcap, gloss, metal, emission, strength, rim, rimColor, grain,
              grainScale, transparent, blend, cutoff, twoSided);

  // The members by name. Case and a leading underscore do not count, and "MainTex" is `texture`. Values are stored
  // unclamped. Any other name keeps its value without changing the picture, and reads 0, white or empty before.
  void setFloat(std::string_view name, float value);
  void setColor(std::string_view name, Color value);
  void setTexture(std::string_view name, Asset<Texture> value);
  float getFloat(std::string_view name) const;
  Color getColor(std::string_view name) const;
  Asset<Texture> getTexture(std::string_view name) const;

 private:
  std::map<std::string, float> otherFloats_;
  std::map<std::string, Color> otherColors_;
  std::map<std::string, Asset<Texture>> otherTextures_;
};
CALM_ENUM(Material::Shading, Lit, Unlit, Matcap);

}  // namespace calm
