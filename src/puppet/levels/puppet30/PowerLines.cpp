#include "engine/render/Camera.h"
#include "puppet/body/PuppetPlayerMode_Part.h"
#include "puppet/body/PuppetPlayerMode_Sum.h"
#include "puppet/level/EnterGame_Puppet.h"
#include "shell/MyAudios.h"

namespace calm {

/// Follows the puppet within a box, down the building to the street.
class Puppet_Level_30_Camera : public Component {
 public:
  Ref<Object> target;
  Vec3 starWorldPos, offset;
  Vec2 lowest{-8, -42}, highest{8, 4};

 protected:
  void onStart() override {
    starWorldPos = object()->position();
    offset = starWorldPos - target->position();
  }

  void onUpdate() override {
    const Vec3 wanted = target->position() + offset;
    object()->setPosition(
        {std::clamp(wanted.x, lowest.x, highest.x), std::clamp(wanted.y, lowest.y, highest.y), starWorldPos.z});
  }
};

CALM_COMPONENT(Puppet_Level_30_Camera) { FIELDS(target, starWorldPos, offset, lowest, highest); }

/// The puppet stands on the roof of a tall building, beside a pole from which power lines run over the street far
/// below. The lines burn whatever touches them and snap under it; the street breaks a hard fall.
class Puppet_Level_30 : public EnterGame_Puppet {
 public:
  Ref<Object> level_30_dianXian_colliders, level_30_elect_explsion_tx, level_30_snapped;
  Asset<Clip> level_30_elect_explsion_soundClip;
  Ref<AudioPlayer> level_30_elect_audio;

 private:
  static constexpr std::string_view kLine = "elect_break_0";
  static constexpr float kBlastSeconds = 1.5f;

  void InitLevelSound() override { startSound(level_30_elect_audio); }

  void onToolContact(PuppetPlayerMode_Part& bone, const Contact& contact) override {
    if (puppetPlayerMode_Sums.at(0)->hasBreak || contact.object->name != kLine) return;
    level_30_dianXian_colliders->setActive(false);
    if (level_30_snapped) level_30_snapped->setActive(true);
    flash(level_30_elect_explsion_tx, bone.object()->position(), kBlastSeconds);
    MyAudios::Instance()->PlaySound(level_30_elect_explsion_soundClip);
  }

  // The camera holds still while it shakes, and then follows the puppet down again.
  BreakScene playBreakScene(PuppetPlayerMode_Part&, Ref<Object>) override {
    const Ref<Puppet_Level_30_Camera> follow = Camera::main()->get<Puppet_Level_30_Camera>();
    if (follow) follow->setEnabled(false);
    return {.afterShake = [follow] {
      if (follow) follow->setEnabled(true);
    }};
  }
};

CALM_COMPONENT(Puppet_Level_30) {
  BASE(EnterGame_Puppet);
  FIELDS(level_30_dianXian_colliders, level_30_elect_explsion_tx, level_30_snapped, level_30_elect_explsion_soundClip,
         level_30_elect_audio);
}

}  // namespace calm
