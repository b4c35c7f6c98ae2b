/*
 * Drives small parts of the older screens, each on its own. Loading_Main resumes the sound as it
 * wakes and, when its button is clicked, starts loading the main scene and pauses the sound.
 * LoadingHaap decides on a lock from its object's name, and DailyItem switches its parts by the
 * day's distance from today.
 */
#include "shell/legacy/OlderScreens.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Controls.h"
#include "shell/MyGameManager.h"

namespace calm {

CALM_COMPONENT(Loading_Main) {
  FIELDS(btn);
  HANDLERS(OnClickBtn);
}
CALM_COMPONENT(LoadingHaap) { FIELDS(vedioIcon); }
CALM_COMPONENT(AppStart) {}
CALM_COMPONENT(DailyItem) {
  FIELDS(item, day, today, checkIcon, curtain, rewardBox, rewardList);
  HANDLERS(SetUI, GetReward);
}
CALM_COMPONENT(OnClickReturnBtn) { HANDLERS(OnClickReturn); }

void Loading_Main::onWake() {
  Log::info("音频等于false");
  Audio::setPaused(false);
}

void Loading_Main::onStart() {
  btn->clicked.add(this, [this] { OnClickBtn(); });
}

void Loading_Main::OnClickBtn() {
  Log::error("OnClickBtnReturn");
  Scene::loadInBackground(MyGameManager::curMainSceneName());
  Audio::setPaused(true);
}

// Takes what lies between the first "_" and the next one or the end: "Mode_2_b" and "Mode_2" both
// give "2". onLoaded calls it just for the exception, so that a wrong name shows up on loading.
std::string LoadingHaap::mode() const {
  const std::string& name = object()->name;
  const std::size_t start = name.find('_');
  if (start == std::string::npos) throw DataError("its object's name needs a \"_\" before the mode");
  const std::string rest = name.substr(start + 1);
  return rest.substr(0, rest.find('_'));
}

void LoadingHaap::onEnable() {
  const bool allLocked = MyGameManager::GetMyGameManager()->GetSumGameStage() == SumGameStage::AllVedioLock;
  // Outside the stage AllVedioLock no lock is shown, whatever is stored for the mode.
  vedioIcon->setActive(allLocked && !MyGameManager::isUnlockedByVideo(mode()));
}

void AppStart::onStart() {
  if (OnDidAcceptTOSWorld) OnDidAcceptTOSWorld();
}

void DailyItem::SetUI(int i) {
  const bool isSecret = i >= 2;
  item->setActive(!isSecret);
  day->setActive(i != 0);
  today->setActive(i == 0);
  checkIcon->setActive(i < 0);
  curtain->setActive(i < 0);
  rewardBox->setActive(isSecret);
  rewardList->setActive(!isSecret);
}

// Adds the marks of a past day but leaves the rest, so today's item still reads as today.
void DailyItem::GetReward() {
  curtain->setActive(true);
  checkIcon->setActive(true);
}

void OnClickReturnBtn::OnClickReturn() { Log::error("OnClickReturn{}", std::string(38, '_')); }

}  // namespace calm
