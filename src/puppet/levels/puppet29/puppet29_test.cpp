#include "puppet/levels/PuppetLevelTesting.h"

namespace calm {
namespace {

/// How the level is won, from its start.
void play(PuppetLevelPlay& hand) {
  // Pulled about, the puppet works its chain loose, and is then taken into the big gear's teeth.
  hand.pickUp("Bip001 Pelvis");
  hand.moveTo(hand.finger + Vec2(0, 120), 0.5f);
  hand.moveTo(hand.finger + Vec2(160, 0), 0.6f);
  hand.midPlayShot();
  hand.moveTo(hand.onScreen("BigGear") + Vec2(-60, 0), 1);
  hand.game.wait(0.5f);
  hand.game.up(0);
}

const PuppetLevelCase::Listed kLevel{{.number = 29, .play = play}};

class PuppetLevel29 : public PuppetLevelPlay {};

// The chain hangs still until a hand pulls the puppet about; then it comes loose from the puppet's end up, and
// falls with it. Nothing is won by that alone: the gears are out of reach where it stood.
TEST_F(PuppetLevel29, TheChainHoldsUntilThePuppetIsPulledAboutAndThenGoesWithIt) {
  expectTheChainToHoldUntilPulled(29, 5, {0, 120}, 0.5f, 2, 4);
}

}  // namespace
}  // namespace calm
