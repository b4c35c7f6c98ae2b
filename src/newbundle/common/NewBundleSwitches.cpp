#include "newbundle/common/NewBundleSwitches.h"

#include "engine/host/Options.h"

namespace calm {
namespace {

/// Generous, and far enough from the largest integer that the fight's sums cannot overflow.
constexpr int kMostForced = 1'000'000, kUnforced = -1;

// Outside its range a number is refused at start-up.
#define SWITCH(name, least) Setting(#name, NewBundleSwitches::name, least, kMostForced, kUnforced)
const Setting kSwitches[] = {SWITCH(isTest_Set_QuanJiBiSai_CurrLevel, 1), SWITCH(isTest_Set_QuanJiBiSai_player_hp, 1),
                             SWITCH(isTest_Set_QuanJiBiSai_enemy_hp, 1),
                             SWITCH(isTest_Set_QuanJiBiSai_skillNode_canUse, 0)};
#undef SWITCH

}  // namespace
}  // namespace calm
