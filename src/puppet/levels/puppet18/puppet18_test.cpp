#include "puppet/levels/PuppetLevelTesting.h"

namespace calm {
namespace {

/// How the level is won, from its start.
void play(PuppetLevelPlay& hand) {
  hand.pickUp("dianYun_break_0");
  hand.moveTo(hand.onScreen("Bip001 Head"), 1.2f);
  hand.midPlayShot();
  hand.game.wait(0.5f);
  hand.game.up(0);
}

const PuppetLevelCase::Listed kLevel{{.number = 18, .play = play}};

}  // namespace
}  // namespace calm
