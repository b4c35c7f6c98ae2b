#include "engine/anim/Animator.h"
#include "puppet/body/PuppetPlayerMode_Part.h"
#include "puppet/body/PuppetPlayerMode_Sum.h"
#include "puppet/level/EnterGame_Puppet.h"
#include "shell/MyAudios.h"
#include "shell/MyTool_animation.h"

namespace calm {

/// A fighter waits in a training hall, side on, and kicks whatever comes within reach of its leg.
class Puppet_Level_25 : public EnterGame_Puppet {
 public:
  Ref<Object> level_25_bodyCenter, level_25_hit_tx;
  Asset<Clip> level_25_attack;
  Ref<AudioPlayer> level_25_bg_audio;

 private:
  static constexpr std::string_view kKicker = "tui_break_0";
  static constexpr float kTurnSeconds = 0.3f, kHitSeconds = 1.5f, kBackToGuardSeconds = 0.25f, kKickSeconds = 0.22f;
  /// The star of the hit comes up a little in front of the bone, on the camera's side.
  static constexpr Vec3 kHitInFront{0, 0, -1};
  /// The fighter's turn about y when it faces right; facing left is the other side on.
  static constexpr float kFacingRight = 90;

  void InitLevelSound() override { startSound(level_25_bg_audio); }

  // The kick lands as the leg straightens.
  float secondsBeforeBreak(Ref<Object> tool) const override { return tool->name == kKicker ? kKickSeconds : 0; }

  void onToolContact(PuppetPlayerMode_Part& bone, const Contact& contact) override {
    const Ref<Object> kicker = contact.object;
    if (kicker->name != kKicker || bone.hasBreak || bone.puppetPlayerMode_Sum->hasBreak) return;
    const Ref<Animator> fighter = kicker->get<Animator>();
    if (MyTool::GetAnimatorCurrPlayingAniName(fighter) == "Kick") return;
    fighter->restart("Kick");
    after(fighter->length("Kick"), [fighter] { fighter->crossFade("guard", kBackToGuardSeconds); });
    flash(level_25_hit_tx, bone.object()->position() + kHitInFront, kHitSeconds);
    MyAudios::Instance()->PlaySound(level_25_attack);
    const bool faceRight = kicker->position().x < level_25_bodyCenter->position().x;
    tweens.rotateLocal(kicker, {0, faceRight ? kFacingRight : -kFacingRight, 0}, kTurnSeconds).in(allTweens);
  }
};

CALM_COMPONENT(Puppet_Level_25) {
  BASE(EnterGame_Puppet);
  FIELDS(level_25_bodyCenter, level_25_hit_tx, level_25_attack, level_25_bg_audio);
}

}  // namespace calm
