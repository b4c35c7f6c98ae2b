#include "puppet/levels/PuppetLevelTesting.h"

namespace calm {
namespace {

/// Flings the puppet up into the hive, which breaks.
void fling(PuppetLevelPlay& hand) {
  hand.pickUp("Bip001 Pelvis");
  hand.moveTo(hand.finger + Vec2(-60, 80), 0.4f);
  hand.game.wait(0.3f);
  hand.moveTo(hand.onScreen("FengChao") + Vec2(40, 60), 0.12f);
  hand.game.wait(0.4f);
  hand.game.up(0);
}

/// How the level is won, from its start.
void play(PuppetLevelPlay& hand) {
  fling(hand);
  hand.game.wait(2);
  hand.midPlayShot();
}

const PuppetLevelCase::Listed kLevel{{.number = 33, .play = play}};

class PuppetLevel33 : public PuppetLevelPlay {};

// The puppet brought gently up against the hive does not break it; only a hard knock does.
TEST_F(PuppetLevel33, AGentleTouchLeavesTheHiveWhole) {
  start(33);
  Log::take();
  pickUp("Bip001 Pelvis");
  moveTo(onScreen("FengChao") + Vec2(0, -120), 3);
  game.wait(1.5f);
  game.up(0);
  game.wait(3);
  EXPECT_THAT(Log::take(), testing::Not(testing::Contains(testing::HasSubstr("fengChao has break"))));
  EXPECT_FALSE(level()->isOver);
}

// The bees came out only at a puppet that lay still, and waited two minutes at most for it: after that the hive stayed
// broken and the level could never be won. Now they come out at it when the time is up.
TEST_F(PuppetLevel33, BeesComeOutAtAPuppetThatNeverLiesStillWhenTheirWaitIsUp) {
  start(33);
  fling(*this);
  ASSERT_TRUE(game.waitUntil([] { return !level()->canDrag; }, 1)) << "the hive did not break";
  // Something keeps the puppet going round.
  const Ref<Body> pelvis = part("Bip001 Pelvis")->get<Body>();
  const auto keepMoving = [&](float seconds) {
    for (int frame = 0; frame < int(seconds / Time::kFrame); ++frame) {
      const float t = float(frame) * Time::kFrame;
      pelvis->setVelocity(3.f * Vec3{std::cos(t), std::sin(t), 0});
      game.frames();
    }
  };
  keepMoving(100);
  EXPECT_FALSE(level()->isOver) << "the bees did not wait for the puppet to lie still";
  keepMoving(25);
  EXPECT_TRUE(level()->isOver);
}
}  // namespace
}  // namespace calm
