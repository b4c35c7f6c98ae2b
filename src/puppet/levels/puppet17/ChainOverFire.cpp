#include "engine/math/Random.h"
#include "puppet/body/PuppetPlayerMode_Part.h"
#include "puppet/body/PuppetPlayerMode_Sum.h"
#include "puppet/level/EnterGame_Puppet.h"
#include "puppet/level/HangingChain.h"

namespace calm {

/// The puppet stands on a ledge in a castle's hall, chained by the head to a beam, beside a pit of fire that it cannot
/// reach while the chain holds.
class Puppet_Level_17 : public EnterGame_Puppet {
 public:
  std::vector<Ref<Body>> level_17_lianZi_checkObjs;
  int level_17_lianZi_checkIndex_curr = 0, level_17_lianZi_Index_max = 0;
  bool level_17_lianZi_check_can = true;
  Ref<AudioPlayer> level_17_bgAudioSource_fire_1, level_17_bgAudioSource_fire_2;

  /// A bone has come into the fire. Once the chain is loose, a head that falls in fast comes off it.
  void touchFire(PuppetPlayerMode_Part& bone, Ref<Object> fire) {
    const Ref<Body> head = headRbs.at(0);
    if (level_17_lianZi_checkIndex_curr == level_17_lianZi_Index_max && head->speed() >= kHeadSpeedToTear) {
      if (const Ref<HingeJoint> hold = head->get<HingeJoint>()) hold->breakForce = 0;
    }
    if (bone.hasBreak) return;
    const Vec3 push = glm::normalize(Vec3{rng().range(-1, 1), 1, rng().range(-1, 1)});
    bone.BreakBody(fire, kPush * push);
  }

 private:
  static constexpr float kHeadSpeedToTear = 10, kPush = 150;

  void InitLevel() override {
    level_17_lianZi_Index_max = HangingChain::SetUp(level_17_lianZi_checkObjs, level_17_lianZi_checkIndex_curr);
    // The chain waits for a hand: the puppet finding its feet at the start does not shake it loose.
    level_17_lianZi_check_can = false;
  }

  void InitLevelSound() override {
    startSound(level_17_bgAudioSource_fire_1);
    startSound(level_17_bgAudioSource_fire_2, 1);
  }

  void onGrabbed(Ref<Body>) override {
    if (level_17_lianZi_checkIndex_curr == 0) level_17_lianZi_check_can = true;
  }

  void checkLevel() override { Level_17_SetLianZi(); }

  // The chain comes loose as the puppet is shaken, link by link as on the shark's level, so that it can fall into
  // the fire: a chain that nothing loosened would keep it out of reach for ever.
  void Level_17_SetLianZi() {
    HangingChain::Watch(level_17_lianZi_checkObjs, level_17_lianZi_checkIndex_curr, level_17_lianZi_Index_max,
                        level_17_lianZi_check_can, HangingChain::kShakenLoose);
  }
};

CALM_COMPONENT(Puppet_Level_17) {
  BASE(EnterGame_Puppet);
  FIELDS(level_17_lianZi_checkObjs, level_17_lianZi_checkIndex_curr, level_17_lianZi_Index_max,
         level_17_lianZi_check_can, level_17_bgAudioSource_fire_1, level_17_bgAudioSource_fire_2);
}

/// The fire in the pit, which breaks whatever bone comes into it.
class Puppet_Level_17_fire : public Component, public TriggerHandler {
 protected:
  void onTriggerEnter(Ref<Collider> other) override {
    const Ref<PuppetPlayerMode_Part> bone = other->object()->get<PuppetPlayerMode_Part>();
    const Ref<Puppet_Level_17> level = object()->getAbove<Puppet_Level_17>();
    if (bone && level) level->touchFire(*bone, object());
  }
};

CALM_COMPONENT(Puppet_Level_17_fire) {}

}  // namespace calm
