#include "puppet/body/PuppetPlayerMode_Sum.h"
#include "puppet/level/EnterGame_Puppet.h"
#include "shell/MyAudios.h"

namespace calm {

/// The puppet stands on a tower with a parachute on its back, high over a town. Under the parachute it floats down
/// and lands softly; a hard enough fling tears the parachute off, and then it falls.
class Puppet_Level_8 : public EnterGame_Puppet {
 public:
  Ref<Object> Level_8_jiangLuoSan;
  bool hasTuoLi_JiangLuoSan = false;
  Ref<AudioPlayer> level_8_bgAudio;
  Asset<Clip> level_8_tearClip;

 private:
  static constexpr float kTearingSpeed = 50, kFloatNewtons = 9.81f * 70, kBreakNewtons = 30000;
  /// The share of gravity that the puppet feels under its parachute, and without it.
  static constexpr float kFloatingGravity = 1, kFallingGravity = 2.4f;
  static constexpr float kCanopyMass = 3, kCanopyDrag = 4;

  Ref<PuppetPlayerMode_Sum> puppet() const { return puppetPlayerMode_Sums.at(0); }

  void InitLevel() override { puppet()->looseGravityScale = kFloatingGravity; }
  void InitLevelSound() override { startSound(level_8_bgAudio); }

  float breakThreshold(float /*toolNumber*/) const override { return kBreakNewtons; }

  void checkLevel() override {
    if (hasTuoLi_JiangLuoSan || !puppet()->isDraging) return;
    const auto fast = [](Ref<Body> bone) { return bone->speed() >= kTearingSpeed; };
    if (std::ranges::any_of(puppet()->allRbs, fast)) tearOff();
  }

  void tearOff() {
    hasTuoLi_JiangLuoSan = true;
    MyAudios::Instance()->PlaySound(level_8_tearClip);
    const Vec3 velocity = headRbs.at(0)->velocity();
    Level_8_jiangLuoSan->setParent(gameScene);
    Level_8_jiangLuoSan->add<Body>([&](Body& canopy) {
      canopy.mass = kCanopyMass;
      canopy.drag = kCanopyDrag;
      canopy.setVelocity(0.3f * velocity);
    });
    for (const Ref<Collider>& collider : Level_8_jiangLuoSan->getAll<Collider>()) collider->setEnabled(true);
    puppet()->looseGravityScale = kFallingGravity;
  }

  // Under its parachute a puppet in the air is held up almost as much as it weighs.
  void applyLevelForces() override {
    const Ref<PuppetPlayerMode_Sum> floating = puppet();
    if (floating->hasBreak || floating->isOnGround || floating->isDraging || hasTuoLi_JiangLuoSan) return;
    headRbs.at(0)->addForce(kUp * kFloatNewtons);
  }
};

CALM_COMPONENT(Puppet_Level_8) {
  BASE(EnterGame_Puppet);
  FIELDS(Level_8_jiangLuoSan, hasTuoLi_JiangLuoSan, level_8_bgAudio, level_8_tearClip);
}

/// Keeps the puppet where it was in the picture, at the same depth. While a finger holds the puppet the view stands
/// still, so that the finger's point stays put in the world; afterwards it catches up.
class Puppet_Level_8_CameraFollow : public Component {
 public:
  Ref<Object> BodyNode_Bip001Spine;
  Ref<PuppetPlayerMode_Sum> puppet;
  Vec3 offset;
  float z = 0, lastX = 0, lastY = 0;
  /// The view goes no lower, so that the street stays in the picture.
  float lowestY = -1000;

 private:
  /// How fast the view catches up, in 1/s.
  static constexpr float kCatchUpRate = 8;

  void onStart() override {
    offset = object()->position() - BodyNode_Bip001Spine->position();
    z = object()->position().z;
    lastX = object()->position().x;
    lastY = object()->position().y;
  }

  void onLateUpdate() override {
    if (puppet->isDraging) return;
    const Vec3 spine = smoothPosition(BodyNode_Bip001Spine);
    const float share = 1 - std::exp(-kCatchUpRate * Time::delta());
    lastX = glm::mix(lastX, spine.x + offset.x, share);
    lastY = glm::mix(lastY, std::max(spine.y + offset.y, lowestY), share);
    object()->setPosition({lastX, lastY, z});
  }
};

CALM_COMPONENT(Puppet_Level_8_CameraFollow) { FIELDS(BodyNode_Bip001Spine, puppet, offset, z, lastX, lastY, lowestY); }

}  // namespace calm
