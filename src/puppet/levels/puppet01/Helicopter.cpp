/*
 * Sets a helicopter hovering with its rotor turning and two sounds running, all from hooks that
 * the base level class declares. Grabbing a part of the puppet puts the tip panel away.
 */
#include "puppet/body/PuppetPlayerMode_Part.h"
#include "puppet/campaign/PuppetSumControl.h"
#include "puppet/level/EnterGame_Puppet.h"

namespace calm {

/// A helicopter hovers below the puppet's roof.
class Puppet_Level_1 : public EnterGame_Puppet {
 public:
  Ref<Object> helicopter, helicopter_feiJiJiang;
  std::array<Ref<AudioPlayer>, 2> heLiCopterAudioSources;

 private:
  void InitLevel() override {
    keepTurning(helicopter_feiJiJiang, kUp, 0.25f);
    // Local heights, each with the seconds taken to reach it. One round lasts 6.5 s and ends at
    // -5.2, close to the first height of -5.3, so the loop repeats without a visible jump.
    constexpr std::pair<float, float> kHover[] = {{-5.3f, 1.2f}, {-5.2f, 1}, {-5, 1.1f},
                                                  {-5.2f, 1.3f}, {-5.4f, 1}, {-5.2f, 0.9f}};
    const Tween hover = tweens.sequence().loops(kForever).in(allTweens);
    for (const auto& [height, seconds] : kHover) hover.append(tweens.moveLocal(helicopter, Axis::Y, height, seconds));
  }

  void InitLevelSound() override {
    startSound(heLiCopterAudioSources[0]);
    startSound(heLiCopterAudioSources[1], 1.5f);
  }

  void onGrabbed(Ref<Body> body) override {
    if (body->get<PuppetPlayerMode_Part>()) puppetSumControl->tipPanel->setActive(false);
  }
};

CALM_COMPONENT(Puppet_Level_1) {
  BASE(EnterGame_Puppet);
  FIELDS(helicopter, helicopter_feiJiJiang, heLiCopterAudioSources);
}

}  // namespace calm
