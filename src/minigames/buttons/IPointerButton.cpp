/*
 * Turns a press and its release into a change of look, a clip, a buzz and, in two games, progress
 * or calculator input. A toggle keeps no flag: the press reads whether the pressed look is active
 * and goes the other way. Progress is added on the press, but a calculator key types on the
 * release.
 */
#include "minigames/buttons/IPointerButton.h"

#include "engine/tween/Tween.h"
#include "gameplay/toy/GestoreSuoni.h"
#include "minigames/jianPan/enterGame_jianPan.h"
#include "shell/MyGameManager.h"
#include "shell/RankUI.h"
#include "shell/newUI_mainUI.h"

namespace calm {

CALM_COMPONENT(IPointerButton) { FIELDS(buttonType, btnDownObj, btnUpObj, pressDownAudioClip, pressUpAudioClip); }

namespace {

constexpr const char* kBoard = "enterGame_anJian";
constexpr const char* kCalculator = "enterGame_jianPan";
constexpr float kPressProgress = 2;
constexpr int kBuzzMilliseconds = 20;
constexpr float kClipRandomPitch = 0.15f;
/// A look that comes up swells a little and settles.
constexpr float kSettleFrom = 0.94f, kSettleSeconds = 0.3f;

void play(const Asset<Clip>& clip) {
  if (clip) GestoreSuoni::Instance()->Play(clip, {.randomPitch = kClipRandomPitch});
}

/// "btn_7" types "7": the text between the first and the second underscore.
std::string keyText(const std::string& name) {
  // For "btn_7_big" start is 3 and end is 5, so one character from index 4 is taken: "7". Without
  // a second underscore the rest of the name is taken.
  const std::size_t start = name.find('_');
  if (start == std::string::npos) return {};
  const std::size_t end = name.find('_', start + 1);
  return name.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
}

}  // namespace

void IPointerButton::show(Ref<Object> look, Ref<Object> hidden, bool rising) {
  if (hidden) hidden->setActive(false);
  if (!look) return;
  look->setActive(true);
  // A swell still running from an earlier release would go on writing the scale, so it is
  // cancelled before the new scale is set.
  tweens.cancel(look);
  look->setLocalScale(rising ? kSettleFrom : 1);
  if (rising) tweens.scale(look, 1, kSettleSeconds).ease(Ease::OutElastic);
}

void IPointerButton::onPointerDown(const PointerEvent&) {
  if (buttonType == ButtonType::pressDownSwitch && btnDownObj && btnDownObj->activeInHierarchy()) {
    show(btnUpObj, btnDownObj, true);
  } else {
    show(btnDownObj, btnUpObj, false);
  }
  play(pressDownAudioClip);
  MyGameManager::Vibrate(kBuzzMilliseconds);
  Log::info("IPointerButton.OnPointerDown {}", object()->name);
  if (newUI_mainUI::runs(kBoard) || newUI_mainUI::runs(kCalculator))
    RankUI::Instance()->AddJieYaJinDuTiao(kPressProgress, {}, true);
}

void IPointerButton::onPointerUp(const PointerEvent&) {
  // A toggle has done all its work on the press, so letting go leaves its look alone and plays
  // nothing.
  if (buttonType != ButtonType::pressHoldSwitch) return;
  show(btnUpObj, btnDownObj, true);
  play(pressUpAudioClip);
  MyGameManager::Vibrate(kBuzzMilliseconds);
  if (!newUI_mainUI::runs(kCalculator)) return;
  const Ref<enterGame_jianPan> calculator = newUI_mainUI::game->get<enterGame_jianPan>();
  // This key is caught first, since keyText would make "=" of its name and type it.
  if (object()->name == "btn_=") {
    calculator->CalculatorRes();
  } else {
    calculator->InputStr(keyText(object()->name));
  }
}

}  // namespace calm
