/*
 * Leads a probe after the finger and ends the round when the probe has met enough check colliders.
 * CaChu2_IPoint turns pointer events into world positions for the probe, CaWu2_CheckCaCu hides and
 * counts what it enters, and the last hit calls EndGame, which schedules the next StartGame. Both
 * helpers work on the game's own fields, so onStart must set minX and addX before a pointer event
 * is mapped.
 */
#include "minigames/caWu/enterGame_caWu_2.h"

#include "engine/host/Options.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/scene/Scene.h"

namespace calm {
namespace {

// The grid needs at least this many drawCollider_ objects: with 47 the count would stop short and
// the round would never end.
constexpr int kCheckColliders = 48;
constexpr float kAdmiringSeconds = 4;
// What the camera sees, in world units.
constexpr float kHalfWidthAt16To9 = 6.8f, kHalfWidthAt20To9 = 5.44f, kHalfHeight = 12.1f;
const Vec3 kProbeRest{0, -8, 0};

}  // namespace

CALM_COMPONENT(enterGame_caWu_2) {
  FIELDS(gameObjTemplate, curGameObj, index, canUpdate, checkCaCuObj, touchColliders, leftSide, rightSide, minX, addX,
         isEnd, colliderObjsPar);
}

void enterGame_caWu_2::onStart() {
  MyTool::Init_2dWorld_LeftRightSides(leftSide, rightSide, -kHalfWidthAt16To9, -kHalfWidthAt20To9, kHalfWidthAt16To9,
                                      kHalfWidthAt20To9);
  minX = leftSide->position().x;
  addX = rightSide->position().x - minX;
  StartGame();
}

void enterGame_caWu_2::StartGame() {
  if (curGameObj) curGameObj->destroy();
  curGameObj = instantiate(gameObjTemplate, {.parent = object()});
  curGameObj->setLocalPosition({});
  curGameObj->setActive(true);
  touchColliders = 0;
  isEnd = false;
  index = index >= 2 ? 1 : index + 1;
  // Takes the probe away from where the last stroke ended, so that a collider shown again there is
  // not counted before the finger moves.
  checkCaCuObj->setPosition(kProbeRest);
  MyTool::ShowObjAllChildObj(colliderObjsPar);
}

void enterGame_caWu_2::EndGame() {
  curGameObj->find("tu_hu")->setActive(false);
  curGameObj->find("Shine")->setActive(true);
  endRound([this] { StartGame(); }, kAdmiringSeconds);
}

/// The area over the whole screen that leads the probe.
class CaChu2_IPoint : public Component, public PressHandler, public DragHandler, public HoverHandler {
 public:
  /// The finger is inside the area.
  bool canCheck = true;
  Ref<Object> checkCaChuObj;
  Ref<enterGame_caWu_2> enterGame_CaWu_22;

  void SetPos(const PointerEvent& event) {
    if (!canCheck) return;
    const Vec2 share = event.position / Screen::size();
    // With edges at -6.8 and 6.8, a finger a quarter across and three quarters up gives x = -6.8 +
    // 0.25 * 13.6 = -3.4 and y = 0.5 * 12.1 = 6.05.
    checkCaChuObj->setPosition(
        {enterGame_CaWu_22->minX + share.x * enterGame_CaWu_22->addX, (2 * share.y - 1) * kHalfHeight, 0});
    checkCaChuObj->setActive(true);
  }

 private:
  void onPointerDown(const PointerEvent& event) override { SetPos(event); }
  void onDrag(const PointerEvent& event) override { SetPos(event); }
  void onPointerEnter(const PointerEvent& event) override {
    if (!Input::held()) return;
    canCheck = true;
    SetPos(event);
  }
  void onPointerExit(const PointerEvent&) override {
    // Drags that go on outside the area then move nothing until the held finger comes back in.
    if (Input::held()) canCheck = false;
  }
};

CALM_COMPONENT(CaChu2_IPoint) { FIELDS(canCheck, checkCaChuObj, enterGame_CaWu_22); }

/// The probe: counts each check collider once.
class CaWu2_CheckCaCu : public Component, public TriggerHandler2D {
 public:
  Ref<enterGame_caWu_2> enterGame_CaWu_22;

 private:
  void onTriggerEnter(Ref<Collider2D> other) override {
    enterGame_caWu_2& game = *enterGame_CaWu_22;
    if (game.isEnd || other->object()->name.find("drawCollider_") == std::string::npos) return;
    other->object()->setActive(false);
    if (++game.touchColliders < kCheckColliders) return;
    // Set before EndGame, so that colliders met while the finished picture is on show are ignored
    // until StartGame clears it.
    game.isEnd = true;
    game.EndGame();
  }
};

CALM_COMPONENT(CaWu2_CheckCaCu) { FIELDS(enterGame_CaWu_22); }

}  // namespace calm
