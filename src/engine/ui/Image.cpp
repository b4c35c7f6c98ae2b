/*
 * Paints sprites and textures over an object's rectangle, whole or partly filled, and decides
 * which points of an image the pointer hits. Painting and hit testing both start from area(), so a
 * picture that keeps its aspect is hit where it is drawn. A partial fill becomes a fan of
 * triangles, a cropped sprite or a masked nine-slice.
 */
#include "engine/ui/Image.h"

namespace calm {
namespace {

/// A fan from the middle, with a point at each corner that it passes so that it follows the rectangle's edge.
void paintRadial(Painter& painter, const Sprite* sprite, Rect area, Color tint, float fromDegrees, float sweepDegrees) {
  std::vector<PaintVertex> vertices;
  std::vector<std::uint16_t> indices;
  const auto add = [&](Vec2 fraction) {
    vertices.push_back({{area.min() + area.size() * fraction, 0}, sprite ? sprite->uv(fraction) : fraction, tint});
  };
  const auto addRim = [&](float degrees) {
    const Vec2 direction(std::sin(degrees * kToRadians), std::cos(degrees * kToRadians));
    // Dividing by the larger component pushes the point out to the edge: 30 degrees gives (0.5,
    // 0.87), then (0.58, 1), which is the fraction (0.79, 1).
    add(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    const auto last = std::uint16_t(vertices.size() - 1);
    // A triangle needs the middle and two rim points, so the first rim point adds none.
    if (last >= 2) indices.insert(indices.end(), {0, std::uint16_t(last - 1), last});
  };
  add(Vec2(0.5f));
  addRim(fromDegrees);
  const float end = fromDegrees + sweepDegrees;
  // Starts at the first corner strictly after the start angle: 0 gives 45, and 45 gives 135, so a
  // start on a corner is not added twice.
  for (float corner = std::floor((fromDegrees + 45) / 90) * 90 + 45; corner < end; corner += 90) addRim(corner);
  addRim(end);
  painter.triangles(sprite ? sprite->texture.get() : nullptr, vertices, indices);
}

}  // namespace

void Image::onLoaded() {
  if (object()->size() == Vec2(0) && object()->anchorMin() == object()->anchorMax()) setNaturalSize();
}

Rect Image::area() const {
  const Rect whole = object()->rect();
  if (!keepAspect || !sprite) return whole;
  // The smaller ratio fits both sides: a 200 by 100 sprite in a 100 by 100 rectangle becomes 100
  // by 50, placed about the pivot.
  const Vec2 size = sprite->size * std::min(whole.width / sprite->size.x, whole.height / sprite->size.y);
  const Vec2 corner = -size * object()->pivot();
  return {corner.x, corner.y, size.x, size.y};
}

void Image::paint(Painter& painter, Color tint) {
  const float amount = fill == Fill::None ? 1 : clamp01(fillAmount);
  if (!(amount > 0)) return;
  painter.setBlend(blend);
  const Rect whole = area();
  if (fill == Fill::Radial && amount < 1) {
    // The sweep is always clockwise, so a reversed quarter from the top starts at -90 and ends at
    // 0.
    return paintRadial(painter, sprite.get(), whole, tint, fillStart - (fillReversed ? 360 * amount : 0), 360 * amount);
  }
  const float start = fillReversed ? 1 - amount : 0;
  const Rect crop = fill == Fill::Vertical ? Rect{0, start, 1, amount} : Rect{start, 0, amount, 1};
  if (!sprite || sprite->border == Vec4(0)) return painter.sprite(sprite.get(), whole, tint, crop);
  // The sliced picture is laid out at full size and masked, so its borders keep their shape as the
  // fill changes. The mask must be popped under the same condition.
  if (amount < 1) {
    painter.pushMask(Rect{whole.x + crop.x * whole.width, whole.y + crop.y * whole.height, crop.width * whole.width,
                          crop.height * whole.height});
  }
  painter.sliced(*sprite, whole, tint, borderScale);
  if (amount < 1) painter.popMask();
}

bool Image::covers(Vec2 localPoint) const {
  if (!Graphic::covers(localPoint)) return false;
  const Vec2 fraction = (localPoint - area().min()) / area().size();
  if (hitRound && distance(fraction, Vec2(0.5f)) > 0.5f) return false;
  if (hitAlpha <= 0 || !sprite) return true;
  const Vec2 texel = sprite->region.min() + sprite->region.size() * fraction;
  // The region is tested first, so a point beside the picture reads no pixel of a neighbouring
  // sprite.
  return sprite->region.contains(texel) && sprite->texture->pixel(int(texel.x), int(texel.y)).a >= hitAlpha;
}

void TextureImage::paint(Painter& painter, Color tint) {
  constexpr std::array<std::uint16_t, 6> kQuad{0, 1, 2, 0, 2, 3};
  const Rect area = object()->rect();
  const auto corner = [&](Vec2 at) {
    return PaintVertex{{area.min() + area.size() * at, 0}, uv.min() + uv.size() * at, tint};
  };
  painter.triangles(texture.get(), std::array{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})}, kQuad);
}

CALM_COMPONENT(Image) {
  BASE(Graphic);
  FIELDS(sprite, keepAspect, borderScale, blend, fill, fillAmount, fillReversed, fillStart, hitAlpha, hitRound);
}

CALM_COMPONENT(TextureImage) {
  BASE(Graphic);
  FIELDS(texture, uv);
}

}  // namespace calm
