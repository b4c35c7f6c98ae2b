#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "puppet/body/PuppetPlayerMode_Part.h"
#include "puppet/level/EnterGame_Puppet.h"
#include "shell/MyAudios.h"

namespace calm {

/// A greenhouse, where a flower that eats wooden things waits in a box. A stroke to the right across the box lifts its
/// lid; the flower springs out, and swallows the puppet when the puppet is brought to its mouth.
class Puppet_Level_38 : public EnterGame_Puppet {
 public:
  /// The hint, a hand stroking to the right over the box, and the panel that holds it with its advice.
  Ref<Object> level_38_hand, level_38_tipUI;
  bool level_38_canCheckHand = true;
  /// The lid's hinge, and the turn that opens it.
  Ref<Object> level_38_box_gaiZiPar;
  Vec3 level_38_openLid{0, 0, -115};
  bool level_38_canCheckPlayerDie = false;
  /// Has "zuan" (it springs out), "sway" and "eat".
  Ref<Animator> level_38_hua_animator;
  Asset<Clip> level_38_hua_gongJi_clip, level_38_open_clip;
  /// Petals that fly as it bites.
  Ref<Object> level_38_petals;

  void OpenBox() {
    level_38_canCheckHand = false;
    level_38_hand->setActive(false);
    if (level_38_tipUI) level_38_tipUI->setActive(false);
    MyAudios::Instance()->PlaySound(level_38_open_clip);
    tweens.rotateLocal(level_38_box_gaiZiPar, level_38_openLid, kLidSeconds).in(allTweens);
    after(kFlowerAfter, [this] {
      level_38_hua_animator->play("zuan");
      after(level_38_hua_animator->length("zuan"), [this] { level_38_hua_animator->crossFade("sway", kSwayBlend); });
      after(kDangerousAfter, [this] { level_38_canCheckPlayerDie = true; });
    });
  }

  /// The flower bites, and the puppet comes apart a moment later.
  void Hand_Level_38_TouchDie() {
    canDrag = false;
    level_38_hua_animator->play("eat");
    MyAudios::Instance()->PlaySound(level_38_hua_gongJi_clip);
    after(kBiteSeconds, [this] {
      flash(level_38_petals, level_38_petals->position(), kPetalSeconds);
      PlayerDie_Common(200, 1, 1, false, 0, 0);
    });
  }

 private:
  static constexpr float kHandStroke = 300, kHandSeconds = 1, kLidSeconds = 0.7f, kFlowerAfter = 0.1f,
                         kDangerousAfter = 1, kSwayBlend = 0.3f, kBiteSeconds = 0.4f, kPetalSeconds = 2;

  void InitLevel() override {
    tweens.moveLocal(level_38_hand, Axis::X, level_38_hand->localPosition().x + kHandStroke, kHandSeconds)
        .loops(kForever)
        .in(allTweens);
  }

  void onToolTrigger(PuppetPlayerMode_Part& bone, Ref<Object> tool) override {
    if (bone.hasBreak || tool->name != "touchDie_triger" || !level_38_canCheckPlayerDie) return;
    level_38_canCheckPlayerDie = false;
    Hand_Level_38_TouchDie();
  }
};

CALM_COMPONENT(Puppet_Level_38) {
  BASE(EnterGame_Puppet);
  FIELDS(level_38_hand, level_38_tipUI, level_38_canCheckHand, level_38_box_gaiZiPar, level_38_openLid,
         level_38_canCheckPlayerDie, level_38_hua_animator, level_38_hua_gongJi_clip, level_38_open_clip,
         level_38_petals);
}

/// The front of the box, where a stroke begins that opens it: a rectangle about its object, facing the camera.
class Puppet_Level_38_SliceArea : public Component {
 public:
  bool isClickDownInArea = false;
  /// Pixels.
  Vec3 ClickDownPos{};
  Ref<EnterGame_Puppet> enterGame_Puppet;
  /// Units, on either side of the object's middle.
  Vec2 halfSize{4, 3};

  void OpenBox() { level().OpenBox(); }

 protected:
  /// Pixels to the right that open the box.
  static constexpr float kStroke = 100;

  void onUpdate() override {
    if (Input::pressed() && contains(Input::pointer())) {
      isClickDownInArea = true;
      ClickDownPos = Vec3(Input::pointer(), 0);
    }
    if (Input::released() && level().level_38_canCheckHand) {
      if (isClickDownInArea && Input::pointer().x - ClickDownPos.x >= kStroke) OpenBox();
      isClickDownInArea = false;
    }
  }

 private:
  Puppet_Level_38& level() const {
    return static_cast<Puppet_Level_38&>(enterGame_Puppet ? *enterGame_Puppet : *EnterGame_Puppet::Instence);
  }

  bool contains(Vec2 pointer) const {
    const Vec3 middle = object()->position();
    const auto hit = Camera::main()->screenRay(pointer).hitPlane(middle, -kForward);
    if (!hit) return false;
    return std::abs(hit->x - middle.x) <= halfSize.x && std::abs(hit->y - middle.y) <= halfSize.y;
  }
};

CALM_COMPONENT(Puppet_Level_38_SliceArea) { FIELDS(isClickDownInArea, ClickDownPos, enterGame_Puppet, halfSize); }

}  // namespace calm
