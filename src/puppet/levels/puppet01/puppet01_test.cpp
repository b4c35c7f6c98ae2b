#include "puppet/levels/PuppetLevelTesting.h"

namespace calm {
namespace {

/// How the level is won, from its start.
void play(PuppetLevelPlay& hand) {
  hand.carryOver(370);
  hand.moveTo({hand.finger.x, 1400}, 2);
  hand.midPlayShot();
  hand.game.up(0);
}

const PuppetLevelCase::Listed kLevel{{.number = 1, .play = play}};

}  // namespace
}  // namespace calm
