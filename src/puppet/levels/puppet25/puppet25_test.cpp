#include "puppet/levels/PuppetLevelTesting.h"

namespace calm {
namespace {

/// How the level is won, from its start.
void play(PuppetLevelPlay& hand) {
  // Brought within the fighter's reach, which kicks it.
  hand.pickUp("Bip001 Head");
  hand.moveTo({560, hand.finger.y}, 0.5f);
  hand.midPlayShot();
  hand.moveTo({300, hand.finger.y}, 0.7f);
  hand.game.waitUntil([] { return PuppetLevelPlay::level()->isOver; }, 3);
  hand.game.up(0);
}

const PuppetLevelCase::Listed kLevel{{.number = 25, .play = play}};

}  // namespace
}  // namespace calm
