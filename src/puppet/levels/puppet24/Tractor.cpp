#include "engine/anim/Animator.h"
#include "puppet/level/EnterGame_Puppet.h"

namespace calm {

/// A tractor in a farmyard, driving a threshing belt from its great rear wheel, which breaks whatever it touches.
class Puppet_Level_24 : public EnterGame_Puppet {
 public:
  Ref<AudioPlayer> level_24_audio_car;

 private:
  void InitLevelSound() override { startSound(level_24_audio_car); }
  float breakThreshold(float toolNumber) const override { return toolNumber; }
};

CALM_COMPONENT(Puppet_Level_24) {
  BASE(EnterGame_Puppet);
  FIELDS(level_24_audio_car);
}

/// Turns the tractor's wheels for ever, and gives it a shudder after a while.
class Puppet_Level_24_tuoLaJi : public Component {
 public:
  Ref<Object> daLun, xiaoLun_l, xiaoLun_r;
  TweenList allTweens{this};
  Ref<Animator> animator;
  Ref<AudioPlayer> audioSource;

  void LunZiAutoRota() {
    for (const Ref<Object>& wheel : {daLun, xiaoLun_l}) spin(wheel, 360);
    spin(xiaoLun_r, -360);
  }
  void PlaySound() {}
  void StopSound() {}

 protected:
  static constexpr float kTurnSeconds = 4, kShudderAfter = 13;

  void onWake() override { animator = get<Animator>(); }
  void onStart() override {
    LunZiAutoRota();
    tweens
        .after(this, kShudderAfter,
               [this] {
                 if (animator) animator->play("tuoLaJi_state_2");
               })
        .in(allTweens);
  }
  void onDestroy() override {
    allTweens.killAll();
    if (audioSource) audioSource->stop();
  }

 private:
  void spin(Ref<Object> wheel, float turn) {
    tweens.spin(wheel, {0, 0, 1}, turn, kTurnSeconds).ease(Ease::Linear).loops(kForever).in(allTweens);
  }
};

CALM_COMPONENT(Puppet_Level_24_tuoLaJi) { FIELDS(daLun, xiaoLun_l, xiaoLun_r, animator, audioSource); }

}  // namespace calm
