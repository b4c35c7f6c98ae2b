#pragma once

#include "engine/ui/Canvas.h"

namespace calm {

/// A sprite stretched over the object's rectangle, nine-sliced when it has borders; a plain colour without one.
/// An object whose size is zero when it loads takes the sprite's.
class Image : public Graphic {
 public:
  enum class Fill { None, Horizontal, Vertical, Radial };

  Asset<Sprite> sprite;
  bool keepAspect = false;
  float borderScale = 1;
  Blend blend = Blend::Normal;

  /// Shows only `fillAmount` of the picture: from the left, from the bottom, or clockwise from `fillStart`
  /// degrees past the top. `fillReversed` goes the other way.
  Fill fill = Fill::None;
  float fillAmount = 1;
  bool fillReversed = false;
  float fillStart = 0;

  /// Above 0, the pointer hits only pixels at least this opaque.
  float hitAlpha = 0;
  /// The pointer hits only the ellipse inside the rectangle.
  bool hitRound = false;

  void setNaturalSize() { object()->setSize(naturalSize()); }
  void paint(Painter& painter, Color tint) override;
  bool covers(Vec2 localPoint) const override;
  Vec2 naturalSize() const override { return sprite ? sprite->size : object()->size(); }

 protected:
  void onLoaded() override;

 private:
  Rect area() const;
};
CALM_ENUM(Image::Fill, None, Horizontal, Vertical, Radial);

/// A whole texture, or the part `uv` of it: a writable one, a download, a camera's target.
class TextureImage : public Graphic {
 public:
  Asset<Texture> texture;
  Rect uv{0, 0, 1, 1};

  void paint(Painter& painter, Color tint) override;
};

}  // namespace calm
