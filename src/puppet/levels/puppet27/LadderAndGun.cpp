#include "engine/anim/Animator.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "puppet/body/PuppetPlayerMode_Part.h"
#include "puppet/body/PuppetPlayerMode_Sum.h"
#include "puppet/level/EnterGame_Puppet.h"
#include "shell/MyAudios.h"
#include "shell/MyGameManager.h"

namespace calm {

/// A shooting gallery at a fair. The puppet hangs by both hands from the top of a ladder among the tin targets; a
/// hard pull tears its hands off the rung, and once it lands on the gallery's floor the big paint gun in front turns
/// to it and fires.
class Puppet_Level_27 : public EnterGame_Puppet {
 public:
  Ref<HingeJoint> level_27_hinge_leftHand, level_27_hinge_rightHand;
  bool level_27_canCheck_hinge = true;
  /// The pull that each hand bears once the puppet has swung down into place.
  float level_27_gripBreakForce = 9000;
  Ref<Object> level_27_tiZi, level_27_gun, level_27_body_cneter;
  std::vector<Ref<Object>> level_27_beHit_txs;
  Asset<Clip> level_27_shoot_clip_1;
  Ref<AudioPlayer> level_27_audioSource;

  /// The gun turns to a puppet that has come down onto the floor, and fires.
  void Hand_Level_27_die(PuppetPlayerMode_Sum& puppet) {
    if (std::exchange(puppet.hasBreak, true)) return;
    canDrag = false;
    const float x = std::clamp(level_27_body_cneter->position().x, -kHalfRange, kHalfRange);
    const float share = std::abs(x) / kHalfRange;
    const float seconds = share <= 0.3f ? 0.05f : share <= 0.6f ? 0.1f : 0.2f;
    tweens.rotateLocal(level_27_gun, {0, (x < 0 ? -kMostTurn : kMostTurn) * share, 0}, seconds)
        .onComplete([this, &puppet] { fire(puppet); })
        .in(allTweens);
  }

 private:
  static constexpr float kHalfRange = 7, kMostTurn = 40;
  static constexpr float kSettleSeconds = 1.5f, kDropAfter = 0.5f, kDropSeconds = 0.2f;
  static constexpr float kFireSeconds = 0.5f, kHitAfter = 0.1f, kHitSeconds = 1, kFallAfter = 0.2f;
  static constexpr float kFadeAfter = 1, kFadeSeconds = 1;
  /// The splash of paint comes up in front of the body.
  static constexpr Vec3 kHitInFront{0, 0, -1};

  void InitLevel() override {
    // The grip bears any pull while the puppet swings down into place at the start.
    after(kSettleSeconds, [this] {
      for (const Ref<HingeJoint>& hand : {level_27_hinge_leftHand, level_27_hinge_rightHand}) {
        if (hand) hand->breakForce = level_27_gripBreakForce;
      }
    });
  }
  void InitLevelSound() override { startSound(level_27_audioSource); }

  // Once both hands are off the rung, the puppet drops through the ladder instead of catching on it.
  void checkLevel() override {
    if (!level_27_canCheck_hinge || level_27_hinge_leftHand || level_27_hinge_rightHand) return;
    level_27_canCheck_hinge = false;
    after(kDropAfter, [this] {
      if (puppetPlayerMode_Sums.at(0)->isDraging) return;
      setLadderSolid(false);
      after(kDropSeconds, [this] { setLadderSolid(true); });
    });
  }

  void setLadderSolid(bool solid) {
    for (const Ref<Collider>& rung : level_27_tiZi->getAllBelow<Collider>(true)) rung->setEnabled(solid);
  }

  void fire(PuppetPlayerMode_Sum& puppet) {
    const Ref<Animator> mode = level_27_gun->find("mode")->get<Animator>();
    const Ref<Object> muzzle = level_27_gun->find("mode/tx_fire");
    mode->play("Shoot");
    muzzle->setActive(true);
    after(kFireSeconds, [mode, muzzle] {
      mode->play("idle");
      muzzle->setActive(false);
    });
    if (MyGameManager::IsOpenSound()) MyAudios::Instance()->PlaySound(level_27_shoot_clip_1);
    after(kHitAfter, [this, &puppet] {
      const Ref<Object> hit = level_27_beHit_txs.at(rng().between(1, 3) == 3 ? 1 : 0);
      flash(hit, puppet.centerPoint->position() + kHitInFront, kHitSeconds);
      after(kFallAfter, [this, &puppet] { comeApart(puppet); });
    });
  }

  void comeApart(PuppetPlayerMode_Sum& puppet) {
    puppet.BodyAllSanZhaKai(0, 1, false, 0, 0);
    ChangePlayerBodyColor(puppet.object()->find("render"), Camera::main(), 1, {}, &allTweens);
    after(kFadeAfter, [this] {
      if (!MyGameManager::IsOpenSound()) return;
      const Ref<AudioPlayer> fair = level_27_audioSource;
      tweens.value(fair, fair->volume, 0, kFadeSeconds, [fair](float volume) { fair->volume = volume; }).in(allTweens);
    });
    GameOver();
  }
};

CALM_COMPONENT(Puppet_Level_27) {
  BASE(EnterGame_Puppet);
  FIELDS(level_27_hinge_leftHand, level_27_hinge_rightHand, level_27_canCheck_hinge, level_27_gripBreakForce,
         level_27_tiZi, level_27_gun, level_27_body_cneter, level_27_beHit_txs, level_27_shoot_clip_1,
         level_27_audioSource);
}

/// The gallery's floor, in the gun's sights: a whole puppet that comes down onto it is shot.
class Puppet_Level_27_dieTrigger : public Component, public TriggerHandler {
 protected:
  void onTriggerEnter(Ref<Collider> other) override {
    const Ref<PuppetPlayerMode_Part> bone = other->object()->get<PuppetPlayerMode_Part>();
    const Ref<Puppet_Level_27> level = object()->getAbove<Puppet_Level_27>();
    if (bone && !bone->hasBreak && level) level->Hand_Level_27_die(*bone->puppetPlayerMode_Sum);
  }
};

CALM_COMPONENT(Puppet_Level_27_dieTrigger) {}

}  // namespace calm
