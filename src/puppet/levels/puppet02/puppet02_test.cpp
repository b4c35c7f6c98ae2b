/*
 * Registers the touches that win level 2: the puppet is carried over, moved to height 1400 without
 * leaving its x, and released.
 */
#include "puppet/levels/PuppetLevelTesting.h"

namespace calm {
namespace {

const PuppetLevelCase::Listed kLevel{{.number = 2,
                                     .play = [](PuppetLevelPlay& hand) {
                                       hand.carryOver(740);
                                       hand.moveTo({hand.finger.x, 1400}, 2);
                                       hand.game.up(0);
                                     }}};

}  // namespace
}  // namespace calm
