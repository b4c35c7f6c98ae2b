#include "puppet/levels/PuppetLevelTesting.h"

namespace calm {
namespace {

const PuppetLevelCase::Listed kLevel{{.number = 5,
                                     .play = [](PuppetLevelPlay&) {
                                       // The car rides into the mountains by itself.
                                     }, .movesByItself = true, .isWonByWaiting = true}};

}  // namespace
}  // namespace calm
