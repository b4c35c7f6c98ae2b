/*
 * Wins level 14 with a hard downward pull on the head, and checks that a gentle swing by the foot
 * does not.
 */
#include "puppet/levels/PuppetLevelTesting.h"

namespace calm {
namespace {

/// How the level is won, from its start.
void play(PuppetLevelPlay& hand) { hand.yank("Bip001 Head", {0, -800}); }

const PuppetLevelCase::Listed kLevel{{.number = 14, .play = play}};

class PuppetLevel14 : public PuppetLevelPlay {};

TEST_F(PuppetLevel14, TheHandHoldsAGentleSwingAndLetsGoOfAHardPull) {
  start(14);
  pickUp("Bip001 L Foot");
  moveTo(finger + Vec2(90, 0), 1.5f);
  moveTo(finger - Vec2(180, 0), 2);
  game.gallery("puppet-14-swing");
  game.up(0);
  game.wait(2);
  // The claw's hinge is its hold: the component is there while it grips and gone once pulled
  // loose.
  EXPECT_TRUE(game.find("*/Trolley/Claw")->get<HingeJoint>());
  EXPECT_FALSE(level()->isOver);
  yank("Bip001 Head", {0, -800});
  EXPECT_FALSE(game.find("*/Trolley/Claw")->get<HingeJoint>());
}

}  // namespace
}  // namespace calm
