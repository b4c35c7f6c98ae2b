#include "puppet/levels/PuppetLevelTesting.h"

namespace calm {
namespace {

/// How the level is won, from its start.
void play(PuppetLevelPlay& hand) {
  // Carried over to the bench and lowered onto the spinning blade.
  hand.carryOver(hand.onScreen("daoPian_break_0").x);
  hand.midPlayShot();
  hand.moveTo(hand.finger + Vec2(0, -200), 0.5f);
  hand.game.waitUntil([] { return PuppetLevelPlay::level()->isOver; }, 2);
  hand.game.up(0);
}

const PuppetLevelCase::Listed kLevel{{.number = 37, .play = play}};

class PuppetLevel37 : public PuppetLevelPlay {};

// The blade turns once every 0.35 s about its own axis, which faces the camera, and sparks fly where it meets a bone.
TEST_F(PuppetLevel37, TheBladeSpinsAndThrowsSparksWhereItCuts) {
  start(37);
  const Ref<Object> blade = part("daoPian_break_0");
  const Vec3 axis = blade->up();
  const Vec3 before = blade->right();
  game.wait(0.35f / 4);
  EXPECT_NEAR(std::abs(glm::dot(blade->right(), before)), 0, 0.3f) << "a quarter turn";
  EXPECT_THAT(blade->up(), IsNear(axis, 0.01f));
  EXPECT_GT(std::abs(axis.z), 0.99f);
  play();
  ASSERT_TRUE(level()->isOver);
  int sparks = 0;
  for (const Ref<Object>& spark : game.findAll("*/gameSapce/*/Sparks?")) sparks += spark->activeSelf();
  EXPECT_GE(sparks, 1);
}

}  // namespace
}  // namespace calm
