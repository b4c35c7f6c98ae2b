#include "engine/render/Renderer.h"
#include "minigames/caWu/Pennello_CaBoLi.h"

namespace calm {
namespace {

/// A texel's fog is judged by how much of the sheet is foggy within this many texels.
constexpr int kReach = 27;
/// The foggy shares between which the glass goes from clear to fogged.
constexpr float kClearBelow = 0.40f, kFoggedAbove = 0.52f;
/// What is wiped away gathers along the edge as a bright ridge of water.
constexpr float kRidgeAt = 0.52f, kRidgeWidth = 0.07f, kRidgeLight = 0.55f;

/// Counts the foggy texels of any box in constant time.
class FogCounts {
 public:
  FogCounts(const Bitmap& sheet, Int2 low, Int2 high)
      : low_(low), size_(high - low + 1), sums_(std::size_t(size_.x) * size_.y) {
    for (int y = 1; y < size_.y; ++y) {
      const Pixel* row = &sheet.pixels[std::size_t(std::clamp(low.y + y - 1, 0, sheet.height - 1)) * sheet.width];
      for (int x = 1, inRow = 0; x < size_.x; ++x) {
        inRow += row[std::clamp(low.x + x - 1, 0, sheet.width - 1)].a > 0;
        sums_[y * size_.x + x] = sums_[(y - 1) * size_.x + x] + inRow;
      }
    }
  }

  float shareAround(int x, int y) const {
    constexpr int kSide = 2 * kReach + 1;
    const int* below = &sums_[(y - kReach - low_.y) * size_.x + x - kReach - low_.x];
    const int* above = below + kSide * size_.x;
    return float(above[kSide] - above[0] - below[kSide] + below[0]) / (kSide * kSide);
  }

 private:
  Int2 low_, size_;
  std::vector<int> sums_;
};

Pixel wetted(Pixel fog, float share) {
  if (share >= kRidgeAt + kRidgeWidth) return fog;
  if (share <= kClearBelow) return {};
  const float ridge = clamp01(1 - std::abs(share - kRidgeAt) / kRidgeWidth);
  return Pixel::from(
      lerp(fog.color(), Color(), ridge * kRidgeLight).withAlpha(glm::smoothstep(kClearBelow, kFoggedAbove, share)));
}

}  // namespace

/// Shows the painter's sheet as a film of water. The brush leaves square holes; water rounds their corners and lets
/// thin leftovers run together.
class Condensation : public SpriteRenderer {
 public:
  Ref<Pennello_CaBoLi> painter;

 private:
  void onWake() override {
    painter->painted.add(this, [this](Rect area) {
      if (!changed) changed = Bounds{Vec3(area.min(), 0), Vec3(area.min(), 0)};
      changed->include({area.min(), 0});
      changed->include({area.max(), 0});
    });
  }

  void onLateUpdate() override {
    if (!changed) return;
    const Bounds area = *std::exchange(changed, {});
    const Bitmap& sheet = painter->materialeFoglio->texture->bitmap();
    if (sprite) return settle(sheet, Int2(area.min), Int2(area.max));
    unwiped = sheet;
    sprite = Sprite::create(Texture::create(sheet));
  }

  void settle(const Bitmap& sheet, Int2 changedLow, Int2 changedHigh) {
    const Int2 low = glm::max(changedLow - kReach, 0);
    const Int2 high = glm::min(changedHigh + kReach, Int2(unwiped.width, unwiped.height));
    if (high.x <= low.x || high.y <= low.y) return;
    const FogCounts counts(sheet, low - kReach, high + kReach);
    Bitmap& shown = sprite->texture->edit(low.x, low.y, high.x - low.x, high.y - low.y);
    for (int y = low.y; y < high.y; ++y) {
      for (int x = low.x; x < high.x; ++x) shown.at(x, y) = wetted(unwiped.at(x, y), counts.shareAround(x, y));
    }
    sprite->texture->apply();
  }

  Bitmap unwiped;
  /// The texels painted in this frame.
  std::optional<Bounds> changed;
};

CALM_COMPONENT(Condensation) {
  BASE(SpriteRenderer);
  FIELDS(painter);
}

/// Shows whichever picture a material has, flat. A mesh would do the same at twice the cost, for its smooth edges.
class MaterialSprite : public SpriteRenderer {
 public:
  Asset<Material> material;

 private:
  void onLateUpdate() override {
    if (material->texture && (!sprite || sprite->texture != material->texture))
      sprite = Sprite::create(material->texture);
  }
};

CALM_COMPONENT(MaterialSprite) {
  BASE(SpriteRenderer);
  FIELDS(material);
}

}  // namespace calm
