#include "engine/anim/Animator.h"
#include "puppet/body/PuppetPlayerMode_Part.h"
#include "puppet/body/PuppetPlayerMode_Sum.h"
#include "puppet/level/EnterGame_Puppet.h"
#include "shell/MyAudios.h"
#include "shell/MyTool_animation.h"

namespace calm {

/// A boxer waits in the far corner of the ring, and hits whatever comes within reach.
class Puppet_Level_11 : public EnterGame_Puppet {
 public:
  Ref<Object> level_11_bodyCenter, level_11_hit_tx;
  Asset<Clip> level_11_attack;
  Ref<AudioPlayer> level_11_bg_audio;

 private:
  static constexpr std::string_view kEnemy = "Enemy_break_ 0";
  static constexpr float kTurnSeconds = 0.3f, kHitSeconds = 1.5f, kBackToGuardSeconds = 0.25f, kPunchSeconds = 0.2f;
  /// The boxer's turn about y when it faces right, towards the camera; facing left mirrors it.
  static constexpr float kFacingRight = 120;

  void InitLevelSound() override { startSound(level_11_bg_audio); }

  // The punch lands as the arm straightens.
  float secondsBeforeBreak(Ref<Object> tool) const override { return tool->name == kEnemy ? kPunchSeconds : 0; }

  void onToolContact(PuppetPlayerMode_Part& bone, const Contact& contact) override {
    const Ref<Object> enemy = contact.object;
    if (enemy->name != kEnemy || bone.hasBreak || bone.puppetPlayerMode_Sum->hasBreak) return;
    const Ref<Animator> boxer = enemy->get<Animator>();
    if (MyTool::GetAnimatorCurrPlayingAniName(boxer) == "attack") return;
    boxer->restart("attack");
    after(boxer->length("attack"), [boxer] { boxer->crossFade("guard", kBackToGuardSeconds); });
    flash(level_11_hit_tx, bone.object()->position(), kHitSeconds);
    MyAudios::Instance()->PlaySound(level_11_attack);
    const bool faceRight = enemy->position().x < level_11_bodyCenter->position().x;
    tweens.rotateLocal(enemy, {0, faceRight ? kFacingRight : 360 - kFacingRight, 0}, kTurnSeconds).in(allTweens);
  }
};

CALM_COMPONENT(Puppet_Level_11) {
  BASE(EnterGame_Puppet);
  FIELDS(level_11_bodyCenter, level_11_hit_tx, level_11_attack, level_11_bg_audio);
}

}  // namespace calm
