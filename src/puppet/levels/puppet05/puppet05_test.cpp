#include "puppet/levels/PuppetLevelTesting.h"

namespace calm {
namespace {

/// How the level is won, from its start.
void play(PuppetLevelPlay&) {
  // The car rides into the mountains by itself.
}

const PuppetLevelCase::Listed kLevel{{.number = 5, .play = play, .movesByItself = true, .isWonByWaiting = true}};

}  // namespace
}  // namespace calm
