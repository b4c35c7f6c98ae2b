#include "engine/render/gl/GlyphAtlas.h"

namespace calm::gl {
namespace {

const Int2 kAtlasSize{2048, 1024};
constexpr int kShelfStep = 8;

/// Adds a clear border of one pixel, for the filter to fade into.
GlyphImage padded(const GlyphImage& image) {
  GlyphImage result{image.size + 2, image.offset + Int2(-1, 1)};
  result.coverage.resize(std::size_t(result.size.x) * result.size.y);
  for (int y = 0; y < image.size.y; ++y) {
    std::copy_n(image.coverage.begin() + y * image.size.x, image.size.x, &result.coverage[(y + 1) * result.size.x + 1]);
  }
  return result;
}

}  // namespace

GlyphAtlas::GlyphAtlas() : texture_(makeTexture(GL_R8, kAtlasSize)) {
  // Coverage in every channel is premultiplied white, so text needs no shader of its own.
  for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

std::optional<Int2> GlyphAtlas::reserve(Int2 size) {
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  auto shelf = std::ranges::find_if(
      shelves_, [&](const Shelf& other) { return other.height == height && other.used + size.x <= kAtlasSize.x; });
  if (shelf == shelves_.end()) {
    const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    if (y + height > kAtlasSize.y || size.x > kAtlasSize.x) return {};
    shelf = shelves_.insert(shelf, {y, height, 0});
  }
  return Int2(std::exchange(shelf->used, shelf->used + size.x), shelf->y);
}

const GlyphAtlas::Entry& GlyphAtlas::find(const Glyph& glyph, Look look, const Action& beforeReuse) {
  const std::tuple key{glyph.index, look.size, look.grow, look.shift, glyph.face->id};
  if (const auto known = entries_.find(key); known != entries_.end()) return known->second;

  const GlyphImage image = padded(glyph.face->draw(glyph.index, look.size, look.grow, look.shift));
  std::optional<Int2> corner = reserve(image.size);
  if (!corner) {
    beforeReuse();
    entries_.clear();
    shelves_.clear();
    corner = reserve(image.size);
    if (!corner) return entries_[key];
  }
  bindTexture(kWorkUnit, texture_, 0);
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner->x, corner->y, image.size.x, image.size.y, GL_RED, GL_UNSIGNED_BYTE,
                  image.coverage.data());

  // The image's top row comes first in the texture. The quad ends inside the border, clear of its neighbours.
  const Vec2 inset(0.5f), size = Vec2(image.size) - 2.f * inset, topLeft = Vec2(*corner) + inset;
  return entries_[key] = {{image.offset.x + inset.x, image.offset.y - inset.y - size.y, size.x, size.y},
                          (topLeft + Vec2(0, size.y)) / Vec2(kAtlasSize),
                          (topLeft + Vec2(size.x, 0)) / Vec2(kAtlasSize)};
}

}  // namespace calm::gl
