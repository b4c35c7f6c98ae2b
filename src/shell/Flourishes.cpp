// Small components that only the shell's templates use.
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace calm {

/// Springs to its full size each time it is shown, and fades its UiGroup in where it has one.
class SpringIn : public Component {
 public:
  float from = 0.7f, seconds = 0.4f, fadeDelay = 0;

 protected:
  void onWake() override { restScale_ = object()->localScale(); }
  void onEnable() override {
    if (from != 1) {
      object()->setLocalScale(restScale_ * from);
      tweens.scale(object(), restScale_, seconds).ease(Ease::OutBack).unscaled().in(allTweens_);
    }
    if (const Ref<UiGroup> group = get<UiGroup>()) {
      group->alpha = 0;
      tweens.fade(group, 1, seconds / 2).delay(fadeDelay).unscaled().in(allTweens_);
    }
  }
  void onDisable() override { allTweens_.killAll(); }

 private:
  Vec3 restScale_{1};
  TweenList allTweens_{this};
};
CALM_COMPONENT(SpringIn) { FIELDS(from, seconds, fadeDelay); }

/// Sways gently up and down about its parent's middle.
class Hover : public Component {
 public:
  float height = 14, degrees = 2, period = 2.4f;

 protected:
  void onUpdate() override {
    const float phase = float(std::fmod(Time::unscaledNow() / period, 1)) * 2 * kPi;
    object()->setAnchoredPosition({0, height * std::sin(phase)});
    object()->setLocalEuler({0, 0, degrees * std::cos(phase)});
  }
};
CALM_COMPONENT(Hover) { FIELDS(height, degrees, period); }

/// Writes the frame rate into its object's text twice a second.
class FrameRateDisplay : public Component {
 protected:
  void onEnable() override { since_ = Time::real(); }
  void onUpdate() override {
    ++frames_;
    const double elapsed = Time::real() - since_;
    if (elapsed < 0.5) return;
    get<Text>()->text = format("{:.0f} FPS", std::exchange(frames_, 0) / elapsed);
    since_ += elapsed;
  }

 private:
  int frames_ = 0;
  double since_ = 0;
};
CALM_COMPONENT(FrameRateDisplay) {}

}  // namespace calm
