#include "puppet/levels/PuppetLevelTesting.h"

namespace calm {
namespace {

/// How the level is won, from its start.
void play(PuppetLevelPlay& hand) {
  // Out of the beam it falls on the field.
  hand.pickUp("Bip001 Spine1");
  hand.moveTo({1040, hand.finger.y + 100}, 0.8f);
  hand.game.wait(0.5f);
  hand.midPlayShot();
  hand.game.up(0);
}

const PuppetLevelCase::Listed kLevel{{.number = 9, .play = play, .movesByItself = true}};

class PuppetLevel9 : public PuppetLevelPlay {};

// The saucer's beam keeps the puppet moving, so only the win is checked.
TEST_F(PuppetLevel9, TheBeamHoldsThePuppetWithoutBreakingIt) {
  start(9);
  game.wait(40);
  ASSERT_TRUE(level());
  EXPECT_FALSE(level()->isOver);
  EXPECT_GT(part("Bip001 Spine1")->position().y, -20);
}

TEST_F(PuppetLevel9, TheFieldBreaksWhatFallsOnItButNotWhatIsSetDown) {
  start(9);
  pickUp("Bip001 Spine1");
  moveTo({1040, finger.y}, 0.8f);
  moveTo({1040, onScreen("Field_break_3000").y + 140}, 2.5f);
  game.wait(1.5f);
  game.up(0);
  game.wait(2);
  EXPECT_FALSE(level()->isOver);
  pickUp("Bip001 Head");
  moveTo({1040, 1500}, 1.5f);
  game.wait(0.6f);
  game.up(0);
  EXPECT_TRUE(game.waitUntil([] { return level()->isOver; }, 4));
}

}  // namespace
}  // namespace calm
