#include "newbundle/common/NewBundleSwitches.h"

#include "engine/host/Options.h"

namespace calm {
namespace {

#define SWITCH(name) Setting(#name, NewBundleSwitches::name),
const Setting kSwitches[] = {CALM_EACH(SWITCH, isTest_Set_QuanJiBiSai_CurrLevel, isTest_Set_QuanJiBiSai_player_hp,
                                       isTest_Set_QuanJiBiSai_enemy_hp, isTest_Set_QuanJiBiSai_skillNode_canUse)};
#undef SWITCH

}  // namespace
}  // namespace calm
