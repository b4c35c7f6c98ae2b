/*
 * Turns sprites into coloured, textured triangles and hands them to the virtual triangles(). A
 * sprite without borders becomes a single quad, and one with borders a grid of sixteen vertices
 * whose nine cells stretch separately. Both paths ask Sprite::uv for texture coordinates, so they
 * work in fractions of the sprite.
 */
#include "engine/render/Painter.h"

namespace calm {
namespace {

/// Where one axis of a nine-slice is cut: in the area, and as fractions of the sprite.
struct Cuts {
  std::array<float, 4> at, fraction;
};

// The scale moves the inner cuts in the area but not in the sprite. A length of 200 from 0, a
// sprite length of 100, borders 20 and 30 and scale 0.5 give cuts at 0, 10, 185, 200 and fractions
// 0, 0.2, 0.7, 1.
Cuts cutAxis(float start, float length, float spriteLength, float low, float high, float scale) {
  const float end = start + length;
  return {{start, start + low * scale, end - high * scale, end}, {0, low / spriteLength, 1 - high / spriteLength, 1}};
}

constexpr auto kSliceIndices = [] {
  std::array<std::uint16_t, 54> indices{};
  auto next = indices.begin();
  // Lower-left vertex of each cell in rows of four; 3 and 7 end a row and start no cell. Corner 5
  // yields 5, 9, 10 and 5, 10, 6.
  for (int corner : {0, 1, 2, 4, 5, 6, 8, 9, 10}) {
    for (int offset : {0, 4, 5, 0, 5, 1}) *next++ = std::uint16_t(corner + offset);
  }
  return indices;
}();

}  // namespace

void Painter::sprite(const Sprite* sprite, Rect area, Color color, Rect crop) {
  static constexpr std::uint16_t kIndices[] = {0, 1, 2, 0, 2, 3};
  const Vec2 low = area.min() + crop.min() * area.size(), high = area.min() + crop.max() * area.size();
  const Vec2 uvLow = sprite ? sprite->uv(crop.min()) : Vec2(), uvHigh = sprite ? sprite->uv(crop.max()) : Vec2();
  const PaintVertex corners[] = {{{low, 0}, uvLow, color},
                                 {{low.x, high.y, 0}, {uvLow.x, uvHigh.y}, color},
                                 {{high, 0}, uvHigh, color},
                                 {{high.x, low.y, 0}, {uvHigh.x, uvLow.y}, color}};
  triangles(sprite ? sprite->texture.get() : nullptr, corners, kIndices);
}

void Painter::sliced(const Sprite& sprite, Rect area, Color color, float borderScale) {
  const Vec4 border = sprite.border;
  if (border == Vec4()) return this->sprite(&sprite, area, color);
  if (area.width <= 0 || area.height <= 0) return;

  // Both axes shrink alike, so that round corners stay round.
  float scale = borderScale;
  // Without borders on this axis the division would be by zero. An area 30 wide with borders of 20
  // and 20 lowers the scale to 0.75, which leaves the middle column no width.
  if (border.x + border.z > 0) scale = std::min(scale, area.width / (border.x + border.z));
  if (border.y + border.w > 0) scale = std::min(scale, area.height / (border.y + border.w));
  const Cuts x = cutAxis(area.x, area.width, sprite.size.x, border.x, border.z, scale);
  const Cuts y = cutAxis(area.y, area.height, sprite.size.y, border.y, border.w, scale);

  std::array<PaintVertex, 16> grid;
  for (int i = 0; i < 16; ++i) {
    grid[i] = {{x.at[i % 4], y.at[i / 4], 0}, sprite.uv({x.fraction[i % 4], y.fraction[i / 4]}), color};
  }
  triangles(sprite.texture.get(), grid, kSliceIndices);
}

}  // namespace calm
