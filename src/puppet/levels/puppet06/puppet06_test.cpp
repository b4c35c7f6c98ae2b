/*
 * Wins the level by dragging the ball up the screen and letting go, and checks that a miss loads
 * the same level again.
 */
#include "puppet/levels/PuppetLevelTesting.h"

namespace calm {
namespace {

/// How the level is won, from its start.
void play(PuppetLevelPlay& hand) {
  hand.pickUp("ball_break_0");
  hand.moveTo(hand.finger + Vec2(0, 560), 0.4f);
  hand.game.wait(0.5f);
  hand.game.up(0);
}

const PuppetLevelCase::Listed kLevel{{.number = 6, .play = play}};

class PuppetLevel6 : public PuppetLevelPlay {};

TEST_F(PuppetLevel6, ABallThatMissesStartsTheLevelAgain) {
  start(6);
  const Ref<EnterGame_Puppet> first = level();
  for (const Ref<Object>& pin : game.findAll("*/gameSapce/*/baoLing_break_0")) pin->destroy();
  part("Puppet")->translateWorld({0, 0, 100});
  play();
  // The old level's reference turns null once that level is gone, which shows that the restart
  // took place.
  ASSERT_TRUE(game.waitUntil([&] { return !first; }, 15));
  EXPECT_EQ(level()->currentLevel, 6);
  EXPECT_EQ(storedLevel(), 6);
}

}  // namespace
}  // namespace calm
