#include "engine/audio/Audio.h"
#include "engine/input/Pointer.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Scene.h"
#include "gameplay/MiniGame.h"
#include "platform/PlatUtils.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace {

constexpr float kSnowfallSeconds = 5;
constexpr int kFlakePushLow = 40, kFlakePushHigh = 59;
constexpr float kFlakeLifeLow = 10, kFlakeLifeHigh = 15;
/// Flakes turn slowly as they fall, each its own way.
constexpr float kFlakeSpin = 40;

constexpr ProgressStep kDragProgress{.step = 0.1f};
constexpr float kFallingGravity = 50;
constexpr const char* kTreeTag = "shengDan_tree";
/// A hung ornament swings on its hook and settles upright.
constexpr float kSwingDegrees = 12, kSwingSeconds = 0.9f;

}  // namespace

/// A fir in falling snow. The snow is made here; the ornaments move themselves.
class enterGame_shengDan : public MiniGame {
 public:
  std::vector<Ref<Object>> templates;
  Ref<Object> xueHuaPar, xueHuaMaxLocalYPoint, xueHuaMinLocalYPoint, xueHuaMaxLocalXPoint, xueHuaMinLocalXPoint;
  float timer = kSnowfallSeconds;

 private:
  void onStart() override {
    if (PlatUtils::isWebPlayer() && !MyGameManager::IsOpenSound()) {
      if (const Ref<Object> music = object()->find("Audio Source")) music->get<AudioPlayer>()->stop();
    }
  }

  void onUpdate() override {
    timer += Time::delta();
    if (timer < kSnowfallSeconds) return;
    timer = 0;
    snowBurst();
    snowBurst();
  }

  void snowBurst() {
    for (const Ref<Object>& original : templates) {
      const Vec3 at{
          MyTool::GetRandomFloatNum(xueHuaMinLocalXPoint->localPosition().x, xueHuaMaxLocalXPoint->localPosition().x),
          MyTool::GetRandomFloatNum(xueHuaMinLocalYPoint->localPosition().y, xueHuaMaxLocalYPoint->localPosition().y),
          0};
      const Ref<Object> flake = instantiate(original, {.parent = xueHuaPar});
      flake->setLocalPosition(at);
      flake->setActive(true);
      const Ref<Body2D> body = flake->get<Body2D>();
      const float side = MyTool::GetRandomFloatNum(-1, 1);
      if (side != 0)
        body->addImpulse(Vec2(side > 0 ? 1 : -1, 0) * float(MyTool::GetRandomIntNum(kFlakePushLow, kFlakePushHigh)));
      body->setAngularVelocity(rng().range(-kFlakeSpin, kFlakeSpin));
      after(MyTool::GetRandomFloatNum(kFlakeLifeLow, kFlakeLifeHigh), [flake] { flake->destroy(); });
    }
  }
};

CALM_COMPONENT(enterGame_shengDan) {
  FIELDS(templates, xueHuaPar, xueHuaMaxLocalYPoint, xueHuaMinLocalYPoint, xueHuaMaxLocalXPoint, xueHuaMinLocalXPoint,
         timer);
}

/// An ornament: dragged by a finger, it hangs where it is let go on the tree's branches, and falls anywhere else.
class shengDan_Drag : public Component, public PressHandler, public DragHandler, public TriggerHandler2D {
 public:
  Ref<Object> dragRectTransform;
  Vec2 pointerOffset;
  Ref<Body2D> rigidbody2D;
  Ref<BoxCollider2D> boxCollider2D;
  Asset<Clip> dragUpClip;
  bool isOnTree = false;
  Ref<Object> maxPosX_obj, minPosX_obj, maxPosY_obj, minPosY_obj;

 private:
  void onWake() override { dragRectTransform = object(); }

  void onPointerDown(const PointerEvent& event) override {
    tweens.cancel(object());
    pointerOffset = event.position - Vec2(dragRectTransform->position());
    dragRectTransform->setLocalEuler({});
    rigidbody2D->gravityScale = 0;
    rigidbody2D->freezeRotation.z = true;
    rigidbody2D->stop();
    // A hung ornament's box was off, so it touches nothing yet: its contacts begin afresh.
    if (!boxCollider2D->enabled()) branchesTouched_ = 0;
    boxCollider2D->setEnabled(true);
  }

  void onDrag(const PointerEvent& event) override {
    Progress::report(kDragProgress);
    const Vec2 to = event.position - pointerOffset;
    if ((maxPosX_obj && to.x >= maxPosX_obj->position().x) || (minPosX_obj && to.x <= minPosX_obj->position().x) ||
        (maxPosY_obj && to.y >= maxPosY_obj->position().y) || (minPosY_obj && to.y <= minPosY_obj->position().y)) {
      return;
    }
    dragRectTransform->setPosition({to, 0});
  }

  void onPointerUp(const PointerEvent&) override {
    rigidbody2D->stop();
    if (isOnTree) {
      MyAudios::Instance()->PlaySound(dragUpClip);
      boxCollider2D->setEnabled(false);
      rigidbody2D->gravityScale = 0;
      swing();
    } else {
      rigidbody2D->freezeRotation.z = false;
      rigidbody2D->gravityScale = kFallingGravity;
      boxCollider2D->setEnabled(true);
    }
  }

  // The tree holds ornaments on many branches, so an ornament may touch two at once: leaving one of them, it is
  // still on the tree.
  // The branches are a trigger as large as the tree is drawn: an ornament passes in front of them, as the picture
  // shows it, and one that falls is not caught by them.
  void onTriggerEnter(Ref<Collider2D> other) override {
    if (other && other->object()->tag == kTreeTag) isOnTree = ++branchesTouched_ > 0;
  }
  void onTriggerExit(Ref<Collider2D> other) override {
    if (other && other->object()->tag == kTreeTag) isOnTree = --branchesTouched_ > 0;
  }

  /// From a little aside, with an overshoot, back to upright.
  void swing() {
    dragRectTransform->setLocalEuler({0, 0, rng().range(0.f, 1.f) < 0.5f ? -kSwingDegrees : kSwingDegrees});
    tweens.rotateLocal(dragRectTransform, Vec3(), kSwingSeconds).ease(Ease::OutElastic);
  }

  int branchesTouched_ = 0;
};

CALM_COMPONENT(shengDan_Drag) {
  FIELDS(dragRectTransform, pointerOffset, rigidbody2D, boxCollider2D, dragUpClip, isOnTree, maxPosX_obj, minPosX_obj,
         maxPosY_obj, minPosY_obj);
}

}  // namespace calm
