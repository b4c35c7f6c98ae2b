/*
 * Enabling the panel shows the win or the loss side, a posed model and, for staged games, the row
 * of stage marks. The result is read from isWin, level and levelGame_Type, which must therefore be
 * set before the panel is enabled. Disabling takes away what the showing added: the ads, the
 * loaded model, the model space and running delays. The buttons either go home and destroy the
 * game, or hand control back to a game that can continue.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "platform/QxUtils.h"
#include "shell/MyAudios.h"
#include "shell/MyTool.h"
#include "shell/RankUI.h"
#include "shell/StagedGame.h"
#include "shell/newUI_gameUI.h"
#include "shell/newUI_mainUI.h"
#include "squid/common/SquidAssets.h"

namespace calm {
namespace {

constexpr int kWeChatAdLocations[] = {7, 8, 9};
constexpr float kRibbonSeconds = 2, kWinVolume = 0.3f;
/// By LevelGame_Type.
constexpr std::array kLightIntensities{0.6f, 0.5f, 1.f};
/// The one state of the two sets of clips that a model is given.
constexpr const char* kModelState = "show";

struct ModelPose {
  Vec3 position, euler;
  float scale;
};
// ShowModel takes the first pose for staged games and the second for the puppet campaign; the log
// bridge uses neither.
const ModelPose kRunnerPose{{}, {}, 20}, kPuppetPose{{0, -2, 0}, {5, 0, 0}, 2.8f};

// Outside package mode the model comes from the resources folder. In package mode it comes from a
// bundle that must already be held; otherwise the result is null and ShowModel leaves the podium
// empty.
Asset<Template> loadPuppetModel() {
  const std::string package = format("puppet_assetbundle_{}", MyGameManager::currentPuppetStage());
  if (!SquidAssets::inPackageMode()) return Resources::load<Template>("puppet/" + package + "/trueMode_1");
  const auto held = ProjectStart::Instance->assestBundleManager->held(package);
  return held ? held->load<Template>("trueMode_1") : nullptr;
}

}  // namespace

/// The result screen of the staged games, the puppet campaign and the log bridge.
class squicGame_jieSuanUI : public SettlementPanel {
 public:
  Ref<Object> ModelPar_youYu_muOu, ModelPar_duMuQiao, showModelSpace, model;
  TweenList allTweens{this};
  std::vector<Ref<Object>> cnObjs, enObjs;
  Ref<Object> winPanel, failPanel, failTexts, progress, level_greens, level_reds, caiDai;
  Asset<ClipSet> animatorController_win, animatorController_lose;
  Asset<Clip> winAudioClip, loseAudioClip;
  /// The places gained on the leaderboard.
  Ref<Text> jieYaPaiMing;
  Ref<Light> light;

  void Btn_Home() {
    click();
    // The games that go on behind this panel have kept the overlay.
    ProjectStart::Instance->gameUI->object()->setActive(false);
    ProjectStart::Instance->mainUI->object()->setActive(true);
    object()->setActive(false);
    // The game may be gone already, so it is checked before it is destroyed.
    if (newUI_mainUI::game) newUI_mainUI::game->destroy();
  }

  void Btn_ContinueOrRestart() {
    const Ref<ContinuableGame> game =
        newUI_mainUI::game ? newUI_mainUI::game->getBelow<ContinuableGame>(true) : nullptr;
    // Staged games are continued by the main UI and need no ContinuableGame. Another game without
    // one has nothing to continue, so the button acts as Btn_Home.
    if (!isStaged() && !game) return Btn_Home();
    click();
    isStaged() ? ProjectStart::Instance->mainUI->ContinueYouYuGame() : game->continueAfterSettlement();
    object()->setActive(false);
    // Brings back the ad that this panel's ShowAd hid on the game UI.
    if (MyGameManager::IsYiLaiGameUIGame()) ProjectStart::Instance->gameUI->ShowAd();
  }

 private:
  bool isStaged() const { return levelGame_Type == LevelGame_Type::youYu; }

  void onEnable() override {
    ShowAd();
    MyTool::ShowLanguageObjs(cnObjs, enObjs);
    progress->setActive(isStaged());
    // The type is used as an index from 0 to 2; at() throws for a type without an entry in the
    // table.
    light->intensity = kLightIntensities.at(int(levelGame_Type));
    winPanel->setActive(isWin);
    failPanel->setActive(!isWin);
    caiDai->setActive(isWin);
    isWin ? celebrate() : console();
    ShowModel();
    SetLevelProgress();
  }

  void onDisable() override {
    HideAd();
    // The field is emptied as the model is destroyed, so a later disabling cannot destroy it
    // twice.
    if (model) std::exchange(model, nullptr)->destroy();
    if (showModelSpace) showModelSpace->setActive(false);
    // Otherwise a ribbon delay left from this showing could hide the ribbon early in the next one.
    allTweens.killAll();
  }

  static void click() {
    MyAudios::Instance()->Reset();
    MyAudios::Instance()->PlayGameBtnCommonSound_SquicGame();
  }

  static void ShowAd() {
    MyGameManager::RunAd({}, {}, [] {
      for (const int location : kWeChatAdLocations) QxUtils::adManager->showCustomAd({.location = location});
      if (MyGameManager::IsYiLaiGameUIGame()) ProjectStart::Instance->gameUI->HideAd();
    });
  }

  static void HideAd() {
    MyGameManager::RunAd({}, {}, [] {
      for (const int location : kWeChatAdLocations) QxUtils::adManager->hideCustomAd(location);
    });
  }

  void celebrate() {
    caiDai->get<Skeleton>()->reset();
    MyTool::DelayToDo([this] { caiDai->setActive(false); }, kRibbonSeconds, &allTweens);
    MyAudios::Instance()->PlaySound(winAudioClip, false, kWinVolume);
    SetJieYaZhi();
  }

  void console() {
    // Other languages leave the children of failTexts as they are.
    if (MyGameManager::isChinese()) {
      const bool fell = levelGame_Type == LevelGame_Type::duMuQiao;
      MyTool::ShowObjTargetChildObj(failTexts, fell ? "changeFaillTxt_cn" : "failTxt_cn");
    }
    MyAudios::Instance()->PlaySound(loseAudioClip);
  }

  void SetJieYaZhi() {
    const Ref<RankUI> rank = RankUI::Instance();
    // A gain lowers the rank number, so the old rank is read before the points are added: from 120
    // to 95 the text is "25".
    const int before = rank->jieYaPaiMing;
    rank->AddJieYaZhi();
    jieYaPaiMing->text = std::to_string(before - rank->jieYaPaiMing);
  }

  void ShowModel() {
    const bool onLog = levelGame_Type == LevelGame_Type::duMuQiao;
    showModelSpace->setActive(true);
    MyTool::ShowObjTargetChildObj(showModelSpace->find("Mood"), isWin ? "Won" : "Lost");
    ModelPar_youYu_muOu->setActive(!onLog);
    ModelPar_duMuQiao->setActive(onLog);
    // The log bridge's figure is already in the scene, so it is only animated and `model` stays
    // empty.
    if (onLog)
      return ModelPar_duMuQiao->find("Role_JieSuan")->get<Animator>()->restart(isWin ? "happy_jieSuan" : "fail");

    const Asset<Template> stored =
        isStaged() ? SquidAssets::load<Template>("PlayerAndAIs", "PAA_8") : loadPuppetModel();
    if (!stored) return;
    model = instantiate(stored, {.parent = ModelPar_youYu_muOu});
    const ModelPose& pose = isStaged() ? kRunnerPose : kPuppetPose;
    model->setLocalPosition(pose.position);
    model->setLocalEuler(pose.euler);
    model->setLocalScale(pose.scale);
    // Comes after the pose, because it measures the rig with the pose's scale applied.
    standOnPodium();
    animateModel();
    MyTool::SetObjAllChildsLayer(model, "ShowModels");
  }

  /// The models come in very different sizes, which their parent makes up for.
  void standOnPodium() {
    const Ref<Object> rig = model->findBelow("Bip001"), podium = ModelPar_youYu_muOu->parent();
    if (!rig) return;
    // Brings the rig to a world height scale of 1. With the parent at 1 and the rig at 20, the
    // parent becomes 0.05. The parent keeps this for the next showing, where the division starts
    // from the scale then measured, so the corrections do not pile up.
    ModelPar_youYu_muOu->setLocalScale(ModelPar_youYu_muOu->localScale() / rig->worldScale().y);
    // Scaling the parent moves the rig, so the offset to the podium is taken afterwards.
    ModelPar_youYu_muOu->translateWorld(podium->position() - rig->position());
  }

  void animateModel() {
    Ref<Animator> animator = model->getBelow<Animator>();
    if (!animator) animator = model->add<Animator>();
    // The clips and the start state must be in place before restart looks for the state.
    animator->clips = isWin ? animatorController_win : animatorController_lose;
    animator->startState = kModelState;
    animator->restart(kModelState);
  }

  void SetLevelProgress() {
    if (!isStaged()) return;
    level_greens->setActive(true);
    level_reds->setActive(!isWin);
    for (int stage = 1; stage <= StagedGameInfo::kStages; ++stage) {
      // Winning stage 3 lights greens 1 to 3; losing it lights greens 1 and 2 and red 3.
      level_greens->find(format("green_{}", stage))->setActive(isWin ? stage <= level : stage < level);
      level_reds->find(format("red_{}", stage))->setActive(stage == level);
    }
  }
};

CALM_COMPONENT(squicGame_jieSuanUI) {
  FIELDS(ModelPar_youYu_muOu, ModelPar_duMuQiao, showModelSpace, isWin, model, cnObjs, enObjs, winPanel, failPanel,
         level_greens, level_reds, caiDai, level, animatorController_win, animatorController_lose, winAudioClip,
         loseAudioClip, jieYaPaiMing, levelGame_Type, progress, light, failTexts);
  HANDLERS(Btn_Home, Btn_ContinueOrRestart);
}

}  // namespace calm
