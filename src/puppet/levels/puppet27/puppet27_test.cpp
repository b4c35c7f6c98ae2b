#include "puppet/levels/PuppetLevelTesting.h"

namespace calm {
namespace {

/// How the level is won, from its start.
void play(PuppetLevelPlay& hand) {
  // A hard pull down and aside tears the hands off the rung; the puppet falls onto the floor, and the gun fires.
  hand.game.wait(1.5f);
  hand.yank("Bip001 Pelvis", {260, -520});
}

const PuppetLevelCase::Listed kLevel{{.number = 27, .play = play}};

}  // namespace
}  // namespace calm

namespace calm {
namespace {

class PuppetLevel27 : public PuppetLevelPlay {};

// The hands hold the rung under a gentle pull, so the puppet swings on the ladder and the gun waits.
TEST_F(PuppetLevel27, AGentlePullSwingsThePuppetOnTheLadderAndTheGunWaits) {
  start(27);
  game.wait(1.5f);
  pickUp("Bip001 Pelvis");
  moveTo(finger + Vec2(160, 0), 1.2f);
  game.wait(0.5f);
  game.up(0);
  game.wait(2);
  EXPECT_TRUE(part("Bip001 L Hand")->get<HingeJoint>());
  EXPECT_TRUE(part("Bip001 R Hand")->get<HingeJoint>());
  EXPECT_FALSE(level()->isOver);
}

}  // namespace
}  // namespace calm
