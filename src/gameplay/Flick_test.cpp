#include <gtest/gtest.h>

#include "engine/math/Math.h"
#include "gameplay/Flick.h"

namespace calm {
namespace {

constexpr double kFrame = 1.0 / 60;

/// A finger that moves `step` a frame for `moves` frames and then rests `still` frames before it lifts.
float releaseSpeed(float step, int moves, int still, double frame = kFrame) {
  Flick<float> flick;
  double now = 10;
  float at = 0;
  flick.start(at, now);
  for (int i = 0; i < moves; ++i) flick.follow(at += step, now += frame);
  for (int i = 0; i < still; ++i) flick.follow(at, now += frame);
  return flick.perSecond();
}

TEST(Flick, ReadsTheLastMotionHoweverLateTheFingerLifts) {
  const struct {
    int moves, still;
    float perSecond;
  } cases[] = {
      {10, 0, 600},
      {10, 1, 600},
      {10, 2, 600},
      {10, 3, 600},
      {10, 5, 600},
      // Resting longer than a tenth of a second throws nothing.
      {10, 7, 0},
      {10, 30, 0},
      // A touch younger than the span is read over its own length; a press with no motion throws nothing.
      {1, 0, 600},
      {1, 2, 600},
      {0, 0, 0},
      {0, 3, 0},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(releaseSpeed(10, c.moves, c.still), c.perSecond, 1) << c.moves << "+" << c.still;
}

TEST(Flick, AveragesTheSpanAtAnyFrameRate) {
  // At 144 frames a second, or at 20, the same motion gives the same speed.
  EXPECT_NEAR(releaseSpeed(600.f / 144, 30, 2, 1.0 / 144), 600, 1);
  EXPECT_NEAR(releaseSpeed(30, 5, 1, 1.0 / 20), 600, 1);

  // A finger that slows down throws at the pace of its last 50 ms, not of the whole stroke.
  Flick<Vec2> flick;
  flick.start({0, 0}, 0);
  double now = 0;
  Vec2 at{0, 0};
  for (int i = 0; i < 20; ++i) flick.follow(at += Vec2(20, 0), now += kFrame);
  for (int i = 0; i < 4; ++i) flick.follow(at += Vec2(0, 2), now += kFrame);
  flick.follow(at, now += kFrame);
  const Vec2 speed = flick.perSecond();
  EXPECT_NEAR(speed.x, 0, 1);
  EXPECT_NEAR(speed.y, 120, 1);

  // A new press forgets the last one.
  flick.start({5, 5}, now += 1);
  flick.follow({5, 5}, now += kFrame);
  EXPECT_EQ(flick.perSecond(), Vec2(0));
}

}  // namespace
}  // namespace calm
