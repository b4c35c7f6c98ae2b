/*
 * Plays the lava pool's background sound and shows a splash where a bone hits the lava hard
 * enough.
 */
#include "puppet/body/PuppetPlayerMode_Part.h"
#include "puppet/level/EnterGame_Puppet.h"

namespace calm {

/// A diving board above a pool of lava.
class Puppet_Level_7 : public EnterGame_Puppet {
 public:
  std::vector<Ref<Object>> Level_7_shuiHuaTxs;
  Ref<AudioPlayer> level_7_bgAudio;

 private:
  static constexpr float kSurfaceY = -11.96f, kSplashImpulse = 50;

  void InitLevelSound() override { startSound(level_7_bgAudio); }

  void onToolContact(PuppetPlayerMode_Part& bone, const Contact& contact) override {
    // A contact with an impulse below the threshold, such as 49, makes no splash.
    if (contact.object->name == "rongYan_break_0" && glm::length(contact.impulse) >= kSplashImpulse) {
      Play_Level_7_tx_shuiHua(bone.object()->position());
    }
  }

  // Keeps the bone's x and z but puts the splash at the surface height, however deep the bone is.
  void Play_Level_7_tx_shuiHua(Vec3 point) { flashFirstFree(Level_7_shuiHuaTxs, {point.x, kSurfaceY, point.z}, 1); }
};

CALM_COMPONENT(Puppet_Level_7) {
  BASE(EnterGame_Puppet);
  FIELDS(Level_7_shuiHuaTxs, level_7_bgAudio);
}

}  // namespace calm
