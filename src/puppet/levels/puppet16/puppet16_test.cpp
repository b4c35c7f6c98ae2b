#include "puppet/levels/PuppetLevelTesting.h"

namespace calm {
namespace {

const PuppetLevelCase::Listed kLevel{{.number = 16,
                                     .play = [](PuppetLevelPlay& hand) {
                                       hand.game.wait(1);  // for the puppet to settle on its chain
                                       hand.yank("Bip001 Pelvis", {0, -900});
                                     }}};

}  // namespace
}  // namespace calm
