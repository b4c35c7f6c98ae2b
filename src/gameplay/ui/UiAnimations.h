#pragma once

#include "engine/tween/Tween.h"

// Components that keep their object gently moving. Each remembers the local pose that it woke with.
namespace calm {

class Animator;

/// Pulses for as long as it is enabled.
class AnimateDirection : public Component {
 public:
  Vec3 nextScale{1.1f, 1.1f, 1};
  /// Seconds each way.
  float duration = 0.5f;

 protected:
  void onWake() override { orgScale = object()->localScale(); }
  void onEnable() override;
  void onDisable() override { seq.kill(); }

 private:
  Tween seq;
  Vec3 orgScale;
};

/// Pulses when it is told to.
class AnimateScaleUpAndDown : public Component {
 public:
  Vec3 upScale{1.1f, 1.1f, 1};
  float duration = 0.45f;

  void StartAnimation();
  void StopAnimation() { seq.kill(); }

 protected:
  void onWake() override { orgScale = object()->localScale(); }

 private:
  Tween seq;
  Vec3 orgScale{1};
};

/// Bobs twice, then rests for twice `delay`.
class AnimateUpDown : public Component {
 public:
  Vec3 offset{0, 0.15f, 0};
  float duration = 1, delay = 0;

  void StartAnimation();
  void StopAnimation() { seq.kill(); }

 protected:
  void onWake() override { orgPosition = object()->localPosition(); }
  void onEnable() override { StartAnimation(); }
  void onDisable() override { StopAnimation(); }

 private:
  Tween seq;
  Vec3 orgPosition;
};

/// Turns about z for ever.
class AnimateShine : public Component {
 public:
  /// For a quarter turn.
  float animateSec = 8;

 protected:
  void onEnable() override;
  void onDisable() override { turn_.kill(); }

 private:
  Tween turn_;
};

/// Wobbles like jelly.
class PuddingAnimation : public Component {
 public:
  Vec2 targetScale{1.02f, 0.97f};
  float duration = 1.2f;
  bool playOnce = false;
  /// How far the height lags behind the width.
  float yDelay = 0.1f;
  Ease ease = Ease::InOutCubic;

  /// Starts the target's wobble, first giving it one where it has none.
  static void Do(Ref<Object> target);

 protected:
  void onWake() override { originalScale = object()->localScale(); }
  void onEnable() override { Do(object()); }
  void onDisable() override;

 private:
  Task wobble();

  Vec3 originalScale;
};

/// Drops in from above, then bobs while its child `baby` rocks.
class BabyUpAndDown : public Component {
 public:
  Ref<Object> baby;
  float duration = 1;

 protected:
  void onWake() override { orgPos = object()->localPosition(); }
  void onEnable() override;
  void onDisable() override;

 private:
  Task dropIn();

  TweenList running_{this};
  Vec3 orgPos;
};

/// Sends its object's Text round six bright colours.
class ColorAnimationCtrl : public Component {
 public:
  /// "#rrggbb" or "#rrggbbaa"; all channels are 0 for anything else.
  static Color onGetColor(const std::string& text);

 protected:
  void onStart() override;
};

/// Plays a state each time it is enabled.
class AutoPlayAniamtor : public Component {
 public:
  Ref<Animator> animator;
  std::string autoPlayAniName;

 protected:
  void onEnable() override;
};

}  // namespace calm
