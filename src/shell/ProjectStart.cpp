/*
 * Takes the game from its first scene to a running root object, or to a notice and exit code 1.
 * onStart publishes Instance, settles the language and then either activates the root already in
 * the scene or downloads a package and builds the root from it. Both ways meet in activateRoot,
 * which fills the references that the rest of the shell uses. Failures before the scene exists go
 * through endWithoutTheGame, later ones through endWithNotice.
 */
#include "shell/ProjectStart.h"

#include "engine/host/Engine.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "platform/PlatUtils.h"
#include "platform/QxTimer.h"
#include "platform/QxUtils.h"
#include "shell/AssestBundleManager.h"
#include "shell/MyGameManager.h"
#include "shell/Notices.h"
#include "shell/ProjectLoadingUI.h"
#include "shell/newUI_gameUI.h"
#include "shell/newUI_mainUI.h"

namespace calm {

CALM_COMPONENT(ProjectStart) {
  FIELDS(fpsUI, projectLoadingUI, testHideObjPar, assestBundleManager, SIMHEI_Font, game_scene_root, myGameManager,
         mainUI, gameUI, systemArialFont);
}

namespace {

constexpr int kHandMadeLevels = 42, kLevelsBeforeARepeat = 20;
constexpr const char* kRootName = "game_scene_root";
/// The scenes when their list cannot be read.
const bool builtInOrder = (Scene::setBuiltInOrder({"Main_NewUI"}), true);

/// How long a start-up that cannot go on says why before the game ends.
constexpr float kLastWordSeconds = 6;

/// The scene of the platform alone, which shows a notice when the game's own cannot be.
constexpr const char* kPlainScene = "platformOnly";

/// Without the game's scene, the notice stands on the plain one, and the clock is the platform's own.
void endWithoutTheGame(Scene::StartFailure why) {
  // onStart has not chosen a language on this path, and the notices read it.
  MyGameManager::language = options().language.starts_with("zh") ? Language::Chinese : Language::English;
  Scene::load(kPlainScene);
  // The zero timeout puts the notice off until this call has returned, after the plain scene was
  // asked for. The second timer starts with the notice, so the full time is left to read it.
  QxTimer::SetTimeout(0, [why] {
    (why == Scene::StartFailure::FolderTaken ? Notices::anotherCopyIsOpen : Notices::filesAreDamaged)(kLastWordSeconds);
    QxTimer::SetTimeout(kLastWordSeconds, [] { Engine::quit(1); });
  });
}
// The handler is registered while statics are initialised; the bool just gives the call a place to
// run.
const bool startFailureTold = (Scene::whenStartFails(endWithoutTheGame), true);

Ref<Object> rootParent() { return Scene::find("/game_scene_root_par"); }

bool mustAskAboutPrivacy() {
  const bool imitatesOppo =
      PlatUtils::isDebug() && MyGameManager::debugTestRunPlatform == DebugTestRunPlatform::oppoMiniGame;
  return QxUtils::openAd && (PlatUtils::isOppoKyx() || imitatesOppo);
}

}  // namespace

void ProjectStart::onStart() {
  QxUtils::LaunchAdCompent();
  InitLevelNums();
  Log::info("QQQQQ当前打包本地版本：{}", MyGameManager::当前打包本地版本);
  QxUtils::FixedWeChatInputSystem();
  Instance = this;
  const Ref<Object> assets = Scene::find("/PackageAssetsPar");
  systemArialFont = assets->find("PackageAssets/PackageAssetsCanvas/ArialText")->get<Text>()->font;
  if (mustAskAboutPrivacy()) QxUtils::showPrivacyPanel(false);
  testHideObjPar->setActive(false);
  // In debug runs the language stays as it was set beforehand.
  if (!PlatUtils::isDebug()) {
    MyGameManager::language = options().language.starts_with("zh") ? Language::Chinese : Language::English;
  }

  if (MyGameManager::loadAssestMode == LoadAssestMode::DirectByResource) {
    activateRoot(rootParent()->find(kRootName));
  } else if (MyGameManager::loadAssestMode == LoadAssestMode::LoadByAssestBundle_Remote) {
    downloadRoot();
  }
}

void ProjectStart::downloadRoot() {
  // The scene's own root goes at once, so that lookups by this name cannot meet it beside the
  // packaged one.
  rootParent()->find(kRootName)->destroyNow();
  projectLoadingUI->setActive(true);
  if (QxUtils::openAd) {
    QxUtils::showLoadPageWechatInterstitialAd("xxxxxxxxxx", whileAlive([this] {
                                                hasHandleLoadAd = true;
                                                if (hasLoadFinishStartAssest) buildRootFromPackage();
                                              }));
  }
  assestBundleManager->Init(whileAlive([this] {
    // The flag means that the package is here but the ad is still pending on the web. Ad first:
    // the flag becomes false and the root is built here. Package first: it becomes true and the
    // ad's callback builds. Off the web it stays false, so a late ad callback does not build a
    // second root.
    hasLoadFinishStartAssest = PlatUtils::isWebPlayer() && QxUtils::openAd && !hasHandleLoadAd;
    if (!hasLoadFinishStartAssest) buildRootFromPackage();
  }));
}

void ProjectStart::buildRootFromPackage() {
  const auto package = assestBundleManager->held(kRootName);
  const Asset<Template> stored = package ? package->load<Template>(kRootName) : nullptr;
  // A missing package and a package without the template end the same way.
  if (!stored) {
    Log::error("The start-up package did not arrive, so the game cannot start. Check the setting contentUrl.");
    return endWithNotice(Notices::contentDidNotArrive);
  }
  const Ref<Object> root = instantiate(stored, {.parent = rootParent()});
  root->name = kRootName;
  activateRoot(root);
}

void ProjectStart::endWithNotice(void (*notice)(float seconds)) {
  projectLoadingUI->get<ProjectLoadingUI>()->stopLoading();
  notice(kLastWordSeconds);
  // Unscaled, so the game also ends when the time scale is 0.
  tweens.after(this, kLastWordSeconds, [] { Engine::quit(1); }).unscaled();
}

void ProjectStart::StopForDamagedFiles(const std::string& why) {
  static bool stopping = false;
  Log::error("{}", why);
  // Every reason is logged, but a second call must not raise another notice or start another
  // timer.
  if (std::exchange(stopping, true)) return;
  // With no Instance there is no loading screen to stop and no component to carry the timer.
  if (!Instance) return Engine::quit(1);
  Instance->endWithNotice(Notices::filesAreDamaged);
}

void ProjectStart::activateRoot(Ref<Object> root) {
  game_scene_root = root;
  myGameManager = root->find("Start")->get<MyGameManager>();
  // The references are filled before the root is switched on, so its components can use them as
  // they start.
  InitGame();
  root->setActive(true);
}

void ProjectStart::InitGame() {
  const Ref<Object> canvas = game_scene_root->find("GameRoot/MyCanvas");
  mainUI = canvas->find("MainUI")->get<newUI_mainUI>();
  gameUI = canvas->find("GameUI")->get<newUI_gameUI>();
}

void ProjectStart::InitLevelNums() {
  auto& order = MyGameManager::muOuRenNums;
  Random random(rng().next());
  for (int i = 0; i < int(order.size()); ++i) {
    // The first 42 entries are 1 to 42 and pass at once. Later ones are drawn again until they
    // differ from the last twenty; twenty values cannot use up 42 levels, so the loop ends.
    do {
      order[i] = i < kHandMadeLevels ? i + 1 : random.between(1, kHandMadeLevels);
    } while (!MuOuRenLevel_IsValueValid(order, order[i], i));
  }
}

bool ProjectStart::MuOuRenLevel_IsValueValid(std::span<const int> array, int value, int currentIndex) {
  // Near the start the window is shorter: index 5 looks at entries 0 to 4, index 50 at entries 30
  // to 49. The entry at currentIndex itself is left out, as InitLevelNums has already written the
  // candidate there.
  const int first = std::max(currentIndex - kLevelsBeforeARepeat, 0);
  return std::ranges::count(array.subspan(first, currentIndex - first), value) == 0;
}

void ProjectStart::onUpdate() {
  if (!MyGameManager::openKeyBoardPauseGame) return;
  // 1 minus the scale swaps 0 and 1; any other scale, such as slow motion, is left alone.
  if (Input::keyPressed("D") && (Time::scale() == 0 || Time::scale() == 1)) Time::setScale(1 - Time::scale());
  if (Input::keyPressed("J")) Scene::load(0);
}

}  // namespace calm
