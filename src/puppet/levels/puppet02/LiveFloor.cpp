/*
 * Answers a break with an electric burst: the puppet's bodies are thrown outwards, its joints lose
 * their strength and blasts go off around the touched point. The break scene hook starts all this
 * and returns how strongly to shake.
 */
#include "engine/math/Random.h"
#include "engine/scene/Scene.h"
#include "puppet/body/PuppetPlayerMode_Part.h"
#include "puppet/body/PuppetPlayerMode_Sum.h"
#include "puppet/level/EnterGame_Puppet.h"
#include "shell/MyAudios.h"

namespace calm {

/// The floor around the puppet's stand is live.
class Puppet_Level_2 : public EnterGame_Puppet {
 public:
  Ref<Object> Electricity_explone;
  Asset<Clip> eleExplsionAudioClip;
  Ref<AudioPlayer> electAudio;

 private:
  static constexpr float kBurstNewtons = 5000, kBlastReach = 6, kSecondsBetweenVolleys = 0.5f;
  static constexpr int kBlastsPerVolley = 4;

  void InitLevelSound() override { startSound(electAudio); }

  BreakScene playBreakScene(PuppetPlayerMode_Part& bone, Ref<Object>) override {
    HandTouchElectricity(*bone.puppetPlayerMode_Sum, bone.object()->position());
    return {.shakeLevel = 3};
  }

  void HandTouchElectricity(PuppetPlayerMode_Sum& puppet, Vec3 touched) {
    for (const Ref<Body>& body : puppet.allRbs) {
      const Vec3 outwards = body->object()->position() - puppet.centerPoint->position();
      // A body exactly at the centre has no direction, and normalizing a zero vector would give
      // NaN as its force.
      if (outwards != Vec3(0)) body->addForce(kBurstNewtons * glm::normalize(outwards));
      if (const Ref<SwingTwistJoint> joint = body->get<SwingTwistJoint>()) joint->breakForce = 0;
    }
    blast(touched);
    // The blast at the touched point counts towards the first volley, so three more make four;
    // half a second later four others follow, eight in all.
    volley(touched, kBlastsPerVolley - 1);
    after(kSecondsBetweenVolleys, [this, touched] { volley(touched, kBlastsPerVolley); });
  }

  void volley(Vec3 around, int blasts) {
    // Offsets reach up to 6 units either way in x and y, while the depth stays that of the touched
    // point.
    for (int i = 0; i < blasts; ++i) blast(around + kBlastReach * Vec3{rng().range(-1, 1), rng().range(-1, 1), 0});
    MyAudios::Instance()->PlaySound(eleExplsionAudioClip, false, 0.5f);
  }

  void blast(Vec3 point) {
    instantiate(Electricity_explone, {.parent = gameScene, .position = point})->setActive(true);
  }
};

CALM_COMPONENT(Puppet_Level_2) {
  BASE(EnterGame_Puppet);
  FIELDS(Electricity_explone, eleExplsionAudioClip, electAudio);
}

}  // namespace calm
