#include "puppet/levels/PuppetLevelTesting.h"

namespace calm {
namespace {

/// How the level is won, from its start.
void play(PuppetLevelPlay& hand) {
  // A pull works the chain loose, and takes the puppet into the burning car.
  hand.pickUp("Bip001 Pelvis");
  hand.moveTo(hand.finger + Vec2(0, 120), 0.4f);
  hand.moveTo(hand.onScreen("car_break_0") + Vec2(-60, 80), 1);
  hand.midPlayShot();
  hand.game.wait(0.5f);
  hand.game.up(0);
}

const PuppetLevelCase::Listed kLevel{{.number = 31, .play = play}};

class PuppetLevel31 : public PuppetLevelPlay {};

// Left alone, long enough for its links to fall asleep, the chain hangs as it is; a pull after that works it loose at
// once, and the puppet with it.
TEST_F(PuppetLevel31, TheChainHoldsUntilThePuppetIsPulledHoweverLongItWaited) {
  expectTheChainToHoldUntilPulled(31, 20, {-150, 150}, 0.3f, 1.5f, 3);
}

}  // namespace
}  // namespace calm
