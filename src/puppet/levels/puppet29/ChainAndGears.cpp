#include "puppet/body/PuppetPlayerMode_Part.h"
#include "puppet/level/EnterGame_Puppet.h"
#include "puppet/level/HangingChain.h"

namespace calm {

/// In the works of a clock tower the puppet stands chained by the head to a hook, out of reach of two great turning
/// gears. Pulled about, it works the chain loose link by link, and can then be taken, chain and all, into the gears,
/// whose teeth break whatever they catch.
class Puppet_Level_29 : public EnterGame_Puppet {
 public:
  std::vector<Ref<Body>> level_29_lianZi_checkObjs;
  int level_29_lianZi_checkIndex_curr = 0, level_29_lianZi_Index_max = 0;
  /// Which third of the chain is being worked loose, from 1 at the puppet's end.
  int level_29_curDangWei = 1;
  /// The chain waits for a hand: the puppet finding its feet at the start does not shake it loose.
  bool level_29_lianZi_check_can = false;
  Ref<Object> level_29_bigGear, level_29_smallGear;
  float level_29_bigGearSeconds = 4, level_29_smallGearSeconds = 2.67f;
  std::vector<Ref<Object>> level_29_sparks;
  Ref<AudioPlayer> level_29_bg_audioSouece_1, level_29_bg_audioSouece_2;

  /// The third of a chain of `last` + 1 links that link `current` is in.
  static int GearOf(int current, int last) {
    const int third = last / 3;
    return current < third ? 1 : current < 2 * third ? 2 : 3;
  }

 private:
  static constexpr float kThreshold = 0.009f, kSparksSeconds = 1;

  void InitLevel() override {
    level_29_lianZi_Index_max = HangingChain::SetUp(level_29_lianZi_checkObjs, level_29_lianZi_checkIndex_curr);
    // The two gears mesh: the small one turns the other way, faster by the ratio of their teeth.
    keepTurning(level_29_bigGear, kForward, level_29_bigGearSeconds);
    keepTurning(level_29_smallGear, -kForward, level_29_smallGearSeconds);
  }

  void InitLevelSound() override {
    startSound(level_29_bg_audioSouece_1);
    startSound(level_29_bg_audioSouece_2, 0.3f);
  }

  void onGrabbed(Ref<Body>) override { level_29_lianZi_check_can = true; }

  void checkLevel() override {
    if (!level_29_lianZi_check_can || level_29_lianZi_checkIndex_curr >= level_29_lianZi_Index_max) return;
    level_29_curDangWei = GearOf(level_29_lianZi_checkIndex_curr, level_29_lianZi_Index_max);
    HangingChain::ReleaseNext(level_29_lianZi_checkObjs, level_29_lianZi_checkIndex_curr, level_29_lianZi_Index_max,
                              kThreshold);
  }

  void onToolContact(PuppetPlayerMode_Part& bone, const Contact&) override {
    const Vec3 at = bone.object()->position();
    flashFirstFree(level_29_sparks, {at.x, at.y, at.z - 1}, kSparksSeconds);
  }
};

CALM_COMPONENT(Puppet_Level_29) {
  BASE(EnterGame_Puppet);
  FIELDS(level_29_lianZi_checkObjs, level_29_lianZi_checkIndex_curr, level_29_lianZi_Index_max, level_29_curDangWei,
         level_29_lianZi_check_can, level_29_bigGear, level_29_smallGear, level_29_bigGearSeconds,
         level_29_smallGearSeconds, level_29_sparks, level_29_bg_audioSouece_1, level_29_bg_audioSouece_2);
}

}  // namespace calm
