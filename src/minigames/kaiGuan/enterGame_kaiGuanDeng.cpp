#include "gameplay/MiniGame.h"
#include "gameplay/Takes.h"
#include "gameplay/toy/GestoreSuoni.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace {

constexpr ProgressStep kTapProgress{.step = 2};
constexpr float kPitchSpread = 0.08f;
constexpr std::int64_t kBuzzMilliseconds = 20;

}  // namespace

/// The light switch: one room, lit and dark, and a switch on its wall that turns one into the other.
class enterGame_kaiGuanDeng : public Component {
 public:
  Asset<Clip> switchAudioClip;
  /// Further takes of the click; when there are none, `switchAudioClip` is played every time.
  std::vector<Asset<Clip>> switchTakes;
  Ref<Object> kaiDeng, guanDeng;

  /// The switch's own object shows its child "on" while the room is lit, and "off" while it is dark.
  void Btn_SwtichDeng(Ref<Object> clickObj) {
    Progress::report(kTapProgress);
    // A click that comes while the last one still sounds is skipped, not cut short.
    const Asset<Clip> click = switchTakes.empty() ? switchAudioClip : takes_.next(switchTakes);
    GestoreSuoni::Instance()->Play(click, {.randomPitch = kPitchSpread, .waitForComplete = true});
    MyGameManager::Vibrate(kBuzzMilliseconds);
    const bool lit = kaiDeng->activeSelf();
    kaiDeng->setActive(!lit);
    guanDeng->setActive(lit);
    clickObj->find("on")->setActive(!lit);
    clickObj->find("off")->setActive(lit);
  }

 private:
  Takes takes_;
};

CALM_COMPONENT(enterGame_kaiGuanDeng) {
  FIELDS(switchAudioClip, switchTakes, kaiDeng, guanDeng);
  HANDLERS(Btn_SwtichDeng);
}

}  // namespace calm
