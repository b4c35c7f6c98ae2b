#include <cmath>

#include "gameplay/MiniGame.h"
#include "gameplay/Takes.h"

namespace calm {
namespace {

constexpr ProgressStep kTapProgress{.step = 3};
constexpr float kOpenDegrees = 100;
constexpr float kLidSeconds = 0.3f;
constexpr float kFlameDelaySeconds = 0.1f;

}  // namespace

/// The lighter: a tap flicks the lid open and the wick catches; another shuts it and the flame goes out.
class enterGame_daHuoJi : public MiniGame {
 public:
  bool isOpen = false, canControl = true;
  Ref<Object> fire, gaiZi, ranShaoAudio;
  /// Played as the lid opens and as it shuts, each from its own takes when there are some.
  Asset<Clip> switchClip;
  std::vector<Asset<Clip>> openClips, closeClips;

  void Btn_DaHuo() {
    if (!canControl) return;
    canControl = false;
    MyAudios::Instance()->PlaySound(clipFor(!isOpen));
    Progress::report(kTapProgress);
    isOpen = !isOpen;
    tweens.rotateLocal(gaiZi, {0, 0, isOpen ? kOpenDegrees : 0}, kLidSeconds).in(allTweens).onComplete([this] {
      canControl = true;
    });
    after(kFlameDelaySeconds, [this] {
      fire->setActive(isOpen);
      ranShaoAudio->setActive(isOpen);
    });
  }

 private:
  void onDestroy() override { allTweens.killAll(); }

  Asset<Clip> clipFor(bool opening) {
    const std::vector<Asset<Clip>>& takes = opening ? openClips : closeClips;
    return takes.empty() ? switchClip : takes_.next(takes);
  }

  Takes takes_;
};

CALM_COMPONENT(enterGame_daHuoJi) {
  FIELDS(isOpen, canControl, fire, gaiZi, ranShaoAudio, switchClip, openClips, closeClips);
  HANDLERS(Btn_DaHuo);
}

/// A flame that never holds still: it leans, stretches and narrows by a few waves that never line up, and its glow
/// breathes with it. It springs up from the wick each time it is lit, and its sparks fly at their own size.
class wanDou_Flame : public Component {
 public:
  /// The layers that waver, and the light that they cast.
  Ref<Object> outer, heart, glow;
  float sway = 4, stretch = 0.07f;

 private:
  void onEnable() override {
    grown_ = kFirstSize;
    tweens.value(this, kFirstSize, 1, kCatchSeconds, [this](float size) { grown_ = size; }).ease(Ease::OutBack);
  }

  void onUpdate() override {
    const float t = Time::now();
    const float a = std::sin(t * 11.3f) * 0.6f + std::sin(t * 23.9f + 1.7f) * 0.3f + std::sin(t * 5.1f + 0.4f) * 0.5f;
    const float b = std::sin(t * 7.7f + 2.1f) * 0.7f + std::sin(t * 17.3f) * 0.3f;
    if (outer) {
      outer->setLocalEuler({0, 0, sway * b});
      outer->setLocalScale(grown_ * Vec3(1 - stretch * a * 0.6f, 1 + stretch * a, 1));
    }
    if (heart) heart->setLocalScale({1, 1 + stretch * 0.6f * std::sin(t * 19.1f + 0.9f), 1});
    if (glow) glow->setLocalScale(grown_ * (1 + 0.04f * a));
  }

  static constexpr float kFirstSize = 0.25f, kCatchSeconds = 0.35f;
  /// How far the flame has sprung up from the wick since it caught.
  float grown_ = 1;
};

CALM_COMPONENT(wanDou_Flame) { FIELDS(outer, heart, glow, sway, stretch); }

}  // namespace calm
