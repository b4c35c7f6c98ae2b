/*
 * Keeps a toothed wheel turning with its two sounds and shows sparks when a puppet part touches
 * it. Contacts come in through the base class's hook.
 */
#include "puppet/body/PuppetPlayerMode_Part.h"
#include "puppet/level/EnterGame_Puppet.h"

namespace calm {

/// A toothed wheel spins in a workbench.
class Puppet_Level_3 : public EnterGame_Puppet {
 public:
  Ref<Object> chiLun;
  std::array<Ref<AudioPlayer>, 2> chiLunAudioSources;
  std::vector<Ref<Object>> level_3_huoHuaHitTxs;

 private:
  static constexpr float kSparksZ = -9.79f;

  void InitLevel() override { keepTurning(chiLun, kForward, 0.2f); }

  void InitLevelSound() override {
    startSound(chiLunAudioSources[0]);
    startSound(chiLunAudioSources[1], 1.5f);
  }

  void onToolContact(PuppetPlayerMode_Part& bone, const Contact& contact) override {
    if (contact.object->name == "chiLun_break_0") Play_Level_3_tx_hitHuoHua(bone.object()->position());
  }

  // The sparks take x and y from the bone but a fixed depth, so they appear in one plane however
  // deep the bone is.
  void Play_Level_3_tx_hitHuoHua(Vec3 point) { flashFirstFree(level_3_huoHuaHitTxs, {point.x, point.y, kSparksZ}, 1); }
};

CALM_COMPONENT(Puppet_Level_3) {
  BASE(EnterGame_Puppet);
  FIELDS(chiLun, chiLunAudioSources, level_3_huoHuaHitTxs);
}

}  // namespace calm
