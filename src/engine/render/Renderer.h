#pragma once

#include "engine/render/Painter.h"
#include "engine/scene/Component.h"

namespace calm {

/// Anything a camera draws. Solid meshes come first; the rest goes by sorting layer, order, then far to near.
/// A subclass that overrides onEnable or onDisable calls this class's too.
class Renderer : public Component {
 public:
  /// The active ones, in the order in which they were enabled.
  static std::vector<Renderer*> all();

  int sortingLayer = 0;
  int sortingOrder = 0;

  /// In world space; used for culling and for the depth order.
  virtual Bounds bounds() const = 0;
  virtual void paint(Painter& painter) = 0;
  /// `camera` is null for the overlay, which is drawn after every camera. By default: cameras that see the layer.
  virtual bool showsIn(const Camera* camera) const;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  std::uint64_t turn_ = 0;
};

/// A sprite in the world, on the object's xy plane.
class SpriteRenderer : public Renderer, public Tintable {
 public:
  Asset<Sprite> sprite;
  Color color;
  float pixelsPerUnit = 100;
  /// In world units; zero for the sprite's own size. A sprite with borders is nine-sliced to it.
  Vec2 size;
  bool flipX = false, flipY = false;
  Blend blend = Blend::Normal;

  /// What the sprite covers, in local space.
  Rect area() const;
  Bounds bounds() const override;
  void paint(Painter& painter) override;
  Color tint() const override { return color; }
  void setTint(Color tint) override { color = tint; }
};

}  // namespace calm
