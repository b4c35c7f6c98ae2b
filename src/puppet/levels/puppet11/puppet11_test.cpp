#include "puppet/levels/PuppetLevelTesting.h"

namespace calm {
namespace {

/// How the level is won, from its start.
void play(PuppetLevelPlay& hand) {
  // Brought within the boxer's reach.
  hand.pickUp("Bip001 Head");
  hand.moveTo({520, hand.finger.y}, 0.5f);
  hand.midPlayShot();
  hand.moveTo({230, hand.finger.y}, 0.7f);
  hand.game.waitUntil([] { return PuppetLevelPlay::level()->isOver; }, 3);
  hand.game.up(0);
}

const PuppetLevelCase::Listed kLevel{{.number = 11, .play = play}};

}  // namespace
}  // namespace calm
