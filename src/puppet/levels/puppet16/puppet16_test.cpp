#include "puppet/levels/PuppetLevelTesting.h"

namespace calm {
namespace {

/// How the level is won, from its start.
void play(PuppetLevelPlay& hand) {
  hand.game.wait(1);  // for the puppet to settle on its chain
  hand.yank("Bip001 Pelvis", {0, -900});
}

const PuppetLevelCase::Listed kLevel{{.number = 16, .play = play}};

}  // namespace
}  // namespace calm
