#include "puppet/levels/PuppetLevelTesting.h"

namespace calm {
namespace {

/// How the level is won, from its start.
void play(PuppetLevelPlay& hand) {
  // Lifted over the quay's wall and let go above the river.
  hand.pickUp("Bip001 Pelvis");
  hand.moveTo(hand.onScreen("QuayWall") + Vec2(-60, 420), 0.8f);
  hand.moveTo(hand.onScreen("QuayWall") + Vec2(330, 260), 0.8f);
  hand.game.wait(0.3f);
  hand.midPlayShot();
  hand.game.up(0);
}

const PuppetLevelCase::Listed kLevel{{.number = 20, .play = play}};

class PuppetLevel20 : public PuppetLevelPlay {};

// A limb that reaches the water breaks off and goes downstream, past where the wall kept the puppet.
TEST_F(PuppetLevel20, TheRiverCarriesOffWhatItBreaksAndNotWhatStaysOnTheQuay) {
  start(20);
  const Ref<Object> downstream = part("sides/back");
  pickUp("Bip001 Pelvis");
  moveTo(onScreen("QuayWall") + Vec2(-150, 0), 1.5f);
  game.wait(1);
  game.up(0);
  game.wait(2);
  EXPECT_FALSE(level()->isOver) << "the puppet was pushed against the wall and no further";
  EXPECT_TRUE(level()->canDrag);
  play();
  ASSERT_TRUE(game.waitUntil([] { return level()->isOver; }, 5));
  EXPECT_FALSE(level()->canDrag);
  EXPECT_FALSE(downstream->activeSelf());
  game.wait(2);
  float furthest = 0;
  for (const Ref<PuppetPlayerMode_Sum>& puppet : level()->puppetPlayerMode_Sums)
    for (const Ref<Body>& bone : puppet->allRbs) furthest = std::max(furthest, bone->object()->position().z);
  EXPECT_GT(furthest, 12) << "nothing went downstream";
}

}  // namespace
}  // namespace calm
