/*
 * Draws a curling strip of peel as flat textured spans, and drops loose pieces of it onto the
 * board. A paint winds the strip afresh from the current fields into a row of rungs, lays down the
 * shadows, then draws the spans over them from the lowest to the highest. No shape is kept between
 * paints, so a falling piece is animated just by tweening the ribbon's lift, pitch and coil
 * radius.
 */
#include "minigames/xiaoBi/PeelRibbon.h"

#include <numeric>

#include "engine/math/Random.h"
#include "engine/tween/Tween.h"

namespace calm {
namespace {

// At length 1000 a step is 15.6 pixels, which turns the strip by about 13 degrees at radius 70 and
// by about 28 near the tip, where the radius is 31.5.
constexpr int kSpans = 64;
/// The coil narrows to this share of its radius at the tip.
constexpr float kTipCoil = 0.45f;
/// High parts are drawn this far aside for their height, which opens the loops to the eye.
constexpr float kLean = 0.3f;
constexpr float kShadowSpread = 1.25f;
const Vec3 kShadowPerHeight{0.22f, -0.3f, 0};
constexpr Color kEdgeOn{0.62f, 0.74f, 0.52f};

}  // namespace

CALM_COMPONENT(PeelRibbon) {
  BASE(Graphic);
  FIELDS(skin, flesh, shadow, length, width, coilRadius, drift, heading, pitch, lift, centred);
}

// Notes each rung before stepping on, so 64 spans give 65 rungs, the first at the origin unless
// `centred` shifts them.
std::vector<PeelRibbon::Rung> PeelRibbon::rungs() const {
  std::vector<Rung> all;
  const float step = length / kSpans;
  float angle = pitch * kToRadians;
  Vec3 at, sum;
  for (int i = 0; i <= kSpans; ++i) {
    const float along = float(i) / kSpans;
    all.push_back({{at.x - kLean * at.z, at.y, at.z}, along, std::cos(angle)});
    sum += all.back().middle;
    at += step * Vec3(drift, heading * std::cos(angle), std::sin(angle));
    angle += step / (coilRadius * lerp(1.f, kTipCoil, along));
  }
  if (centred) {
    // Only the mean x and y are taken out: the shadow and the drawing order still need the height.
    for (Rung& rung : all) rung.middle -= Vec3(Vec2(sum) / float(all.size()), 0);
  }
  return all;
}

void PeelRibbon::paint(Painter& painter, Color tint) {
  // The negated test turns away NaN too. A radius above 1 keeps the division in rungs() from zero,
  // and a strip reset to length 0 draws nothing.
  if (!(length > 1 && length < 1e5f && coilRadius > 1) || !skin || !flesh || !shadow) return;
  const std::vector<Rung> strip = rungs();

  // Undoing the object's turn keeps the shadow falling the same way while the piece spins.
  const Vec3 shadowWay = glm::inverse(object()->rotation()) * kShadowPerHeight;
  const auto shadowOf = [&](Rung rung) {
    // At height 0, lift 200 gives 224 * (0.22, -0.3), about (49, -67); lift 0 leaves about (5,
    // -7).
    rung.middle += shadowWay * (std::max(rung.middle.z, 0.f) * 0.5f + lift + 24);
    return rung;
  };
  for (int i = 0; i < kSpans; ++i) {
    const auto fading = [&](const Rung& rung) { return tint.withAlpha(tint.a * std::abs(rung.upness)); };
    paintSpan(painter, *shadow, {shadowOf(strip[i]), shadowOf(strip[i + 1])}, kShadowSpread * width / 2,
              {fading(strip[i]), fading(strip[i + 1])});
  }

  std::array<int, kSpans> lowestFirst;
  std::iota(lowestFirst.begin(), lowestFirst.end(), 0);
  // The vertices carry no height, so this order alone lets upper loops cover lower ones.
  std::ranges::stable_sort(lowestFirst, {}, [&](int i) { return strip[i].middle.z; });
  const auto lit = [&](const Rung& rung) { return tint * lerp(kEdgeOn, Color(), std::abs(rung.upness)); };
  for (int i : lowestFirst) {
    paintSpan(painter, strip[i].upness > 0 ? *skin : *flesh, {strip[i], strip[i + 1]}, width / 2,
              {lit(strip[i]), lit(strip[i + 1])});
  }
}

void PeelRibbon::paintSpan(Painter& painter, const Sprite& picture, std::array<Rung, 2> ends, float halfWidth,
                           std::array<Color, 2> tints) const {
  const auto corner = [&](int end, float side) {
    const Vec2 at = Vec2(ends[end].middle) + Vec2(side * halfWidth, 0);
    return PaintVertex{Vec3(at, 0), picture.uv({0.5f + side / 2, ends[end].along}), tints[end]};
  };
  const PaintVertex vertices[] = {corner(0, -1), corner(0, 1), corner(1, 1), corner(1, -1)};
  const std::uint16_t indices[] = {0, 1, 2, 0, 2, 3};
  painter.triangles(picture.texture.get(), vertices, indices);
}

/// A piece of peel that tumbles from where it appears down to the board.
class FallingPeel : public Component {
 public:
  /// It lands somewhere in the rectangle of one of these.
  std::vector<Ref<Object>> heaps;

 private:
  static constexpr float kTossPixels = 190, kStartLiftPixels = 200, kLandedScale = 0.8f;

  void onStart() override {
    const Ref<Object> heap = rng().pick(heaps);
    const Vec3 rest = heap->toWorld({rng().inCircle() * heap->size() / 2.f, 0});
    const float seconds = rng().range(0.7f, 1);
    // Its own canvas keeps it above the peeler in flight; once it has landed the cucumber passes over it.
    tweens.jump(object(), rest, kTossPixels, 1, seconds).ease(Ease::Linear).onComplete([canvas = get<Canvas>()] {
      canvas->destroyComponent();
    });
    tweens.spin(object(), kForward, rng().range(-260, 260), seconds);
    tweens.scale(object(), kLandedScale, seconds).ease(Ease::InQuad);

    const Ref<PeelRibbon> ribbon = get<PeelRibbon>();
    tweens.value(ribbon, kStartLiftPixels, 0, seconds, [ribbon](float lift) { ribbon->lift = lift; })
        .ease(Ease::InQuad);
    // The pitch set beforehand is where the tumble ends: 20 starts from -280.
    tweens.value(ribbon, ribbon->pitch - 300, ribbon->pitch, seconds, [ribbon](float pitch) { ribbon->pitch = pitch; });
    // Landing squashes the coil, which springs back.
    tweens
        .value(ribbon, ribbon->coilRadius * 1.3f, ribbon->coilRadius, seconds,
               [ribbon](float radius) { ribbon->coilRadius = radius; })
        .delay(seconds)
        .ease(Ease::OutElastic);
  }
};

CALM_COMPONENT(FallingPeel) { FIELDS(heaps); }

}  // namespace calm
