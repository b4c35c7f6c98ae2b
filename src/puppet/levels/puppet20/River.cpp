#include "puppet/body/PuppetPlayerMode_Part.h"
#include "puppet/level/EnterGame_Puppet.h"

namespace calm {

/// A stone quay above a river that runs away into the hills. Whatever of the puppet reaches the water breaks off and
/// is carried downstream.
class Puppet_Level_20 : public EnterGame_Puppet {
 public:
  std::vector<Ref<Object>> level_20_tx_shuiHuas;
  /// The unseen wall downstream of the puppet, which opens for the river once the water has it.
  Ref<Object> level_20_forward_wall;
  Ref<AudioPlayer> level_20_bgAudioSource_river;

 private:
  static constexpr std::string_view kWater = "water_break_0";
  static constexpr Vec3 kCurrent = {0, 0, 15000};

  void InitLevelSound() override { startSound(level_20_bgAudioSource_river); }
  float breakThreshold(float toolNumber) const override { return toolNumber; }

  void onToolContact(PuppetPlayerMode_Part& bone, const Contact& contact) override {
    if (contact.object->name != kWater) return;
    flashFirstFree(level_20_tx_shuiHuas, bone.object()->position(), 1);
    if (bone.hasBreak) return;
    // The water breaks every bone that it touches; the river takes over from the hand.
    canDrag = false;
    level_20_forward_wall->setActive(false);
    bone.get<Body>()->addForce(kCurrent);
  }
};

CALM_COMPONENT(Puppet_Level_20) {
  BASE(EnterGame_Puppet);
  FIELDS(level_20_tx_shuiHuas, level_20_forward_wall, level_20_bgAudioSource_river);
}

}  // namespace calm
