/*
 * Erases discs from an image's own copy of its texture and counts the texels that go. eraseAt
 * turns a screen point into a texel and clears the disc around it, and countStroke checks the
 * shared count against the share that finishes the image.
 */
#include "gameplay/erase/DiscEraser.h"

#include "gameplay/erase/TexturePixel.h"

namespace calm {

CALM_COMPONENT(DiscEraser) { FIELDS(imageRectTransform, m_PixelAcount, m_IsDrag, Radius, m_Complete, m_Col); }

void DiscEraser::onStart() {
  m_IsDrag = false;
  m_UITex = get<TextureImage>();
  m_UITex->texture = m_MyTex = Texture::create(m_UITex->texture->bitmap());
}

Vec2 DiscEraser::ScreenPoint2Pixel(Vec2 screenPoint) const {
  // The local point is measured from the middle, hence the half: 50 on an image 200 wide gives
  // 0.75, which is column 384 of 512.
  const Vec2 local = localPointAt(imageRectTransform, screenPoint).value_or(Vec2());
  return (local / imageRectTransform->size() + 0.5f) * Vec2(m_MyTex->width(), m_MyTex->height());
}

void DiscEraser::eraseAt(Vec2 screenPoint) {
  constexpr float kFarOutside = 1e6f;
  const Vec2 texel = ScreenPoint2Pixel(screenPoint);
  // Casting a float beyond the range of int is undefined, so far points are dropped first.
  if (glm::length(texel) < kFarOutside) ChangePixelColorByCircle(int(texel.x), int(texel.y));
}

void DiscEraser::ChangePixelColorByCircle(int x, int y) {
  const int width = m_MyTex->width(), height = m_MyTex->height();
  const int radius = std::clamp(Radius, 0, width + height);
  for (int row = std::max(y - radius, 0); row < std::min(y + radius, height); ++row) {
    for (int column = std::max(x - radius, 0); column < std::min(x + radius, width); ++column) {
      if (glm::length(Vec2(column - x, row - y)) > float(radius)) continue;
      // In a texture that repeats, the last column would bleed into the first.
      if (column == 0) TexturePixel(m_MyTex, width - 1, row).Scratch(m_Col);
      const TexturePixel texel(m_MyTex, column, row);
      // Asked before Scratch changes the texel, so that overlapping discs count it once.
      if (!texel.GetPixel()) ++m_PixelAcount;
      texel.Scratch(m_Col);
    }
  }
  m_MyTex->apply();
}

bool DiscEraser::countStroke() {
  if (float(++m_PixelAcount) < m_Complete * float(texelCount())) return false;
  m_UITex->color = {0, 0, 0, 0};
  m_IsDrag = true;
  Log::info("擦除完成");
  return true;
}

}  // namespace calm
