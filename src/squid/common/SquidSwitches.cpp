#include "squid/common/SquidSwitches.h"

#include "engine/host/Options.h"

namespace calm {
namespace {

#define SWITCH(name) Setting(#name, SquidSwitches::name),
const Setting kSwitches[] = {
    CALM_EACH(SWITCH, isYouYuGameLongTime, isSetYouYuGameTime, isWuDi, isHideKuPaoMap, kuPaoCurMap)};
#undef SWITCH

}  // namespace
}  // namespace calm
