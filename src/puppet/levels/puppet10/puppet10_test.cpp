#include "puppet/levels/PuppetLevelTesting.h"

namespace calm {
namespace {

/// How the level is won, from its start.
void play(PuppetLevelPlay& hand) {
  // A hard pull frees the puppet from the claw, and it is let go over the lava.
  hand.pickUp("Bip001 Pelvis");
  hand.moveTo(hand.finger + Vec2(-520, -120), 0.2f);
  hand.game.wait(0.8f);
  hand.midPlayShot();
  hand.game.up(0);
}

const PuppetLevelCase::Listed kLevel{{.number = 10, .play = play}};

class PuppetLevel10 : public PuppetLevelPlay {};

TEST_F(PuppetLevel10, TheClawLetsGoOnlyOfAHardPull) {
  start(10);
  const auto holds = [&] { return bool(game.find("*/gameSapce/*/Claw")->get<HingeJoint>()); };
  pickUp("Bip001 Pelvis");
  moveTo(finger + Vec2(-40, 0), 1.5f);
  game.wait(1);
  EXPECT_TRUE(holds());
  moveTo(finger + Vec2(-520, -120), 0.2f);
  game.wait(0.5f);
  EXPECT_FALSE(holds());
  game.up(0);
}

}  // namespace
}  // namespace calm
