#include <cmath>

#include "engine/ui/Controls.h"
#include "gameplay/MiniGame.h"
#include "platform/PlatUtils.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace {

constexpr ProgressStep kChangeProgress{.step = 0.1f};
/// Entries 1 to 7 of both lists are the channels; entry 0 is a spare that nothing drives.
constexpr std::size_t kFirstChannel = 1, kChannels = 8;
constexpr float kQuietScale = 0.8f, kLoudScale = 1.f, kBobPixels = 7, kBobRate = 1.7f;

}  // namespace

/// The sound mixer: seven loops that play all the time, each as loud as its fader is high.
class enterGame_shengYin : public Component {
 public:
  std::vector<Ref<AudioPlayer>> audioSources;
  std::vector<Ref<Slider>> sliders;
  /// The channels' pictures, which swell and sway as their sound grows; entry 0 belongs to the spare too.
  std::vector<Ref<Object>> icons;

  void OnSlideValChange() { Progress::report(kChangeProgress); }

 private:
  void onWake() override {
    for (const Ref<Object>& icon : icons) restHeights_.push_back(icon ? icon->localPosition().y : 0);
  }

  void onStart() override {
    if (!PlatUtils::isWebPlayer() || MyGameManager::IsOpenSound()) return;
    for (const Ref<AudioPlayer>& player : audioSources) {
      if (player) player->stop();
    }
  }

  void onUpdate() override {
    const float t = float(Time::now());
    for (std::size_t i = kFirstChannel; i < kChannels; ++i) {
      const float volume = sliders.at(i)->value();
      audioSources.at(i)->volume = volume;
      if (i < icons.size() && icons[i]) showLoudness(icons[i], restHeights_[i], volume, t + float(i));
    }
  }

  static void showLoudness(Ref<Object> icon, float restHeight, float volume, float t) {
    icon->setLocalScale(std::lerp(kQuietScale, kLoudScale, volume));
    icon->setLocalEuler({0, 0, 4 * volume * std::sin(t * kBobRate * 0.7f)});
    const Vec3 at = icon->localPosition();
    icon->setLocalPosition({at.x, restHeight + kBobPixels * volume * std::sin(t * kBobRate), at.z});
  }

  /// The heights that the template gave the pictures, about which they sway.
  std::vector<float> restHeights_;
};

CALM_COMPONENT(enterGame_shengYin) {
  FIELDS(audioSources, sliders, icons);
  HANDLERS(OnSlideValChange);
}

}  // namespace calm
