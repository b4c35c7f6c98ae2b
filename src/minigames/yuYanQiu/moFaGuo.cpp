#include "minigames/yuYanQiu/moFaGuo.h"

#include "engine/audio/Audio.h"
#include "engine/effects/Particles.h"
#include "engine/host/Options.h"
#include "engine/input/Input.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace {

constexpr float kTickSeconds = 0.1f;
/// How much of its 255 the top layer gives to the next one at each tick.
constexpr int kAlphaStep = 3;
constexpr ProgressStep kStirProgress{.step = 1};
constexpr float kSampleSeconds = 0.2f;
/// A finger that has gone this share of the screen's width since the last sample is stirring hard enough to hear.
constexpr float kSlideShare = 0.05f;

/// The streaks on the liquid: degrees a second at rest and while stirred, and how fast they change between the two.
constexpr float kIdleSwirl = 10, kStirredSwirl = 110, kSwirlFollow = 2.5f;
/// Each tick lifts a sparkle off the liquid; a new colour a shower of them.
constexpr int kSparklesAtChange = 14;
/// How far the stick leans, at most, and at what distance from where it rests.
constexpr float kMostLean = 14, kLeanReach = 360;

}  // namespace

CALM_COMPONENT(moFaGuo) {
  FIELDS(rongYePar, titleTxt, curImg, nextImg, curImgColor32, nextImgColor32, timer, swirl, sparkles, backing,
         changeClip);
}
CALM_COMPONENT(moFaGuo_bangzi) {
  FIELDS(canCheck, moFaGuo_1, clip, isPlaying, lastMousePos, timer, isSlideMove, ripple);
}
CALM_COMPONENT(moFaGuo_MOUSE) {
  FIELDS(title, bang, moFaGuo_Bangzi_1, canDrag, centerPoint, xZhouPoint, yZhouPoint, h, k, a, b);
}
CALM_COMPONENT(moFaGuo_MveeArea) { FIELDS(title, bang, canDrag); }

// ---- The pot

void moFaGuo::onStart() {
  titleTxt->text = MyGameManager::isChinese() ? "问一个问题然后搅拌" : "Ask a question and stir";
  StartGame();
}

void moFaGuo::StartGame() {
  // The top layer is the colour that shows; the one just below it is the colour to come. The layers under those two
  // are clear until their turn.
  const int count = rongYePar->childCount();
  curImg = rongYePar->child(count - 1)->get<Image>();
  nextImg = rongYePar->child(count - 2)->get<Image>();
  curImgColor32 = {255, 255, 255, 255};
  nextImgColor32 = {255, 255, 255, 0};
  curImg->color = curImgColor32.color();
  nextImg->color = nextImgColor32.color();
  if (backing) backing->sprite = nextImg->sprite;
  timer = 0;
}

void moFaGuo::CaluteColor() {
  stirredAgo_ = 0;
  timer += Time::delta();
  if (timer < kTickSeconds) return;
  timer = 0;
  if (curImgColor32.a <= 0) {
    curImg->object()->setSiblingIndex(0);
    StartGame();
    if (const Ref<Object> shower = sparkles) shower->get<Particles>()->emit(kSparklesAtChange);
    MyAudios::Instance()->PlaySound(changeClip);
    return;
  }
  curImgColor32.a -= kAlphaStep;
  nextImgColor32.a += kAlphaStep;
  curImg->color = curImgColor32.color();
  nextImg->color = nextImgColor32.color();
  if (const Ref<Object> shower = sparkles) shower->get<Particles>()->emit(1);
  Progress::report(kStirProgress);
}

void moFaGuo::onUpdate() {
  stirredAgo_ += Time::delta();
  const float wanted = stirredAgo_ < 3 * kTickSeconds ? kStirredSwirl : kIdleSwirl;
  swirlSpeed_ += (wanted - swirlSpeed_) * std::min(1.f, kSwirlFollow * Time::delta());
  if (swirl) swirl->rotateLocal({0, 0, -swirlSpeed_ * Time::delta()});
}

// ---- The stick

void moFaGuo_bangzi::onUpdate() {
  timer += Time::delta();
  const Vec3 pointer(Input::pointer(), 0);
  if (timer >= kSampleSeconds) {
    timer = 0;
    lastMousePos = pointer;
  }
  if (Input::pressed()) lastMousePos = pointer;
  isSlideMove = glm::distance(lastMousePos, pointer) >= kSlideShare * Screen::size().x;
}

void moFaGuo_bangzi::moveTo(Vec3 point) {
  object()->setPosition(point);
  // A stirring hand holds the stick upright in the middle of the pot, which is where its parent stands, and tilts
  // it out towards the rim.
  const float out = std::clamp(object()->localPosition().x / kLeanReach, -1.f, 1.f);
  object()->setLocalEuler({0, 0, -kMostLean * out});
}

void moFaGuo_bangzi::onTriggerStay(Ref<Collider2D>) {
  if (!canCheck || Progress::interrupted()) return;
  moFaGuo_1->CaluteColor();
  if (isPlaying || !isSlideMove) return;
  isPlaying = true;
  const Asset<Clip> stir = takes_.next(clip);
  MyAudios::Instance()->PlaySound(stir);
  MyTool::DelayToDo([this] { isPlaying = false; }, stir ? stir->length() : 0, &moFaGuo_1->allTweens);
}

void moFaGuo_bangzi::showRipple(bool shown) {
  if (ripple) ripple->setActive(shown);
}

// ---- Dragging

void moFaGuo_MOUSE::onStart() {
  h = centerPoint->position().x;
  k = centerPoint->position().y;
  a = xZhouPoint->position().x - h;
  b = yZhouPoint->position().y - k;
}

bool moFaGuo_MOUSE::isInTuoYuan(Vec3 position) const {
  const float x = (position.x - h) / a, y = (position.y - k) / b;
  return x * x + y * y <= 1;
}

Vec3 moFaGuo_MOUSE::getSidePoint(Vec3 position) const {
  const float x = (position.x - h) / a, y = (position.y - k) / b;
  const float e = std::sqrt(x * x + y * y);
  if (e == 0) return {h, k, position.z};
  return {h + (position.x - h) / e, k + (position.y - k) / e, position.z};
}

void moFaGuo_MOUSE::onPointerDown(const PointerEvent& event) {
  moFaGuo_Bangzi_1->canCheck = true;
  canDrag = true;
  title->setActive(false);
  // The stick comes to the finger at once, not only once the finger has begun to drag.
  follow(event.position);
}

void moFaGuo_MOUSE::follow(Vec2 pointer) {
  const Vec3 point(pointer, 0);
  moFaGuo_Bangzi_1->moveTo(isInTuoYuan(point) ? point : getSidePoint(point));
}

void moFaGuo_MveeArea::onPointerDown(const PointerEvent&) {
  canDrag = true;
  title->setActive(false);
}

void moFaGuo_MveeArea::onDrag(const PointerEvent& event) {
  if (!canDrag) return;
  if (const Ref<moFaGuo_bangzi> stick = bang->get<moFaGuo_bangzi>()) {
    stick->moveTo({event.position, 0});
  } else {
    bang->setPosition({event.position, 0});
  }
}

}  // namespace calm
