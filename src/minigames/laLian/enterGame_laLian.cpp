#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/ui/Canvas.h"
#include "gameplay/MiniGame.h"
#include "shell/MyAudios.h"
#include "shell/MyTool.h"

namespace calm {

/// What the hand holds.
enum class MouseImgStage { shao, gun, hui, gaiZi, empty };
CALM_ENUM(MouseImgStage, shao, gun, hui, gaiZi, empty);

namespace {

constexpr ProgressStep kLightingProgress{.step = 5};
/// In the units of the scene's world per second: a brisk stroke across a strip, not a slow rub.
constexpr float kStrikeSpeed = 90;
constexpr float kStrikeCheckSeconds = 1, kMatchBurnsSeconds = 5, kAshSeconds = 1;

constexpr const char *kStrip1 = "heZi_CaChu_1", *kStrip2 = "heZi_CaChu_2", *kFlameArea = "fireAera",
                     *kCapArea = "gaiZiAera", *kWick1 = "deng_dianRan_1", *kWick2 = "deng_dianRan_2";
constexpr const char *kGroundCap = "di_GaiZi", *kLampCap = "jiuJingDeng_GaiZi", *kGroundMatch = "di_Gun";

}  // namespace

class jiuJingDeng_uiFollowMouse;

/// The lamp, its cap, the match and the matchbox: the links between them.
class enterGame_jiuJingDeng : public MiniGame {
 public:
  Ref<Object> curMouse, curMouseWuPins, jiuJingDeng_GaiZi, diShang_GaiZi, diShang_Gun, fireAni, deng_dianRan_1,
      deng_dianRan_2;
  std::vector<Ref<Object>> huis;
  Ref<jiuJingDeng_uiFollowMouse> jiuJingDeng_UiFollowMouse_1;

  /// Shows only the look of that name in the hand.
  void showLook(const char* name) {
    for (const Ref<Object>& look : curMouseWuPins->children()) look->setActive(look->name == name);
  }

 private:
  void onDestroy() override { allTweens.killAll(); }
};

CALM_COMPONENT(enterGame_jiuJingDeng) {
  FIELDS(curMouse, curMouseWuPins, jiuJingDeng_GaiZi, diShang_GaiZi, diShang_Gun, fireAni, deng_dianRan_1,
         deng_dianRan_2, huis, jiuJingDeng_UiFollowMouse_1);
}

/// The thing in the hand: it follows the finger, and its trigger meets the box's strips, the flame, the wick and
/// the cap's place on the lamp.
class jiuJingDeng_uiFollowMouse : public Component, public TriggerHandler2D {
 public:
  Ref<Object> canvasRectTransform;
  Vec2 pos;
  MouseImgStage mouseImgStage = MouseImgStage::empty;
  bool gaiZiIsInJiuJingDengAear = false;
  Ref<enterGame_jiuJingDeng> enterGame_jiuJingDeng_1;
  bool isCheckingCaCu = false, isEndingCaCu = false;
  TweenList allTweens{this};
  Ref<Object> jiuJingDengAudio, huoCaiAudio;
  Asset<Clip> huaHuoCaiClip;

  void FollowMouseMove() {
    if (const std::optional<Vec2> point = localPointAt(canvasRectTransform, Input::pointer())) {
      pos = *point;
      object()->setLocalPosition({pos, 0});
    }
  }

  void OnMyMouseUp() {
    enterGame_jiuJingDeng& game = *enterGame_jiuJingDeng_1;
    switch (mouseImgStage) {
      case MouseImgStage::gun:
        game.diShang_Gun->setActive(true);
        putDown();
        ClearTweens();
        break;
      case MouseImgStage::gaiZi:
        if (gaiZiIsInJiuJingDengAear) {
          game.jiuJingDeng_GaiZi->setActive(true);
          game.fireAni->setActive(false);
          jiuJingDengAudio->setActive(false);
          putDown();
          setWickOpen(false);
        } else {
          game.diShang_GaiZi->setActive(true);
          setWickOpen(true);
          putDown();
        }
        break;
      default:
        // A burning match, or its ash, stays where the finger left it.
        break;
    }
  }

  void DianRanHuoCai() {
    MyAudios::Instance()->PlaySound(huaHuoCaiClip);
    isEndingCaCu = true;
    mouseImgStage = MouseImgStage::shao;
    huoCaiAudio->setActive(true);
    Progress::report(kLightingProgress);
    enterGame_jiuJingDeng_1->showLook("shao");
    MyTool::DelayToDo([this] { ChangeToHuiStage(); }, kMatchBurnsSeconds, &allTweens);
  }

  void ChangeToHuiStage() {
    if (mouseImgStage != MouseImgStage::shao) return;
    huoCaiAudio->setActive(false);
    mouseImgStage = MouseImgStage::hui;
    enterGame_jiuJingDeng_1->showLook("hui");
    MyTool::DelayToDo([this] { leaveAsh(); }, kAshSeconds, &allTweens);
  }

  void ClearTweens() { allTweens.killAll(); }

  /// Called by a pick-up spot.
  void take(MouseImgStage stage, const char* look) {
    mouseImgStage = stage;
    enterGame_jiuJingDeng_1->showLook(look);
    if (stage == MouseImgStage::gun) isEndingCaCu = false;
    FollowMouseMove();
    object()->setActive(true);
  }

 private:
  void onUpdate() override {
    if (Progress::interrupted()) return;
    if (Input::held()) FollowMouseMove();
    if (Input::released()) OnMyMouseUp();
  }

  // Home also ends the match's and the ash's timers, which would otherwise act on a scene that is gone.
  void onDestroy() override { ClearTweens(); }

  void onTriggerEnter(Ref<Collider2D> other) override {
    const std::string& area = other->object()->name;
    enterGame_jiuJingDeng& game = *enterGame_jiuJingDeng_1;
    if (mouseImgStage == MouseImgStage::gun && (area == kStrip1 || area == kStrip2)) {
      if (isEndingCaCu) return;
      if (!isCheckingCaCu) startStrikeCheck();
    }
    if (mouseImgStage == MouseImgStage::gun && area == kFlameArea && game.fireAni->activeSelf()) DianRanHuoCai();
    if (mouseImgStage == MouseImgStage::gaiZi && area == kCapArea) gaiZiIsInJiuJingDengAear = true;
    if (mouseImgStage == MouseImgStage::shao && (area == kWick1 || area == kWick2) && !game.fireAni->activeSelf()) {
      ChangeToHuiStage();
      game.fireAni->setActive(true);
      jiuJingDengAudio->setActive(true);
      Progress::report(kLightingProgress);
    }
  }

  void onTriggerExit(Ref<Collider2D> other) override {
    const std::string& area = other->object()->name;
    if (mouseImgStage == MouseImgStage::gun && area == kStrip1) {
      isCheckingCaCu = false;
      ClearTweens();
    }
    if (mouseImgStage == MouseImgStage::gaiZi && area == kCapArea) gaiZiIsInJiuJingDengAear = false;
  }

  /// For a second after the match meets a strip, it lights once it has gone fast enough from where it met it.
  void startStrikeCheck() {
    isCheckingCaCu = true;
    const Vec2 start = Vec2(object()->position());
    auto elapsed = std::make_shared<float>(0);
    MyTool::TweenUpdate(
        [this, start, elapsed] {
          if (!isCheckingCaCu || isEndingCaCu) return;
          *elapsed += Time::delta();
          if (glm::distance(start, Vec2(object()->position())) / *elapsed >= kStrikeSpeed) DianRanHuoCai();
        },
        kStrikeCheckSeconds, {}, &allTweens);
  }

  void leaveAsh() {
    const std::vector<Ref<Object>>& heaps = enterGame_jiuJingDeng_1->huis;
    const auto hidden = std::ranges::find_if(heaps, [](Ref<Object> heap) { return heap && !heap->activeSelf(); });
    if (hidden == heaps.end()) {
      for (const Ref<Object>& heap : heaps) heap->setActive(false);
      if (!heaps.empty()) heaps.front()->setActive(true);
    } else {
      (*hidden)->setActive(true);
    }
    mouseImgStage = MouseImgStage::empty;
    object()->setActive(false);
    enterGame_jiuJingDeng_1->diShang_Gun->setActive(true);
  }

  void putDown() {
    object()->setActive(false);
    mouseImgStage = MouseImgStage::empty;
  }

  void setWickOpen(bool open) {
    enterGame_jiuJingDeng_1->deng_dianRan_1->setActive(open);
    enterGame_jiuJingDeng_1->deng_dianRan_2->setActive(open);
  }
};

CALM_COMPONENT(jiuJingDeng_uiFollowMouse) {
  FIELDS(canvasRectTransform, pos, mouseImgStage, gaiZiIsInJiuJingDengAear, enterGame_jiuJingDeng_1, isCheckingCaCu,
         isEndingCaCu, jiuJingDengAudio, huoCaiAudio, huaHuoCaiClip);
}

/// A thing to pick up: the match on the table, the cap on the table or the cap on the lamp.
class jiuJingDeng_IPoint : public Component, public PressHandler, public HoverHandler {
 public:
  bool isSelect = false;
  Ref<enterGame_jiuJingDeng> enterGame_JiuJingDeng_1;

  void Select() {
    jiuJingDeng_uiFollowMouse& hand = *enterGame_JiuJingDeng_1->jiuJingDeng_UiFollowMouse_1;
    if (isSelect || hand.mouseImgStage != MouseImgStage::empty) return;
    isSelect = true;
    MyAudios::Instance()->PlayGameBtnCommonSound_1();
    object()->setActive(false);
    const bool cap = object()->name == kGroundCap || object()->name == kLampCap;
    if (cap) {
      hand.take(MouseImgStage::gaiZi, "gaiZi");
    } else if (object()->name == kGroundMatch) {
      hand.take(MouseImgStage::gun, "gun");
    }
  }

 private:
  void onPointerDown(const PointerEvent&) override { Select(); }
  // A finger that slides onto it picks it up too.
  void onPointerEnter(const PointerEvent& event) override {
    if (event.id >= 0 && Input::held()) Select();
  }
  void onDisable() override { isSelect = false; }
};

CALM_COMPONENT(jiuJingDeng_IPoint) { FIELDS(isSelect, enterGame_JiuJingDeng_1); }

}  // namespace calm
