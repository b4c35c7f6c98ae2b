#include "engine/render/gl/DynamicResolution.h"

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

namespace calm::gl {
namespace {

constexpr float kBudget = DynamicResolution::kBudgetMs;

/// Feeds the frames that a scene would take at each level, and counts the changes of level.
struct Frames {
  int go(int count, const std::function<float(int level, int frame)>& cost) {
    int changes = 0;
    for (int i = 0; i < count; ++i) {
      const int before = resolution.level();
      resolution.took(cost(before, frame++));
      changes += resolution.level() != before;
      late += cost(resolution.level(), frame) > kBudget;
    }
    return changes;
  }

  DynamicResolution resolution;
  int frame = 0, late = 0;
};

// A scene whose frames cost `fullMs` at full quality and `saving` times as much at each level down, with a little
// jitter and a slow frame (a load, a neighbour) now and then.
TEST(DynamicResolution, LateFramesLowerTheScaleUntilOnTimeAndOnTimeFramesRestoreIt) {
  struct Case {
    float fullMs, saving;
    int settledLevel;
  };
  for (const Case& scene : {Case{14, 0.8f, 0}, Case{19, 0.8f, 1}, Case{30, 0.8f, 3}, Case{18, 0.6f, 1},
                            Case{17.5f, 0.88f, 1}, Case{80, 0.8f, 4}}) {
    SCOPED_TRACE(scene.fullMs);
    const auto cost = [&](float fullMs) {
      return [=](int level, int frame) {
        return frame % 97 == 0 ? 120 : fullMs * std::pow(scene.saving, float(level)) * (1 + 0.04f * float(frame % 3));
      };
    };
    Frames run;
    run.go(300, cost(scene.fullMs));
    EXPECT_EQ(run.resolution.level(), scene.settledLevel);
    // Settled: no step up that the frames cannot afford, and slow frames alone lower nothing.
    EXPECT_EQ(run.go(3600, cost(scene.fullMs)), 0);
    // Lighter, but full quality would only just be on time: no step up without room to spare, and no wavering.
    run.go(600, cost(15));
    EXPECT_EQ(run.resolution.level() > 0, scene.settledLevel > 0);
    EXPECT_EQ(run.go(1200, cost(15)), 0);
    // Lighter again: back to full quality within a second or so.
    run.go(90, cost(10));
    EXPECT_EQ(run.resolution.level(), 0);
    EXPECT_EQ(run.resolution.scale(), 1);
  }
}

// Steps down whose saving is measured wrong, here because the first frames at each new level are slow: the way back
// up looks affordable but is not. Each failed step up waits twice as long, so after a while late frames are rare
// (without that, over half of them would be).
TEST(DynamicResolution, AStepUpThatFailsIsTriedAgainLessAndLessOften) {
  int changedAt = 0, lastLevel = 0;
  const auto cost = [&](int level, int frame) {
    if (level != lastLevel) changedAt = frame;
    lastLevel = level;
    return frame - changedAt < 8 || level == 0 ? 18.f : 12.f;
  };
  Frames run;
  run.go(3 * 3600, cost);
  run.late = 0;
  EXPECT_LE(run.go(3600, cost), 24);
  EXPECT_LT(run.late, 3600 / 20);
  run.resolution.reset();
  EXPECT_EQ(run.resolution.level(), 0);
}

}  // namespace
}  // namespace calm::gl
