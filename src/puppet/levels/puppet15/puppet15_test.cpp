#include "puppet/levels/PuppetLevelTesting.h"

namespace calm {
namespace {

const PuppetLevelCase::Listed kLevel{{.number = 15,
                                     .play = [](PuppetLevelPlay& hand) {
                                       hand.game.wait(1);  // for the thief to swing down into place
                                       hand.yank("Bip001 Pelvis", {0, -900});
                                     }}};

}  // namespace
}  // namespace calm
