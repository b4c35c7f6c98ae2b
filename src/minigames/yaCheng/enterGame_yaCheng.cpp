/*
 * Weighs the fingers on a pan, frame by frame. readFingers tests each touch against the pan's
 * opaque pixels, lets a press or release draw a new weight, and keeps the list of fingers on the
 * pan. SetNums then shows that weight times the number of fingers, and sink moves the spring by
 * the same number. While progress is interrupted only the reading stops, so the display and the
 * spring go on with the last count.
 */
#include "minigames/yaCheng/enterGame_yaCheng.h"

#include <charconv>

#include "gameplay/toy/GestoreSuoni.h"
#include "platform/PlatUtils.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace {

constexpr ProgressStep kPressProgress{.step = 2};
constexpr float kLightestFinger = 0.63f, kHeaviestFinger = 0.8f;
constexpr int kPressVibrationMs = 5;
constexpr float kClickPitchSpread = 0.08f;
/// More fingers than this are not a press but a palm, and the scale reads nothing.
constexpr int kMostFingers = 5;
constexpr float kShakePixels = 4, kShakeOutSeconds = 0.2f, kShakeBackSeconds = 0.1f;
/// How far the pan sinks under each finger, and the spring that takes it there: a little overshoot, then still.
constexpr float kSinkPerFinger = 11, kSpringPerSecond = 16, kSpringDamping = 0.45f;

// Equality is exact on purpose: a record delivered twice matches, while a finger that moved or
// changed phase makes a new one.
bool sameRecord(const Touch& a, const Touch& b) {
  return a.id == b.id && a.phase == b.phase && a.position == b.position && a.delta == b.delta;
}

void show(Ref<Object> position, char digit) {
  const std::string wanted = std::string("num_") + digit;
  for (const Ref<Object>& child : position->children()) child->setActive(child->name == wanted);
}

}  // namespace

CALM_COMPONENT(enterGame_yaCheng) {
  FIELDS(touchAudioClip, clickSwtichClip, touchEffectCount, touchEffectImg, touchsIds, isOpen, nums, nums_p1, nums_p2,
         nums_p4, nums_p5, standVal, tuoPan, canTween, spring);
  HANDLERS(Btn_Switch);
}

std::string enterGame_yaCheng::digitsOf(float weight) {
  char text[32];
  // to_chars writes the shortest text that reads back as the same float and no terminating zero,
  // so the string is built up to `ptr`. 2 comes out as "2" and needs the point added before the
  // padding.
  const auto end = std::to_chars(std::begin(text), std::end(text), weight).ptr;
  std::string digits(text, end);
  if (digits.find('.') == std::string::npos) digits += '.';
  while (digits.size() < 4) digits += '0';
  return digits;
}

bool enterGame_yaCheng::clickEffect(const Touch& touch) const {
  const std::optional<Vec2> local = localPointAt(touchEffectImg->object(), touch.position);
  if (!local) return false;
  const Rect area = touchEffectImg->object()->rect();
  // Moves the origin to the rectangle's corner: if it starts at -100, a local x of -100 becomes 0.
  return IsTouchingOpaquePixel(local->x - area.min().x, local->y - area.min().y);
}

bool enterGame_yaCheng::IsTouchingOpaquePixel(float x, float y) const {
  const Vec2 size = touchEffectImg->object()->size();
  // A touch beside the pan's rectangle is off the pan, not a texel of some other row.
  if (!(x >= 0 && y >= 0 && x < size.x && y < size.y)) return false;
  // x is below the width here, so the texel stays inside the bitmap: on a pan 200 wide with 400
  // pixels, 199.7 is cut to 199 and reads column 398.
  const Int2 texel = Int2(Vec2(int(x), int(y)) / size * Vec2(panPixels_.width, panPixels_.height));
  return panPixels_.at(texel.x, texel.y).a > 0;
}

bool enterGame_yaCheng::checkWeChatTouch(const Touch& touch) {
  if (!PlatUtils::isWechat()) return true;
  if (std::ranges::any_of(touchPosDic, [&](const Touch& seen) { return sameRecord(seen, touch); })) return false;
  touchPosDic.push_back(touch);
  return true;
}

void enterGame_yaCheng::SetNums() {
  // Five fingers of at most 0.8 make 4, so the units take one character and digits[1] is the
  // point, which is skipped. Three fingers at 0.73 give 2.19, shown as 0, 2, 1, 9; further
  // decimals are dropped, not rounded.
  const float weight = standVal * float(touchEffectCount);
  const std::string digits = digitsOf(weight);
  show(nums_p1, '0');
  show(nums_p2, weight == 0 ? '0' : digits[0]);
  show(nums_p4, weight == 0 ? '0' : digits[2]);
  show(nums_p5, weight == 0 ? '0' : digits[3]);
}

void enterGame_yaCheng::Btn_Switch() {
  GestoreSuoni::Instance()->Play(clickSwtichClip, {.randomPitch = kClickPitchSpread, .waitForComplete = true});
  isOpen = !isOpen;
  nums->setActive(isOpen);
}

// IsTouchingOpaquePixel reads this copy, so it has to be taken before the first touch is tested.
void enterGame_yaCheng::onStart() { panPixels_ = touchEffectImg->sprite->copyPixels(); }

void enterGame_yaCheng::onUpdate() {
  if (!Progress::interrupted()) readFingers();
  SetNums();
  sink();
}

void enterGame_yaCheng::readFingers() {
  const std::span<const Touch> touches = Input::touches();
  if (touches.empty() || touches.size() > kMostFingers) {
    // The count and the list are cleared together because count() changes them as a pair. Once a
    // sixth finger lifts, the others are no longer listed and are counted afresh, without a new
    // press.
    touchEffectCount = 0;
    touchsIds.clear();
    touchPosDic.clear();
    return;
  }
  for (const Touch& touch : touches) {
    const bool onPan = clickEffect(touch);
    const bool pressOrRelease = touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Ended;
    // checkWeChatTouch stands last because it also stores the record; touches off the pan and
    // plain moves must not get that far.
    if (pressOrRelease && onPan && checkWeChatTouch(touch)) {
      weigh();
      if (touch.phase == TouchPhase::Began && canTween) shake();
    }
    count(touch, onPan);
    if (PlatUtils::isWechat() && touch.lifted()) {
      std::erase_if(touchPosDic, [&](const Touch& seen) { return sameRecord(seen, touch); });
    }
  }
}

void enterGame_yaCheng::weigh() {
  // One value serves all fingers, so a new press or release changes what each of the others weighs
  // too.
  standVal = MyTool::GetRandomFloatNum(kLightestFinger, kHeaviestFinger);
  Progress::report(kPressProgress);
  MyGameManager::Vibrate(kPressVibrationMs);
  GestoreSuoni::Instance()->Play(touchAudioClip, {.randomPitch = kClickPitchSpread, .waitForComplete = true});
}

// Keeps touchEffectCount equal to the length of touchsIds. A finger that slides off is taken out
// and one that slides on is added, whatever its phase, save for a release.
void enterGame_yaCheng::count(const Touch& touch, bool onPan) {
  const bool listed = std::ranges::count(touchsIds, touch.id) > 0;
  // A finger that comes up on the pan unlisted is added and taken away again in the same step.
  if (onPan && !listed && touch.phase != TouchPhase::Ended) {
    touchsIds.push_back(touch.id);
    ++touchEffectCount;
  } else if (listed && (!onPan || touch.phase == TouchPhase::Ended)) {
    std::erase(touchsIds, touch.id);
    --touchEffectCount;
  }
}

void enterGame_yaCheng::shake() {
  // Blocks a second shake until the pan is back. Started midway, it would take the nudged position
  // for the resting one and the pan would wander.
  canTween = false;
  const Vec3 rest = tuoPan->localPosition();
  const Vec3 nudge(MyTool::GetRandomFloatNum(-kShakePixels, kShakePixels),
                   MyTool::GetRandomFloatNum(-kShakePixels, kShakePixels), 0);
  tweens.sequence()
      .append(tweens.moveLocal(tuoPan, rest + nudge, kShakeOutSeconds))
      .append(tweens.moveLocal(tuoPan, rest, kShakeBackSeconds))
      .appendCallback([this] { canTween = true; })
      .in(allTweens);
}

void enterGame_yaCheng::sink() {
  if (!spring) return;
  const float goal = -kSinkPerFinger * float(touchEffectCount), y = spring->localPosition().y;
  // A damped spring: the pull grows with the distance to the goal and the drag with the speed.
  // Three fingers set the goal at -33, and a damping of 0.45 carries the pan about a fifth beyond
  // it before it settles.
  const float pull = (goal - y) * kSpringPerSecond * kSpringPerSecond;
  const float drag = sinkSpeed_ * 2 * kSpringDamping * kSpringPerSecond;
  // The speed is updated before the position that uses it, which keeps the spring steadier at
  // frame-sized steps.
  sinkSpeed_ += (pull - drag) * Time::delta();
  spring->setLocalPosition({0, y + sinkSpeed_ * Time::delta(), 0});
}

}  // namespace calm
