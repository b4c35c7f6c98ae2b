#pragma once

#include <functional>
#include <optional>

#include "engine/render/Texture.h"

namespace calm {

/// A writable texture that brush pictures are stamped into, by texel or along a stroke of ray-hit UVs. Every stamp
/// is clipped to the texture; what is written shows once `apply` is called.
class BrushSheet {
 public:
  /// Paints into a texture from now on, first putting a blank one of the size in its place when it is missing.
  void paintInto(Asset<Texture>& sheet, int width, int height);
  /// Stamps a brush with its lower-left corner at a texel, replacing the texels under it. Returns the texels written,
  /// none when the brush lies wholly outside.
  std::optional<Rect> stamp(const Bitmap& brush, Int2 corner);
  /// Every texel becomes the picture's (from the lower left) or a colour.
  void fill(const Bitmap& picture) { stamp(picture, {}); }
  void fill(Color color);
  void apply() { texture->apply(); }

  /// A finger has begun or lifted: the next hit starts a stroke of its own, joined to nothing before it.
  void lift() { lastUv_.reset(); }
  /// Takes the stroke on to a hit: one stamp there, then `between` stamps from the stroke's last hit towards it (none
  /// when the stroke starts here). `stampAt` is given each stamp's texel, once for a run of stamps on the same texel.
  /// Returns the last stamp's point, in texels.
  Vec2 strokeTo(Vec2 uv, int between, const std::function<void(Int2)>& stampAt);
  bool stroking() const { return lastUv_.has_value(); }

  /// The brush's texels multiplied by a colour, alpha too.
  static Bitmap tinted(const Bitmap& brush, Color color);

  Asset<Texture> texture;

 private:
  std::optional<Vec2> lastUv_;
};

}  // namespace calm
