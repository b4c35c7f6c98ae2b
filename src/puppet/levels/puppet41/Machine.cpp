#include "engine/physics3d/Physics.h"
#include "puppet/body/PuppetPlayerMode_Part.h"
#include "puppet/body/PuppetPlayerMode_Sum.h"
#include "puppet/level/EnterGame_Puppet.h"
#include "shell/MyAudios.h"

namespace calm {

/// A bottling machine in a workshop, humming and shuddering. Whatever drops into its hopper is shut in under the lid
/// with a bang, and comes out of the chute as a row of bottles that fly into the crate.
class Puppet_Level_41 : public EnterGame_Puppet {
 public:
  Ref<Object> level_41_tx_explsion;
  Asset<Clip> level_41_audioClip_explsion;
  /// The lid shut on the hopper, and the one that stands open until then.
  Ref<Object> level_41_gaiZi, level_41_openLid;
  /// Where the bottles fly to: above the crate.
  Ref<Object> level_41_point;
  /// The bottles, hidden until the machine has filled them.
  Ref<Object> level_41_pingMode;
  Ref<AudioPlayer> level_41_jiQiAudioSource;
  Ref<Object> level_41_jiQi;
  /// The places that the machine shudders through, from its own.
  std::vector<Vec3> level_41_jiQi_pos;

  /// Sends the bottles out one by one, each towards the crate.
  void Level_41_playerMode() {
    level_41_pingMode->setActive(true);
    const std::vector<Ref<Object>> bottles = level_41_pingMode->children();
    for (std::size_t i = 0; i < bottles.size(); ++i) {
      after(kSecondsBetweenBottles * float(i), [this, bottle = bottles[i]] {
        bottle->setActive(true);
        const Vec3 way = glm::normalize(level_41_point->position() - bottle->position());
        bottle->get<Body>()->addImpulse(way * kBottleImpulse);
      });
    }
  }

 private:
  static constexpr float kSecondsBetweenBottles = 0.1f, kBottleImpulse = 12, kPullImpulse = 600;
  /// The shudder's steps are small; a machine this big needs them eight times larger to show.
  static constexpr float kShudderScale = 8;

  void InitLevel() override {
    const Vec3 at = level_41_jiQi->localPosition();
    const Vec3 steps[] = {{-0.04f, 0, -0.04f}, {0, 0, 0}, {0.05f, 0, 0.05f}, {0.08f, 0, 0.08f}, {0, 0, 0}};
    level_41_jiQi_pos.assign(6, Vec3(0));
    for (std::size_t i = 0; i < std::size(steps); ++i) level_41_jiQi_pos[i] = at + steps[i] * kShudderScale;
    const float seconds[] = {0.3f, 0.3f, 0.3f, 0.3f, 0.4f};
    const Tween shudder = tweens.sequence().loops(kForever).in(allTweens);
    for (std::size_t i = 0; i < std::size(seconds); ++i)
      shudder.append(tweens.moveLocal(level_41_jiQi, level_41_jiQi_pos[i], seconds[i]));
  }

  void InitLevelSound() override { startSound(level_41_jiQiAudioSource); }

  BreakScene playBreakScene(PuppetPlayerMode_Part& bone, Ref<Object> /*tool*/) override {
    canDrag = false;
    level_41_tx_explsion->setActive(true);
    MyAudios::Instance()->PlaySound(level_41_audioClip_explsion);
    level_41_gaiZi->setActive(true);
    if (level_41_openLid) level_41_openLid->setActive(false);
    Level_41_playerMode();
    // Whatever is left of the puppet is drawn in after the bottles, out of sight in the machine.
    PuppetPlayerMode_Sum& puppet = *bone.puppetPlayerMode_Sum;
    puppet.BodyAllSanZhaKai(100, 0.3f, false, 0, 0);
    for (const Ref<Body>& body : puppet.allRbs) {
      body->setVelocity({});
      body->setAngularVelocity({});
      body->addImpulse(glm::normalize(level_41_point->position() - body->object()->position()) * kPullImpulse);
    }
    puppetPlayerMode_Sums.at(0)->object()->setActive(false);
    return {};
  }
};

CALM_COMPONENT(Puppet_Level_41) {
  BASE(EnterGame_Puppet);
  FIELDS(level_41_tx_explsion, level_41_audioClip_explsion, level_41_gaiZi, level_41_openLid, level_41_point,
         level_41_pingMode, level_41_jiQiAudioSource, level_41_jiQi, level_41_jiQi_pos);
}

}  // namespace calm
