#include "puppet/levels/PuppetLevelTesting.h"

namespace calm {
namespace {

/// How the level is won, from its start.
void play(PuppetLevelPlay& hand) {
  hand.pickUp("Bip001 Pelvis");
  hand.moveTo(hand.finger + Vec2(0, 120), 0.5f);
  hand.moveTo({780, hand.finger.y}, 1);
  hand.moveTo({780, 560}, 1);
  hand.midPlayShot();
  hand.game.wait(0.5f);
  hand.game.up(0);
}

const PuppetLevelCase::Listed kLevel{{.number = 17, .play = play}};

class PuppetLevel17 : public PuppetLevelPlay {};

// Nothing loosened this chain once: the puppet hung from it for ever, out of the fire's reach.
TEST_F(PuppetLevel17, TheChainOverTheFireHoldsUntilThePuppetIsShakenAndThenFallsWithIt) {
  expectTheChainToHoldUntilPulled(17, 5, {0, 120}, 0.5f, 1.5f, 4);
}

}  // namespace
}  // namespace calm
