#pragma once

namespace calm {

/// The new bundle's test switches, which only this family reads. `--set name=value` writes any of them before the
/// game boots; -1 forces nothing.
struct NewBundleSwitches {
  /// The boxing match: its level, both fighters' health, and whether the skill is ready.
  static inline int isTest_Set_QuanJiBiSai_CurrLevel = -1, isTest_Set_QuanJiBiSai_player_hp = -1,
                    isTest_Set_QuanJiBiSai_enemy_hp = -1, isTest_Set_QuanJiBiSai_skillNode_canUse = -1;
};

}  // namespace calm
