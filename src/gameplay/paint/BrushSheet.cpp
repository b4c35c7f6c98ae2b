/*
 * Copies brush pictures into a texture and turns a finger's hits into rows of stamps. The caller
 * picks the texture with paintInto before anything else, since the other drawing methods use it
 * unchecked. strokeTo only chooses texels; its callback does the stamping.
 */
#include "gameplay/paint/BrushSheet.h"

namespace calm {
namespace {

constexpr int kLargest = 4096;

}  // namespace

void BrushSheet::paintInto(Asset<Texture>& sheet, int width, int height) {
  if (!sheet) sheet = Texture::create(Bitmap(std::clamp(width, 1, kLargest), std::clamp(height, 1, kLargest)));
  texture = sheet;
}

std::optional<Rect> BrushSheet::stamp(const Bitmap& brush, Int2 corner) {
  const Int2 low = glm::max(corner, 0);
  const Int2 size = glm::min(corner + Int2(brush.width, brush.height), Int2(texture->width(), texture->height())) - low;
  if (size.x <= 0 || size.y <= 0) return {};
  Bitmap& texels = texture->edit(low.x, low.y, size.x, size.y);
  for (int y = low.y; y < low.y + size.y; ++y) {
    // Skips the brush texels cut off below and to the left: an 8-wide brush at corner (-3, 5)
    // starts its first row at index 3 and copies at most 5 texels.
    const std::size_t from = std::size_t(y - corner.y) * brush.width + low.x - corner.x;
    std::copy_n(&brush.pixels[from], size.x, &texels.at(low.x, y));
  }
  return Rect{float(low.x), float(low.y), float(size.x), float(size.y)};
}

void BrushSheet::fill(Color color) { fill(Bitmap(texture->width(), texture->height(), Pixel::from(color))); }

Vec2 BrushSheet::strokeTo(Vec2 uv, int between, const std::function<void(Int2)>& stampAt) {
  const Vec2 from = lastUv_.value_or(uv), texels(texture->width(), texture->height());
  Vec2 point = uv * texels;
  std::optional<Int2> last;
  for (int i = -1; i < between; ++i) {
    // With between at 4, the stamps go to the new hit, then to 0, 1/4, 1/2 and 3/4 of the way from
    // the old one, so the returned point is the one at 3/4.
    point = (i < 0 ? uv : lerp(from, uv, float(i) / float(between))) * texels;
    // Most of the hundreds of stamps of a frame fall on the texel of the one before.
    if (std::exchange(last, Int2(point)) != Int2(point)) stampAt(*last);
  }
  lastUv_ = uv;
  return point;
}

Bitmap BrushSheet::tinted(const Bitmap& brush, Color color) {
  Bitmap result = brush;
  for (Pixel& texel : result.pixels) texel = Pixel::from(texel.color() * color);
  return result;
}

}  // namespace calm
