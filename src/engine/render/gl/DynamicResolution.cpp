#include "engine/render/gl/DynamicResolution.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/scene/Frame.h"

namespace calm::gl {
namespace {

using Clock = std::chrono::steady_clock;

/// A level is raised once the frames would take at most this part of the budget at it.
constexpr float kHeadroom = 0.75f;
/// A step down that saves less than this is not believed: the machine may just have been busier.
constexpr float kLeastSaving = 0.25f;

DynamicResolution screenResolution;
bool scales = true;
std::optional<Clock::time_point> frameStart;
const FrameHook starting(Phase::Input, [] { frameStart = Clock::now(); });

}  // namespace

void DynamicResolution::took(float milliseconds) {
  recent_[measured_++ % kWindow] = milliseconds;
  // A step up that has held long enough was right: the next one need not wait longer.
  if (sinceRaise_ <= kSettleFrames && ++sinceRaise_ == kSettleFrames) hold_ = kShortestHold;
  const int count = std::min(measured_, kWindow);
  if (count < kFirstJudged) return;
  // The median, so that a slow frame now and then (a load, a neighbour on the machine) moves nothing.
  std::array<float, kWindow> sorted = recent_;
  std::nth_element(sorted.begin(), sorted.begin() + count / 2, sorted.begin() + count);
  const float typical = sorted[count / 2];
  if (steppedDown_ && measured_ <= kWindow) {
    const int steps = level_ - from_;
    const float each = std::pow(std::clamp(typical / before_, kLeastSaving, 1.f), 1.f / float(steps));
    std::fill(saving_.begin() + from_, saving_.begin() + level_, each);
  }

  if (typical > kBudgetMs) {
    if (level_ + 1 == int(kScales.size())) return;
    if (sinceRaise_ < kSettleFrames) hold_ = std::min(hold_ * 2, kLongestHold);
    sinceRaise_ = kSettleFrames + 1;
    // As far down at once as it would take if the time went with the pixels; then on, if that was not enough.
    int level = level_ + 1;
    const auto pixels = [](int level) { return kScales[level] * kScales[level]; };
    while (level + 1 < int(kScales.size()) && typical * pixels(level) / pixels(level_) > kBudgetMs) ++level;
    before_ = typical;
    from_ = level_;
    steppedDown_ = true;
    return change(level);
  }
  if (level_ == 0 || measured_ < kWindow || ++onTime_ < hold_) return;
  // Straight up to the best level that the frames would afford.
  int level = level_;
  for (float cost = typical; level > 0 && (cost /= saving_[level - 1]) <= kBudgetMs * kHeadroom;) --level;
  if (level < level_) {
    sinceRaise_ = 0;
    steppedDown_ = false;
    change(level);
  }
}

void DynamicResolution::change(int level) {
  level_ = level;
  measured_ = 0;
  onTime_ = 0;
}

float sceneScale() { return scales ? screenResolution.scale() : 1; }

void keepFullQuality() { scales = false; }

void measurePicture(bool showedMeshes) {
  if (!showedMeshes) {
    screenResolution.reset();
  } else if (frameStart) {
    screenResolution.took(std::chrono::duration<float, std::milli>(Clock::now() - *frameStart).count());
  }
  // A picture drawn again without a frame between says nothing about how long frames take.
  frameStart.reset();
}

}  // namespace calm::gl
