#include "puppet/body/PuppetPlayerMode_Part.h"
#include "puppet/body/PuppetPlayerMode_Sum.h"
#include "puppet/level/EnterGame_Puppet.h"
#include "shell/MyAudios.h"

namespace calm {

/// A giant water balloon sits on a lawn on a summer's day. It bears a nudge and bursts under a hard blow.
class Puppet_Level_19 : public EnterGame_Puppet {
 public:
  Ref<Object> level_19_water_tx_explsion;
  Asset<Clip> levle_19_water_soundClip_explsion;

 private:
  static constexpr std::string_view kBalloon = "water_break_7000";
  /// Units a second at which a limb must meet the balloon to burst it: a throw, not the drag's push.
  static constexpr float kBurstSpeed = 16, kBurstSeconds = 2, kScatter = 50;

  float breakThreshold(float toolNumber) const override { return toolNumber; }

  bool breaksOnBlow(const Contact& contact, float toolNumber) const override {
    return std::abs(glm::dot(contact.relativeVelocity, contact.normal)) >= kBurstSpeed &&
           EnterGame_Puppet::breaksOnBlow(contact, toolNumber);
  }

  BreakScene playBreakScene(PuppetPlayerMode_Part& bone, Ref<Object> tool) override {
    if (tool && tool->name == kBalloon) {
      tool->setActive(false);
      const Ref<Object> burst = level_19_water_tx_explsion;
      burst->setParent(gameScene);
      burst->setPosition(bone.object()->position());
      burst->setActive(true);
      MyAudios::Instance()->PlaySound(levle_19_water_soundClip_explsion);
      after(kBurstSeconds, [burst] { burst->setActive(false); });
    }
    bone.puppetPlayerMode_Sum->BodyAllSanZhaKai(kScatter, 1, false, 0, 0);
    return {};
  }
};

CALM_COMPONENT(Puppet_Level_19) {
  BASE(EnterGame_Puppet);
  FIELDS(level_19_water_tx_explsion, levle_19_water_soundClip_explsion);
}

}  // namespace calm
