#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "platform/PlatUtils.h"
#include "puppet/body/PuppetPlayerMode_Part.h"
#include "puppet/body/PuppetPlayerMode_Sum.h"
#include "puppet/level/EnterGame_Puppet.h"
#include "puppet/level/HangingChain.h"
#include "shell/MyGameManager.h"

namespace calm {

/// A thief hangs by one hand from a chain let down through a broken skylight, over a diamond on a pedestal that
/// laser beams guard. Whoever breaks a beam is shot by the five guns on the walls.
class Puppet_Level_15 : public EnterGame_Puppet {
 public:
  std::vector<Ref<Body>> level_15_lianZi_stays;
  std::vector<Ref<Object>> level_15_body_tx_beHits_objs, level_15_guns;
  Ref<Object> level_15_bag, level_15_zuanShi, level_15_suiBoLis;
  std::vector<Ref<AudioPlayer>> level_15_gunShoot_audioSources;
  /// The hand's hold on the chain, and the pull that it bears once the puppet has swung down into place.
  Ref<HingeJoint> level_15_grip;
  float level_15_gripBreakForce = 9000;
  int level_15_lianZi_checkIndex_curr = 0, level_15_lianZi_checkIndex_max = 0;
  bool level_15_lianZi_check_can = true;

  /// The guns fire at a puppet that has broken a beam, and it comes apart.
  void Hand_Level_15_die(PuppetPlayerMode_Sum& puppet) {
    if (std::exchange(puppet.hasBreak, true)) return;
    for (const auto& [gun, delay] : {std::pair{0, 0.f}, {2, 0.f}, {1, 0.4f}, {4, 0.4f}, {3, 0.8f}}) {
      after(delay, [this, gun = level_15_guns.at(gun)] { fire(gun); });
    }
    if (MyGameManager::IsOpenSound()) {
      for (std::size_t i = 0; i < level_15_gunShoot_audioSources.size(); ++i) {
        startSound(level_15_gunShoot_audioSources[i], i < 2 ? 0 : kSecondVolleySound);
      }
      after(kSoundSeconds, [this] {
        for (const Ref<AudioPlayer>& source : level_15_gunShoot_audioSources) source->stop();
      });
    }
    const Vec3 body = puppet.centerPoint->position();
    for (std::size_t i = 0; i < level_15_body_tx_beHits_objs.size(); ++i) {
      const Ref<Object> hit = level_15_body_tx_beHits_objs[i];
      hit->setPosition(body + kHitOffsets[i % std::size(kHitOffsets)]);
      hit->setActive(true);
      after(i == 0 ? kFirstHitSeconds : kOtherHitSeconds, [hit] { hit->setActive(false); });
    }
    after(kSecondsToFall, [this, &puppet] {
      puppet.BodyAllSanZhaKai(kScatter, 1, false, 0, 0);
      ChangePlayerBodyColor(puppet.object()->find("render"), Camera::main(), 1, {}, &allTweens);
      for (const Ref<Object>& loot : {level_15_bag, level_15_zuanShi}) drop(loot);
      GameOver();
    });
  }

 private:
  static constexpr float kSecondVolleySound = 0.5f, kSoundSeconds = 2.6f, kFireSeconds = 1.8f;
  static constexpr float kFirstHitSeconds = 1.5f, kOtherHitSeconds = 0.3f, kSecondsToFall = 0.3f, kScatter = 200;
  static constexpr float kSecondsToSettle = 1.5f;
  static constexpr Vec3 kHitOffsets[] = {{0, 0, -1}, {0.8f, 1.6f, -1}, {-0.7f, -1.5f, -1}};

  void InitLevel() override {
    level_15_lianZi_checkIndex_max = HangingChain::SetUp(level_15_lianZi_stays, level_15_lianZi_checkIndex_curr);
    if (PlatUtils::isOppoKyx()) level_15_suiBoLis->setActive(false);
    // The chain waits for a hand: the puppet swaying into place at the start does not shake it loose.
    level_15_lianZi_check_can = false;
    after(kSecondsToSettle, [this] {
      if (level_15_grip) level_15_grip->breakForce = level_15_gripBreakForce;
    });
  }

  void onGrabbed(Ref<Body>) override {
    if (level_15_lianZi_checkIndex_curr == 0) level_15_lianZi_check_can = true;
  }

  void checkLevel() override {
    HangingChain::Watch(level_15_lianZi_stays, level_15_lianZi_checkIndex_curr, level_15_lianZi_checkIndex_max,
                        level_15_lianZi_check_can, kChainThresholds);
  }

  static constexpr HangingChain::Thresholds kChainThresholds = {0.007f, 0.0001f, 0.0001f, 0.0001f, 0.0001f, 0.0001f};

  void fire(Ref<Object> gun) {
    const Ref<Animator> mode = gun->find("mode")->get<Animator>();
    const Ref<Object> flash = gun->find("mode/tx_fire");
    mode->play("Shoot");
    flash->setActive(true);
    after(kFireSeconds, [mode, flash] {
      mode->play("idle");
      flash->setActive(false);
    });
  }

  void drop(Ref<Object> loot) {
    loot->setParent(gameScene);
    loot->add<Body>([](Body& body) { body.mass = 2; });
    loot->get<BoxCollider>()->setEnabled(true);
  }
};

CALM_COMPONENT(Puppet_Level_15) {
  BASE(EnterGame_Puppet);
  FIELDS(level_15_lianZi_stays, level_15_body_tx_beHits_objs, level_15_guns, level_15_bag, level_15_zuanShi,
         level_15_gunShoot_audioSources, level_15_suiBoLis, level_15_grip, level_15_gripBreakForce,
         level_15_lianZi_checkIndex_curr, level_15_lianZi_checkIndex_max, level_15_lianZi_check_can);
}

/// The laser beams: a whole puppet that breaks one brings on the guns.
class Puppet_Level_15_dieTrigger : public Component, public TriggerHandler {
 protected:
  void onTriggerEnter(Ref<Collider> other) override {
    const Ref<PuppetPlayerMode_Part> bone = other->object()->get<PuppetPlayerMode_Part>();
    const Ref<Puppet_Level_15> level = object()->getAbove<Puppet_Level_15>();
    if (bone && !bone->hasBreak && level) level->Hand_Level_15_die(*bone->puppetPlayerMode_Sum);
  }
};

CALM_COMPONENT(Puppet_Level_15_dieTrigger) {}

}  // namespace calm
