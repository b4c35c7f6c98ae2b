#include "puppet/campaign/PuppetSumControl.h"

#include "engine/host/Options.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "platform/QXLocalStorage.h"
#include "platform/QxGameAnalytics.h"
#include "puppet/level/EnterGame_Puppet.h"
#include "shell/MyAudios.h"
#include "shell/MyGameManager.h"
#include "shell/MyTool.h"
#include "shell/newUI_gameUI.h"
#include "shell/newUI_mainUI.h"

namespace calm {
namespace {

constexpr const char* kReportedName = "木偶人";
/// How much lower the hint sits on a 20:9 screen than the quarter height, in canvas units.
constexpr float kWayDropOnTallScreen = 120;

int stageOf(int campaignLevel) { return MyGameManager::puppetStageOf(campaignLevel); }
int levelBefore(int campaignLevel) { return campaignLevel == 1 ? MyGameManager::maxPuppetLevel : campaignLevel - 1; }

std::string levelName(int handMade) { return format("enterGame_puppet_level_{}", handMade); }

/// A level's template, which its own folder makes; empty for one that is not built.
Asset<Template> storedLevel(int stage, int handMade) {
  const std::string path = format("puppet/puppet_assetbundle_{}/{}", stage, levelName(handMade));
  return Resources::hasFile(path + ".template") ? Resources::require<Template>(path) : nullptr;
}

/// Keeps the place of a level of another stage, or of one that is not built.
Ref<Object> placeholder(Ref<Object> parent) {
  const Ref<Object> kept = Object::create("placeholder", parent);
  kept->setActive(false);
  return kept;
}

void leaveToMenu() {
  const Ref<MyGameManager> shell = MyGameManager::GetMyGameManager();
  shell->newUI_MainUI_1->object()->setActive(true);
  shell->newUI_GameUI_1->object()->setActive(false);
}

}  // namespace

/// Reports the start of a level whenever its object is shown.
class Puppet_GameUI : public Component {
 public:
  Ref<Object> tipPanel;

 private:
  void onEnable() override { QxGameAnalytics::GameStart(MyGameManager::currentPuppetLevel(), kReportedName); }
};

CALM_COMPONENT(Puppet_GameUI) { FIELDS(tipPanel); }

CALM_COMPONENT(PuppetSumControl) {
  FIELDS(allLevels, gameSapce, levelTex, tipPanel, gameUI, canvas, isFirstLift);
  HANDLERS(Btn_ChongLai);
}

void PuppetSumControl::onLoaded() {
  if (!gameUI) throw DataError("a stage needs a gameUI of its own");
}

void PuppetSumControl::onStart() {
  Instance = this;
  const int stage = EnterGame_Puppet::GetCurrLevelBundleStage();
  const int first = (stage - 1) * MyGameManager::kPuppetLevelsPerStage + 1;
  for (int i = 1; i < first; ++i) allLevels.push_back(placeholder(object()->find("hideObjs")));
  const Ref<Object> prefabs = object()->find("PrefabLevels");
  for (int level = first; level < first + MyGameManager::kPuppetLevelsPerStage; ++level) {
    if (const Asset<Template> stored = storedLevel(stage, level)) {
      instantiate(stored, {.parent = prefabs})->name = levelName(level);
    } else {
      placeholder(prefabs);
    }
  }
  std::ranges::copy(prefabs->children(), std::back_inserter(allLevels));
  StartGame();
}

void PuppetSumControl::onUpdate() {
  const bool levelRuns = gameSapce->childCount() > 0;
  if (MyGameManager::OpenQuickClearance && levelRuns && Input::keyPressed("Space")) ToJieSuanJieMian();
}

void PuppetSumControl::StartGame() {
  const int level = MyGameManager::currentPuppetLevel(), handMade = MyGameManager::GetMuOuRenTurnLevelNum(level);
  gameUI->setActive(true);
  Log::info("当前关卡： {}", level);
  levelTex->text = format("Lv {}", level);
  showTip(handMade == 1);

  if (!std::exchange(isFirstLift, false) && stageOf(levelBefore(level)) != stageOf(level)) {
    object()->destroy();
    MyGameManager::GetMyGameManager()->newUI_MainUI_1->loadAndEnterGame(EnterGame_Puppet::GetCurrLevelTemplateName());
    return;
  }
  removeLevel();
  // A place kept for a level that is not built yet holds no level.
  if (handMade > int(allLevels.size()) || !allLevels.at(handMade - 1)->get<EnterGame_Puppet>()) {
    Log::error("There is no puppet level {}", handMade);
    return leaveToMenu();
  }
  instantiate(allLevels.at(handMade - 1), {.parent = gameSapce});
}

void PuppetSumControl::NextLevel() {
  const int next = MyGameManager::storedPuppetLevel() % MyGameManager::maxPuppetLevel + 1;
  QXLocalStorage::setIntItem(MyGameManager::kPuppetLevelKey, next);
  StartGame();
}

void PuppetSumControl::Btn_ChongLai() {
  MyAudios::Instance()->PlayBtnSound();
  StartGame();
}

void PuppetSumControl::ToJieSuanJieMian() {
  const int level = MyGameManager::currentPuppetLevel();
  gameUI->setActive(false);
  removeLevel();
  QxGameAnalytics::GameWin(level, kReportedName);
  MyGameManager::GetMyGameManager()->SquicGame_JieSuanUI_1->show(LevelGame_Type::muOu, level, true);
}

// On a taller screen the rotor shows lower than a quarter of the canvas's height above the middle, so the hint,
// whose dotted way ends on it, comes down with it.
void PuppetSumControl::SetTipPanelPos() {
  const auto [slope, intercept] = MyTool::GetFun_kxb(1.77f, 277, 2.22f, 330);
  const auto [drop, level] = MyTool::GetFun_kxb(1.77f, 0, 2.22f, kWayDropOnTallScreen);
  const float ratio = Screen::size().y / Screen::size().x;
  tipPanel->setLocalPosition(
      {ratio * slope + intercept, canvas->size().y / 4 - (ratio * drop + level), tipPanel->localPosition().z});
}

void PuppetSumControl::showTip(bool shown) {
  tipPanel->setActive(false);
  if (!shown) return;
  SetTipPanelPos();
  tipPanel->child(0)->setLocalPosition({});
  tipPanel->setActive(true);
}

// At once, so that the old level's clean-up cannot silence the next.
void PuppetSumControl::removeLevel() {
  for (const Ref<Object>& level : gameSapce->children()) level->destroyNow();
}

}  // namespace calm
