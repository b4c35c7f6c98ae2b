/*
 * Registers the touches that win level 3, the same as for level 2 except that carryOver() gets 370
 * instead of 740.
 */
#include "puppet/levels/PuppetLevelTesting.h"

namespace calm {
namespace {

const PuppetLevelCase::Listed kLevel{{.number = 3,
                                     .play = [](PuppetLevelPlay& hand) {
                                       hand.carryOver(370);
                                       hand.moveTo({hand.finger.x, 1400}, 2);
                                       hand.game.up(0);
                                     }}};

}  // namespace
}  // namespace calm
