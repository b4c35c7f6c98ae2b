#include "puppet/body/PuppetPlayerMode_Part.h"
#include "puppet/body/PuppetPlayerMode_Sum.h"
#include "puppet/level/EnterGame_Puppet.h"
#include "puppet/level/NumberInName.h"
#include "shell/MyAudios.h"

namespace calm {

/// A live mechanical hand holds the puppet by the head above a bed of spikes, between a brazier and a coil.
class Puppet_Level_14 : public EnterGame_Puppet {
 public:
  Ref<HingeJoint> level_14_hingeJoint_hand;
  Asset<Clip> level_14_elect_explsion_clip;
  Ref<AudioPlayer> level_14_bgAudioSource_electle, level_14_bgAudioSource_fire_1, level_14_bgAudioSource_fire_2;

 private:
  static constexpr float kHeadLiftNewtons = 100, kEffectSeconds = 1.5f, kZapVolume = 0.5f;
  static constexpr std::string_view kSpikes = "ci_break_800", kFire = "fire_break_0", kCurrent = "elect_break_0";

  void InitLevelSound() override {
    startSound(level_14_bgAudioSource_electle);
    startSound(level_14_bgAudioSource_fire_1);
    startSound(level_14_bgAudioSource_fire_2, 1);
  }

  void applyLevelForces() override {
    if (level_14_hingeJoint_hand && !puppetPlayerMode_Sums.at(0)->hasBreak)
      headRbs.at(0)->addForce(kUp * kHeadLiftNewtons);
  }

  // Every tool here breaks only above the number in its name.
  float breakThreshold(float toolNumber) const override { return toolNumber; }

  void onToolContact(PuppetPlayerMode_Part&, const Contact& contact) override {
    const std::string& name = contact.object->name;
    if (name != kSpikes && name != kFire && name != kCurrent) return;
    const Ref<Object> effect = contact.object->find("touch_tx");
    if (!effect || effect->activeSelf()) return;
    // The spikes show a hit from the force in their name on, though only a greater one breaks.
    if (name == kSpikes && glm::length(contact.impulse) / Time::kPhysicsStep < numberInName(name, 2).value_or(0))
      return;
    effect->setActive(true);
    if (name == kCurrent) MyAudios::Instance()->PlaySound(level_14_elect_explsion_clip, false, kZapVolume);
    after(kEffectSeconds, [effect] { effect->setActive(false); });
  }
};

CALM_COMPONENT(Puppet_Level_14) {
  BASE(EnterGame_Puppet);
  FIELDS(level_14_hingeJoint_hand, level_14_elect_explsion_clip, level_14_bgAudioSource_electle,
         level_14_bgAudioSource_fire_1, level_14_bgAudioSource_fire_2);
}

}  // namespace calm
