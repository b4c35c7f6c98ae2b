#include "puppet/body/PuppetPlayerMode_Part.h"
#include "puppet/body/PuppetPlayerMode_Sum.h"
#include "puppet/level/EnterGame_Puppet.h"
#include "shell/MyTool.h"

namespace calm {

/// A flying saucer over a farm at night sucks the puppet up in its beam. Out of the beam it falls.
class Puppet_Level_9 : public EnterGame_Puppet {
 public:
  Ref<Body> level_9_left_tui_rb, level_9_right_tui_rb;
  Ref<Object> level_9_bodyCenter, level_9_ufo_xi_point;
  bool level_9_inFuLiArea = true;
  float level_9_xiLeArea_x_min = 0, level_9_xiLeArea_x_max = 0, level_9_xiLeArea_y_min = 0, level_9_xiLeArea_y_max = 0;
  /// The beam's half-width as a line in the height: slope and intercept.
  std::array<float, 2> level_9_xiLiArea_resFun{};
  Ref<AudioPlayer> level_9_bgAudio;

 private:
  static constexpr float kLegNewtons = 800, kHeadNewtons = 300, kBeamDrag = 1.2f, kAirDrag = 0.3f;
  static constexpr float kBeamGravity = 1, kFallingGravity = 2.4f;

  void InitLevel() override {
    level_9_xiLeArea_x_min = -8.5f;
    level_9_xiLeArea_x_max = 8.5f;
    level_9_xiLeArea_y_min = -30;
    level_9_xiLeArea_y_max = 16;
    level_9_xiLiArea_resFun = MyTool::GetFun_kxb(-20, 9, -1.5f, 5);
  }

  void InitLevelSound() override { startSound(level_9_bgAudio); }

  void checkLevel() override { Level_9_CheckIsInFuliArea(); }

  void Level_9_CheckIsInFuliArea() {
    const Vec3 center = level_9_bodyCenter->position();
    const auto [slope, intercept] = level_9_xiLiArea_resFun;
    const float halfWidth = center.y * slope + intercept;
    level_9_xiLeArea_x_min = -halfWidth;
    level_9_xiLeArea_x_max = halfWidth;
    level_9_inFuLiArea = center.x >= -halfWidth && center.x <= halfWidth && center.y >= level_9_xiLeArea_y_min &&
                         center.y <= level_9_xiLeArea_y_max;
    // In the beam the puppet is not held upright, it feels only its own weight, so that the beam lifts it, and the
    // beam's air calms its swaying.
    const Ref<PuppetPlayerMode_Sum> puppet = puppetPlayerMode_Sums.at(0);
    puppet->needAutoStand = !level_9_inFuLiArea;
    puppet->looseGravityScale = level_9_inFuLiArea ? kBeamGravity : kFallingGravity;
    if (puppet->isDraging) return;
    for (const Ref<Body>& bone : puppet->allRbs) bone->drag = level_9_inFuLiArea ? kBeamDrag : kAirDrag;
  }

  void applyLevelForces() override { Set_Level_9_Rb_Start_Force(); }

  void Set_Level_9_Rb_Start_Force() {
    if (!level_9_inFuLiArea || puppetPlayerMode_Sums.at(0)->hasBreak) return;
    const Vec3 up = glm::normalize(level_9_ufo_xi_point->position() - level_9_bodyCenter->position());
    level_9_left_tui_rb->addForce(kLegNewtons * up);
    level_9_right_tui_rb->addForce(kLegNewtons * up);
    headRbs.at(0)->addForce(kHeadNewtons * up);
  }
};

CALM_COMPONENT(Puppet_Level_9) {
  BASE(EnterGame_Puppet);
  FIELDS(level_9_left_tui_rb, level_9_right_tui_rb, level_9_bodyCenter, level_9_ufo_xi_point, level_9_inFuLiArea,
         level_9_xiLeArea_x_min, level_9_xiLeArea_x_max, level_9_xiLeArea_y_min, level_9_xiLeArea_y_max,
         level_9_xiLiArea_resFun, level_9_bgAudio);
}

/// The beam's reach, as a trigger. It notes the bone of whatever enters or leaves it and leaves the pulling to the
/// level, which measures the beam's cone itself.
class Puppet_Level_9_xiLiArea : public Component, public TriggerHandler {
 private:
  void onTriggerEnter(Ref<Collider> other) override { boneOf(other); }
  void onTriggerExit(Ref<Collider> other) override { boneOf(other); }
  static Ref<PuppetPlayerMode_Part> boneOf(Ref<Collider> other) {
    return other->object()->get<PuppetPlayerMode_Part>();
  }
};

CALM_COMPONENT(Puppet_Level_9_xiLiArea) {}

}  // namespace calm
