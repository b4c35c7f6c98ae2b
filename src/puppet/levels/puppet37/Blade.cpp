#include "puppet/body/PuppetPlayerMode_Part.h"
#include "puppet/level/EnterGame_Puppet.h"

namespace calm {

/// A sawmill, whose great circular blade spins in its bench and breaks whatever touches it, throwing sparks.
class Puppet_Level_37 : public EnterGame_Puppet {
 public:
  Ref<Object> level_37_daoPian;
  Ref<AudioPlayer> level_37_audioSource_chiLun_1, level_37_audioSource_chiLun_2;
  /// Sparks where a bone meets the blade.
  std::vector<Ref<Object>> level_37_huoHuaHitTxs;

 private:
  static constexpr float kTurnSeconds = 0.35f, kSecondSoundAfter = 1, kSparkSeconds = 1;

  void InitLevel() override { keepTurning(level_37_daoPian, kUp, kTurnSeconds); }

  void InitLevelSound() override {
    startSound(level_37_audioSource_chiLun_1);
    startSound(level_37_audioSource_chiLun_2, kSecondSoundAfter);
  }

  void onToolContact(PuppetPlayerMode_Part& bone, const Contact& contact) override {
    if (contact.object == level_37_daoPian)
      flashFirstFree(level_37_huoHuaHitTxs, bone.object()->position(), kSparkSeconds);
  }
};

CALM_COMPONENT(Puppet_Level_37) {
  BASE(EnterGame_Puppet);
  FIELDS(level_37_daoPian, level_37_audioSource_chiLun_1, level_37_audioSource_chiLun_2, level_37_huoHuaHitTxs);
}

}  // namespace calm
