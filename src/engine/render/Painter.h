#pragma once

#include <span>

#include "engine/render/Font.h"
#include "engine/render/Texture.h"

namespace calm {

class Camera;

enum class Blend { Normal, Add, Multiply };
CALM_ENUM(Blend, Normal, Add, Multiply);

struct PaintVertex {
  Vec3 position;
  Vec2 uv;
  Color color;
};

/// Draws unlit, two-sided triangles in the order given, batched. They are hidden by nearer solid meshes and
/// leave no depth themselves. Sprites, UI, text, skeletons, lines and particles all draw through it.
class Painter {
 public:
  /// Null in the overlay, where world space is screen pixels.
  virtual const Camera* camera() const = 0;
  /// From the space of the calls that follow to world space. It is the identity when a renderer's turn begins.
  virtual void setTransform(const Mat4& toWorld) = 0;
  /// Normal when a renderer's turn begins.
  virtual void setBlend(Blend blend) = 0;

  /// A null texture is plain white.
  virtual void triangles(const Texture* texture, std::span<const PaintVertex> vertices,
                         std::span<const std::uint16_t> indices) = 0;
  virtual void text(std::string_view text, const TextStyle& style, Rect box, Color color) = 0;

  /// Until popMask, draws only inside the rectangle, under the current transform. Masks nest.
  virtual void pushMask(Rect area) = 0;
  /// The same for the parts that `paintShape` covers with alpha above a half. The shape itself is not shown.
  virtual void pushMask(const Action& paintShape) = 0;
  virtual void popMask() = 0;

  /// Stretches the part `crop` (fractions) of the sprite over the same part of `area`. A null sprite is white.
  void sprite(const Sprite* sprite, Rect area, Color color, Rect crop = {0, 0, 1, 1});
  /// Keeps the sprite's borders at `borderScale` times their size, less where the area is too small for them.
  void sliced(const Sprite& sprite, Rect area, Color color, float borderScale = 1);

 protected:
  ~Painter() = default;
};

}  // namespace calm
