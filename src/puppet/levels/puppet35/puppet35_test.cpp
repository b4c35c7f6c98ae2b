#include "puppet/levels/PuppetLevelTesting.h"

namespace calm {
namespace {

/// How the level is won, from its start: the cap pulled down on its chain and put on the puppet's head.
void play(PuppetLevelPlay& hand) {
  hand.pickUp("Cap");
  hand.moveTo(hand.onScreen("Bip001 Head") + Vec2(0, 200), 1);
  hand.moveTo(hand.onScreen("Bip001 Head") + Vec2(0, 80), 0.5f);
  hand.game.wait(0.4f);
  hand.game.up(0);
  hand.game.wait(0.6f);
  hand.midPlayShot();
}

const PuppetLevelCase::Listed kLevel{{.number = 35, .play = play}};

class PuppetLevel35 : public PuppetLevelPlay {};

// The cap hangs on a real chain: pulled far off, it stays within the chain's length of the pulley, and anywhere but
// on the head it sets nothing off. The puppet is held still all the while.
TEST_F(PuppetLevel35, TheCapPullsItsChainAndOnlyTheHeadSetsItOff) {
  start(35);
  const Vec3 hook = part("Chain/link0")->position();
  const float length = float(part("Chain")->childCount()) * 0.75f;
  const Vec3 head = part("Bip001 Head")->position();
  pickUp("Cap");
  float farthest = 0;
  for (const Vec2& to : {Vec2(1000, 200), Vec2(60, 150), Vec2(540, 300)}) {
    moveTo(to, 0.8f);
    farthest = std::max(farthest, glm::distance(part("Cap")->position(), hook));
  }
  game.up(0);
  game.wait(2);
  EXPECT_GT(farthest, length * 0.8f) << "the chain did not pay out";
  EXPECT_LT(farthest, length * 1.1f) << "the chain stretched";
  EXPECT_FALSE(level()->isOver);
  EXPECT_TRUE(level()->canDrag);
  EXPECT_THAT(part("Bip001 Head")->position(), IsNear(head, 0.01f));
}

}  // namespace
}  // namespace calm
