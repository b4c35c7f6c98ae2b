/*
 * Turns the fraction of time that has passed into a fraction of progress. One table holds the "in"
 * curve of each kind, and eased() picks the row and the mirroring from the number of the Ease. The
 * order of the table and that of the enum must therefore change together.
 */
#include "engine/tween/Ease.h"

namespace calm {
namespace {

constexpr float kBackOvershoot = 1.70158f;
// Length of one full swing, as a share of the whole run.
constexpr float kElasticPeriod = 0.3f;

/// Four parabolic hops of falling height.
float bounceOut(float t) {
  const auto hop = [t](float middle, float floor) {
    // 7.5625 is 2.75 squared, so neighbouring hops meet at 1: at t = 1 / 2.75 the first gives 1
    // and the second 0.25 + 0.75.
    return 7.5625f * (t - middle / 2.75f) * (t - middle / 2.75f) + floor;
  };
  if (t < 1 / 2.75f) return hop(0, 0);
  if (t < 2 / 2.75f) return hop(1.5f, 0.75f);
  return t < 2.5f / 2.75f ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

/// The "in" form of each kind, in the order of Ease; the other two forms are its mirror images.
constexpr std::array<float (*)(float), 10> kEaseIn{
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod); },
    [](float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); },
    [](float t) { return 1 - bounceOut(1 - t); },
};

}  // namespace

float eased(Ease ease, float t) {
  // The ends are settled here because some curves miss them: the exponential one gives 2^-10 at 0,
  // not 0.
  if (t <= 0 || t >= 1 || ease == Ease::Linear) return clamp01(t);
  // Linear is 0 and the rest come in threes. OutCubic is 8, so 7 / 3 = 2 picks the cubic and 7 % 3
  // = 1 the "out" form.
  const auto in = kEaseIn.at((int(ease) - 1) / 3);
  switch ((int(ease) - 1) % 3) {
    case 0:
      return in(t);
    case 1:
      return 1 - in(1 - t);
    default:
      return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

}  // namespace calm
