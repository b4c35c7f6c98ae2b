#include "puppet/levels/PuppetLevelTesting.h"

namespace calm {
namespace {

const PuppetLevelCase::Listed kLevel{{.number = 24,
                                     .play = [](PuppetLevelPlay& hand) {
                                       // Into the tractor's turning rear wheel.
                                       hand.pickUp("Bip001 L Hand");
                                       hand.moveTo(hand.onScreen("daLun_break_0") + Vec2(-120, 0), 1);
                                       hand.midPlayShot();
                                       hand.moveTo(hand.onScreen("daLun_break_0"), 0.4f);
                                       hand.game.up(0);
                                     }}};

}  // namespace
}  // namespace calm
