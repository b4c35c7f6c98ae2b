#include "engine/input/Input.h"
#include "puppet/body/PuppetPlayerMode_Sum.h"
#include "puppet/level/EnterGame_Puppet.h"
#include "shell/MyGameManager.h"

namespace calm {

/// A fairground's stretching machine: the puppet hangs in a frame by four chains, at its wrists and ankles, whose ends
/// a great wheel winds out. Sideways strokes turn the wheel, right to wind and left to let back; wound all the way,
/// the chains tear the puppet apart.
class Puppet_Level_36 : public EnterGame_Puppet {
 public:
  Ref<AudioPlayer> level_36_laTieLian;
  bool level_36_canPlayLaTieLian = true;
  Ref<Object> level_36_hand, level_36_tipUI, level_36_lunPan;
  /// The holds of the chains on the puppet.
  std::vector<Ref<HingeJoint>> levle_36_bodyHingeJoints;
  bool level_36_isTurnRight = false;
  /// The chains' ends that the wheel winds: 1 and 2 at the ankles, 3 and 4 at the wrists.
  Ref<Object> level_36_lianZi_node_1, level_36_lianZi_node_2, level_36_lianZi_node_3, level_36_lianZi_node_4;
  std::vector<Ref<Body>> level_36_all_needUnFreeLianZis;
  Vec2 level_36_lastMousePos;
  float level_36_addZhuanPanVal_last = 0, level_36_addZhuanPanVal = 0, level_36_addZhuanPanVal_min = 0;
  float level_36_addZhuanPanVal_max = 450;

  /// Where the ends of the ankles' chains and of the wrists' chains are, at a share of the way wound.
  static float AnkleEnd(float wound) { return -0.548f + wound * (6 + 0.548f); }
  static float WristEnd(float wound) { return 5.397f + wound * (13 - 5.397f); }

 private:
  static constexpr float kStrokeSpeed = 300, kSoundGap = 1, kScatter = 200;
  static constexpr float kHandSlide = 150, kHandSeconds = 1;

  void InitLevel() override {
    tweens.moveLocal(level_36_hand, Axis::X, kHandSlide, kHandSeconds)
        .ease(Ease::Linear)
        .loops(kForever, Loop::Restart)
        .in(allTweens);
  }

  void checkLevel() override {
    if (level_36_tipUI && level_36_tipUI->activeSelf() && Input::held()) level_36_tipUI->setActive(false);
    Level_36_ChcekOpera();
  }

  void Level_36_ChcekOpera() {
    if (puppetPlayerMode_Sums.at(0)->hasBreak) return;
    if (Input::pressed()) level_36_lastMousePos = Input::pointer();
    if (!Input::held()) return;
    const float x = Input::pointer().x;
    float turn = 0;
    if (x > level_36_lastMousePos.x) {
      turn = kStrokeSpeed;
      level_36_isTurnRight = true;
    } else if (x < level_36_lastMousePos.x) {
      turn = -kStrokeSpeed;
      level_36_isTurnRight = false;
    }
    level_36_lastMousePos = Input::pointer();
    if (turn == 0) return;
    const float value = std::clamp(level_36_addZhuanPanVal + turn * Time::delta(), level_36_addZhuanPanVal_min,
                                   level_36_addZhuanPanVal_max);
    level_36_addZhuanPanVal = value;
    if (value != level_36_addZhuanPanVal_last && level_36_canPlayLaTieLian && MyGameManager::IsOpenSound()) {
      level_36_laTieLian->play();
      level_36_canPlayLaTieLian = false;
      after(kSoundGap, [this] { level_36_canPlayLaTieLian = true; });
    }
    Vec3 angles = level_36_lunPan->localEuler();
    angles.z += value - level_36_addZhuanPanVal_last;
    level_36_lunPan->setLocalEuler(angles);
    level_36_addZhuanPanVal_last = value;
    const float wound = std::clamp(value / level_36_addZhuanPanVal_max, 0.f, 1.f);
    for (const Ref<Object>& end : {level_36_lianZi_node_1, level_36_lianZi_node_2}) setY(end, AnkleEnd(wound));
    for (const Ref<Object>& end : {level_36_lianZi_node_3, level_36_lianZi_node_4}) setY(end, WristEnd(wound));
    if (wound >= 1) tear();
  }

  static void setY(Ref<Object> end, float y) {
    Vec3 at = end->localPosition();
    at.y = y;
    end->setLocalPosition(at);
  }

  void tear() {
    for (const Ref<HingeJoint>& hold : levle_36_bodyHingeJoints) {
      if (hold) hold->breakForce = 0;
    }
    for (const Ref<Body>& link : level_36_all_needUnFreeLianZis) link->unfreeze();
    const Ref<PuppetPlayerMode_Sum> puppet = puppetPlayerMode_Sums.at(0);
    puppet->UnFreeAllRigibody();
    for (const Ref<Body>& body : puppet->allRbs) body->useGravity = true;
    PlayerDie_Common(kScatter, 1, 1, false, 0, 0);
    puppet->hasBreak = true;
  }
};

CALM_COMPONENT(Puppet_Level_36) {
  BASE(EnterGame_Puppet);
  FIELDS(level_36_laTieLian, level_36_canPlayLaTieLian, level_36_hand, level_36_tipUI, level_36_lunPan,
         levle_36_bodyHingeJoints, level_36_isTurnRight, level_36_lianZi_node_1, level_36_lianZi_node_2,
         level_36_lianZi_node_3, level_36_lianZi_node_4, level_36_all_needUnFreeLianZis, level_36_lastMousePos,
         level_36_addZhuanPanVal_last, level_36_addZhuanPanVal, level_36_addZhuanPanVal_min,
         level_36_addZhuanPanVal_max);
}

}  // namespace calm
