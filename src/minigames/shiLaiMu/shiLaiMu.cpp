/*
 * Lets the player choose a material from a strip of buttons and confirm it in a panel. Btn_Select
 * holds the choice and opens the panel with canPlay off; Btn_Sure applies the choice, Btn_Close
 * leaves the old one, and both turn canPlay on again. shiLaiMu_IPoint is an arrow that moves the
 * strip by one stop on a short press and slides it while held. It shares allTweens and
 * contentDangWei with shiLaiMu.
 */
#include "minigames/shiLaiMu/shiLaiMu.h"

#include "engine/input/Input.h"
#include "engine/io/Parse.h"
#include "platform/QxAdManager.h"
#include "platform/QxUtils.h"

namespace calm {
namespace {

constexpr std::array kStops{0.f, -208.453f, -423.855f, -629.0276f, -837.4816f};
constexpr float kStopWidth = 168.5399f;
constexpr float kLongPressSeconds = 0.3f, kPageSeconds = 0.4f, kSlidePerStep = 10;
constexpr Vec3 kButtonScale{1.7f, 1.7f, 1}, kButtonPressedScale{1.55f, 1.55f, 1};
constexpr Vec3 kArrowHeldScale{1.2f, 1.2f, 1}, kArrowScale{1.5f, 1.5f, 1};

}  // namespace

CALM_COMPONENT(shiLaiMu) {
  FIELDS(materialsOrigins, materials, tanChuang, tanChuangPreview, meshRenderer, curMaterial, canPlay, cnObjs, enObjs,
         curSelect, lastSelect, contentDangWei, lastHuan, curSelectHuan);
  HANDLERS(Btn_Select, Btn_Sure, Btn_Close);
}

void shiLaiMu::onStart() {
  materials.clear();
  // An empty origin keeps its place in the list, so that the numbers in the buttons' names still
  // match.
  for (const Asset<Material>& origin : materialsOrigins) materials.push_back(origin ? origin->copy() : origin);
  MyTool::ShowLanguageObjs(cnObjs, enObjs);
}

void shiLaiMu::Btn_Select(Ref<Object> go) {
  go->setLocalScale(kButtonScale);
  tweens.scale(go, kButtonPressedScale, 0.15f)
      .onComplete(whileAlive([this, go] {
        if (!go) return;
        tweens.scale(go, kButtonScale, 0.1f).in(allTweens);
        const std::size_t mark = go->name.find('_');
        // The number after the first underscore is the index into materials: "item_3" gives 3, and
        // a name without a readable number gives 0.
        const int index = mark == std::string::npos ? 0 : parseNumber<int>(go->name.substr(mark + 1)).value_or(0);
        MyAudios::Instance()->PlayGameBtnCommonSound_1();
        // Compared with the last confirmed choice, not the last one looked at, so a choice that
        // was closed can be opened again.
        if (index == lastSelect) return;
        curSelect = index;
        canPlay = false;
        curMaterial = materials.at(index);
        tanChuang->setActive(true);
        curSelectHuan = go->find("huan");
        const Ref<Object> swatch = go->find("Swatch");
        if (tanChuangPreview && swatch && swatch->get<Image>()) tanChuangPreview->sprite = swatch->get<Image>()->sprite;
        if (QxUtils::adManager) QxUtils::adManager->showIntersititialAd(0);
      }))
      .in(allTweens);
}

void shiLaiMu::Btn_Sure() {
  meshRenderer->material = curMaterial;
  tanChuang->setActive(false);
  canPlay = true;
  lastSelect = curSelect;
  MyAudios::Instance()->PlayGameBtnCommonSound_1();
  // The old mark goes off before the new one comes on: if both are the same object, it ends up
  // shown.
  if (lastHuan) lastHuan->setActive(false);
  if (curSelectHuan) curSelectHuan->setActive(true);
  lastHuan = curSelectHuan;
}

void shiLaiMu::Btn_Close() {
  tanChuang->setActive(false);
  canPlay = true;
  MyAudios::Instance()->PlayGameBtnCommonSound_1();
}

CALM_COMPONENT(shiLaiMu_IPoint) { FIELDS(isLeft, isLonngPress, content, shiLaiMu_1, scrollRect, isTest, isPressing); }

// Stops count from 1. At x = -423.855 the quotient is 2.51, rounded up to 3; at x = 0 it is 0,
// raised to 1. Each entry of kStops gives its own number this way.
int shiLaiMu_IPoint::GetCurrDangWei(float contentX) {
  return std::clamp(int(std::ceil(std::abs(contentX) / kStopWidth)), 1, int(kStops.size()));
}

float shiLaiMu_IPoint::StopX(int stop) { return kStops.at(std::clamp(stop, 1, int(kStops.size())) - 1); }

void shiLaiMu_IPoint::onPointerDown(const PointerEvent&) {
  if (!scrollRect->enabled()) return;
  object()->setLocalScale(kArrowHeldScale);
  isLonngPress = false;
  isPressing = true;
  // If the finger is up by then, isPressing is false and the press stays a short one.
  MyTool::DelayToDo(whileAlive([this] { isLonngPress = isPressing; }), kLongPressSeconds, &shiLaiMu_1->allTweens);
}

void shiLaiMu_IPoint::onPointerUp(const PointerEvent&) {
  if (!scrollRect->enabled()) return;
  object()->setLocalScale(kArrowScale);
  const int stop = shiLaiMu_1->contentDangWei = GetCurrDangWei(content->localPosition().x);
  if (!isLonngPress) {
    MyAudios::Instance()->PlayGameBtnCommonSound_1();
    scrollRect->stop();
    // Both pointer handlers return while the scroll rect is off, so the arrow ignores presses
    // until the move has ended.
    scrollRect->setEnabled(false);
    // Held to the ends: the right arrow at stop 5 aims at 5 again.
    const int target = isLeft ? std::max(stop - 1, 1) : std::min(stop + 1, int(kStops.size()));
    tweens.moveLocal(content, Axis::X, StopX(target), kPageSeconds)
        .ease(Ease::OutCubic)
        .onComplete(whileAlive([this] {
          scrollRect->setEnabled(true);
          shiLaiMu_1->contentDangWei += isLeft ? -1 : 1;
        }))
        .in(shiLaiMu_1->allTweens);
  }
  // Cleared only now, because the test above needs to know which kind of press it was. Clearing
  // isLonngPress also ends the slide in onPhysicsStep.
  isPressing = false;
  isLonngPress = false;
}

void shiLaiMu_IPoint::onPhysicsStep() {
  if (!isLonngPress) return;
  Vec3 position = content->localPosition();
  // The stops lie at falling x, so the left arrow adds to it, towards stop 1 at 0.
  position.x += isLeft ? kSlidePerStep : -kSlidePerStep;
  content->setLocalPosition(position);
}

void shiLaiMu_IPoint::onUpdate() {
  if (Input::keyPressed("A") || isTest) Log::info("strip at {}", content->localPosition().x);
}

CALM_COMPONENT(shiLaiMu_IPoint_select) {}

}  // namespace calm
