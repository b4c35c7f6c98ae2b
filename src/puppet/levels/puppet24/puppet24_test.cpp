#include "puppet/levels/PuppetLevelTesting.h"

namespace calm {
namespace {

/// How the level is won, from its start.
void play(PuppetLevelPlay& hand) {
  // Into the tractor's turning rear wheel.
  hand.pickUp("Bip001 L Hand");
  hand.moveTo(hand.onScreen("daLun_break_0") + Vec2(-120, 0), 1);
  hand.midPlayShot();
  hand.moveTo(hand.onScreen("daLun_break_0"), 0.4f);
  hand.game.up(0);
}

const PuppetLevelCase::Listed kLevel{{.number = 24, .play = play}};

}  // namespace
}  // namespace calm
