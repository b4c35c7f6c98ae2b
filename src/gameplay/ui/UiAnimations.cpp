/*
 * Runs the looping and one-shot motions of UI elements: pulsing, bobbing, turning, wobbling,
 * dropping in, cycling colours and starting an animator. The helpers pulse, bob and rock build the
 * tween sequences, while the components choose when they start and how they end. Most motions
 * begin in onEnable or through StartAnimation and return to a scale or position kept by the
 * component. Where a task starts tweens after a wait, both the task and its tweens have to be
 * stopped together.
 */
#include "gameplay/ui/UiAnimations.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"

namespace calm {

CALM_COMPONENT(AnimateDirection) { FIELDS(nextScale, duration); }
CALM_COMPONENT(AnimateScaleUpAndDown) {
  FIELDS(upScale, duration);
  HANDLERS(StartAnimation, StopAnimation);
}
CALM_COMPONENT(AnimateUpDown) {
  FIELDS(offset, duration, delay);
  HANDLERS(StartAnimation, StopAnimation);
}
CALM_COMPONENT(AnimateShine) { FIELDS(animateSec); }
CALM_COMPONENT(PuddingAnimation) { FIELDS(targetScale, duration, playOnce, yDelay, ease); }
CALM_COMPONENT(BabyUpAndDown) { FIELDS(baby, duration); }
CALM_COMPONENT(ColorAnimationCtrl) {}
CALM_COMPONENT(AutoPlayAniamtor) { FIELDS(animator, autoPlayAniName); }

namespace {

// Sets the starting scale at once, so a pulse cut off halfway does not leave its size to the next.
// One round takes twice `seconds`.
Tween pulse(Ref<Object> object, Vec3 from, Vec3 to, float seconds) {
  object->setLocalScale(from);
  return widgetTweens.sequence()
      .append(widgetTweens.scale(object, to, seconds))
      .append(widgetTweens.scale(object, from, seconds))
      .loops(kForever);
}

// Goes out, comes back and rests for `pause`. It does not place the object first, so the caller
// must have it at `from`; looping is left to the caller too.
Tween bob(Ref<Object> object, Vec3 from, Vec3 offset, float seconds, Ease ease, float pause) {
  return widgetTweens.sequence()
      .append(widgetTweens.moveLocal(object, from + offset, seconds).ease(ease))
      .append(widgetTweens.moveLocal(object, from, seconds).ease(ease))
      .appendInterval(pause);
}

// Swings at a steady 3 degrees a second: 1 s to 3, 2 s across to -3 and 1 s back to 0, so a loop
// joins without a jump.
Tween rock(Ref<Object> object) {
  constexpr float kDegrees = 3;
  const auto turn = [&](float to, float seconds) {
    return widgetTweens.rotateLocal(object, Axis::Z, to, seconds).ease(Ease::Linear);
  };
  return widgetTweens.sequence().append(turn(kDegrees, 1)).append(turn(-kDegrees, 2)).append(turn(0, 1));
}

}  // namespace

void AnimateDirection::onEnable() { seq = pulse(object(), orgScale, nextScale, duration).ownedBy(this); }

void AnimateScaleUpAndDown::StartAnimation() {
  // Without this, a second start would leave two sequences writing the same scale.
  seq.kill();
  seq = pulse(object(), orgScale, upScale, duration).ownedBy(this);
}

void AnimateUpDown::StartAnimation() {
  seq.kill();
  // The killed sequence may have stopped anywhere along its way.
  object()->setLocalPosition(orgPosition);
  seq = bob(object(), orgPosition, offset, duration, Ease::OutQuad, delay).loops(kForever, Loop::Yoyo).ownedBy(this);
}

void AnimateShine::onEnable() {
  // A full turn takes four times animateSec: 0.5 gives one turn in 2 s.
  turn_ = widgetTweens.spin(object(), kForward, 360, 4 * animateSec).ease(Ease::Linear).loops(kForever);
}

// Uses the component the target already has, so its recorded scale stays in use. Stopping its
// tasks drops a wobble that is still waiting to start its second axis.
void PuddingAnimation::Do(Ref<Object> target) {
  Ref<PuddingAnimation> pudding = target->get<PuddingAnimation>();
  if (!pudding) pudding = target->add<PuddingAnimation>();
  pudding->stopTasks();
  pudding->run(pudding->wobble());
}

// Squashes X, and Y after yDelay. Played once, each axis makes one run to its target, and the end
// of Y brings the whole scale back; with a duration of 0.4 and a delay of 0.1, X ends at 0.2, Y at
// 0.3 and the return at 0.5. An endless wobble does not complete, so the return does not come.
Task PuddingAnimation::wobble() {
  const auto squash = [this](Axis axis, float to) {
    return widgetTweens.scale(object(), axis, to, duration / 2).ease(ease).loops(playOnce ? 1 : kForever, Loop::Yoyo);
  };
  widgetTweens.cancel(object());
  squash(Axis::X, targetScale.x);
  co_await waitSeconds(yDelay);
  squash(Axis::Y, targetScale.y).ownedBy(this).onComplete([this] {
    widgetTweens.scale(object(), originalScale, duration / 2);
  });
}

void PuddingAnimation::onDisable() {
  // A task still waiting for yDelay would otherwise start the Y tween after the scale has been
  // restored.
  stopTasks();
  widgetTweens.cancel(object());
  object()->setLocalScale(originalScale);
}

void BabyUpAndDown::onEnable() {
  constexpr float kDropHeight = 8.5f;
  object()->setLocalPosition(orgPos + kUp * kDropHeight);
  baby->setLocalEuler({});
  run(dropIn());
}

Task BabyUpAndDown::dropIn() {
  constexpr float kWaitSeconds = 0.5f, kDropSeconds = 1, kBobHeight = 0.2f, kPauseSeconds = 0.1f;
  // Out-back with an overshoot of 0.5, which is gentler than the standard ease.
  static const Curve kLanding{{{0, 0, 3.5f, 3.5f}, {1, 1}}};
  co_await waitSeconds(kWaitSeconds);
  // Rocks the baby while the parent object drops, so the two motions do not write to the same
  // transform.
  rock(baby).loops(kForever).in(running_);
  widgetTweens.moveLocal(object(), orgPos, kDropSeconds).ease(kLanding).in(running_);
  // The bob moves the same object as the drop and starts from orgPos, so it has to wait until the
  // drop is over.
  co_await waitSeconds(kDropSeconds);
  bob(object(), orgPos, kUp * kBobHeight, duration, Ease::Linear, kPauseSeconds).loops(kForever).in(running_);
}

void BabyUpAndDown::onDisable() {
  // Ends the tweens already started; stopping the task then keeps it from adding the drop or the
  // bob later.
  running_.killAll();
  stopTasks();
}

// Text that is not a colour gives transparent black.
Color ColorAnimationCtrl::onGetColor(const std::string& text) {
  const Color color = Color::parse(text).value_or(Color{0, 0, 0, 0});
  Log::error(">>>>>>>>>>>>>>>RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
  return color;
}

void ColorAnimationCtrl::onStart() {
  constexpr Color kColors[] = {{1, 0, 0}, {1, 0, 0.55f}, {0.83f, 1, 0}, {1, 0, 0.81f}, {0, 1, 0.15f}, {0, 1, 0.78f}};
  constexpr float kSecondsEach = 0.2f;
  const Ref<Text> text = get<Text>();
  if (!text) return;
  const Tween cycle = tweens.sequence().ownedBy(this);
  // Six colours of 0.2 s each make a round of 1.2 s.
  for (const Color color : kColors) cycle.append(tweens.color(text, color, kSecondsEach));
  cycle.loops(kForever);
}

// Plays again each time the object is enabled, and needs both an animator and a name.
void AutoPlayAniamtor::onEnable() {
  if (animator && !autoPlayAniName.empty()) animator->play(autoPlayAniName);
}

}  // namespace calm
