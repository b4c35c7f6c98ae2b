#include "driver/Looks.h"
#include "puppet/levels/PuppetLevelTesting.h"

namespace calm {
namespace {

/// How the level is won, from its start.
void play(PuppetLevelPlay& hand) {
  // Thrown down on a trapdoor, it goes through to the mines.
  hand.carryOver(380);
  hand.midPlayShot();
  hand.moveTo({380, 300}, 0.2f);
  hand.game.waitUntil([] { return PuppetLevelPlay::level()->isOver; }, 3);
  hand.game.up(0);
}

const PuppetLevelCase::Listed kLevel{{.number = 12, .play = play}};

// The puppet on its crates stands clear of the top bar and of the edge, and the pit is low in the picture, with
// little plain earth below it.
class FramedPuppet : public PuppetLevelPlay, public testing::WithParamInterface<int> {
 protected:
  FramedPuppet() : PuppetLevelPlay(Look{"en", GetParam()}.options()) {}
};
INSTANTIATE_TEST_SUITE_P(, FramedPuppet, testing::Values(1920, 2400), testing::PrintToStringParamName());

TEST_P(FramedPuppet, StandsInTheOpenAboveTheMines) {
  start(12);
  const Vec2 screen = Screen::size(), head = onScreen("Bip001 Head"), pelvis = onScreen("Bip001 Pelvis");
  EXPECT_LT(head.y, screen.y - 400) << "under the top bar";
  EXPECT_LT(pelvis.x, screen.x - 180) << "at the edge";
  for (const Ref<Object>& mine : game.findAll("*/gameSapce/*/Mines/*diLeiSum_break_0")) {
    EXPECT_LT(game.pointOf(mine).y, screen.y * 0.25f) << "a quarter of the picture below the mines is plain earth";
    EXPECT_GT(game.pointOf(mine).y, screen.y * 0.1f) << "the pit is cut off";
  }
}

}  // namespace
}  // namespace calm
