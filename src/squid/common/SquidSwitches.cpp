#include "squid/common/SquidSwitches.h"

#include "engine/host/Options.h"

namespace calm {
namespace {

#define SWITCH(name) Setting(#name, SquidSwitches::name),
const Setting kSwitches[] = {CALM_EACH(SWITCH, isYouYuGameLongTime, isSetYouYuGameTime, isWuDi, isHideKuPaoMap)};
#undef SWITCH

constexpr int kKuPaoMaps = 3;
/// Outside its range a number is refused at start-up.
const Setting kMapSwitch("kuPaoCurMap", SquidSwitches::kuPaoCurMap, 1, kKuPaoMaps, -1);

}  // namespace
}  // namespace calm
