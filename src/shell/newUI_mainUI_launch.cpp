/*
 * Carries a game from a tap on its icon to a running instance, and a staged game on to its
 * settlement. A locked icon first asks for a video; then the launch is reported, the loading
 * screen covers a timed wait, and the template comes from the resources or from a package.
 * enterGame swaps the new instance in for the old one and trades the menu for the overlay, while a
 * failed load leads back to the menu. Staged games report wins and losses through callbacks that
 * rely on the current game's name and difficulty kept here.
 */
#include "engine/ui/Image.h"
#include "platform/QxGameAnalytics.h"
#include "platform/QxUtils.h"
#include "shell/AssestBundleManager.h"
#include "shell/MenuParts.h"
#include "shell/MyAudios.h"
#include "shell/MyGameManager.h"
#include "shell/Notices.h"
#include "shell/ProjectLoadingUI.h"
#include "shell/ProjectStart.h"
#include "shell/StagedGame.h"
#include "shell/newUI_gameUI.h"
#include "shell/newUI_mainUI.h"

namespace calm {
namespace {

constexpr float kUsualLoadSeconds = 2.5f, kShortestLoadSeconds = 0.1f;
/// A longer load would leave the player before a loading screen that seems to hang, so it is taken for damage.
constexpr float kLongestLoadSeconds = 10;
/// A template's first load is given this much of the loading time for itself.
constexpr float kFirstLoadSeconds = 0.5f;

const Placement kAtOrigin{.position = Vec3(0), .rotation = Quat()};

Ref<ProjectLoadingUI> loadingScreen() { return ProjectStart::Instance->projectLoadingUI->get<ProjectLoadingUI>(); }

// The part before the first underscore chooses the package: "ab2_x" gives "games_bundle_2". For
// "puppet" the last part counts as well, so "puppet_x_3" gives "puppet_assetbundle_3". An unknown
// prefix gives an empty name.
std::string packageOf(const std::string& templateName) {
  const std::string prefix = templateName.substr(0, templateName.find('_'));
  if (prefix == "ab1" || prefix == "ab2" || prefix == "ab3") return "games_bundle_" + prefix.substr(2);
  if (prefix == "squid") return "squid_assetbundle";
  if (prefix == "puppet") return "puppet_assetbundle" + templateName.substr(templateName.rfind('_'));
  if (prefix == "newAb1") return "games_bundle_new_1";
  return "";
}

// The tests run from the special folders to the general one: "newAb1_x" becomes
// "games_bundle_new_1/newAb1_x", while "ab1_x" falls through to "Games/ab1_x".
std::string resourcePathOf(const std::string& templateName) {
  if (MyGameManager::isSquidGame(templateName)) return "squid_assetbundle/Games/" + templateName;
  if (templateName.find("puppet_enterGame_puppet") != std::string::npos) {
    return format("puppet/puppet_assetbundle_{}/{}", MyGameManager::currentPuppetStage(), templateName);
  }
  return (templateName.starts_with("newAb1_") ? "games_bundle_new_1/" : "Games/") + templateName;
}

/// The usual time holds until the configuration has arrived.
float configuredLoadSeconds() {
  // The callback may run after this function has returned, so it shares ownership of the value; a
  // reference to a local would dangle. Such a late answer no longer changes the result of this
  // call.
  const auto seconds = std::make_shared<float>(kUsualLoadSeconds);
  QxUtils::registerServerInitEvent([seconds] {
    *seconds = QxUtils::getConfigFloatValue("sub_game_load_time", kUsualLoadSeconds);
    // A value beyond the limit falls back to the usual time and is not cut to the limit: 12
    // becomes 2.5, while 10 is kept.
    if (*seconds > kLongestLoadSeconds) {
      Log::warning("The configured sub_game_load_time of {} s is beyond the longest load, {} s: {} s are used",
                   *seconds, kLongestLoadSeconds, kUsualLoadSeconds);
      *seconds = kUsualLoadSeconds;
    }
  });
  return *seconds;
}

std::string displayNameOf(const StagedGameInfo* staged) { return staged ? staged->displayName : ""; }

}  // namespace

bool newUI_mainUI::runs(const std::string& key) {
  // An instance bears its template's name with "(Clone)" added, so the key is turned into a
  // template name first. Without a game the answer is false.
  return game && game->name == MyGameManager::GetTemplateName(key) + "(Clone)";
}

void newUI_mainUI::EnterGame(Ref<Object> icon) {
  // Remembered before the branch on the lock, because the loading screen shows this image on
  // either path.
  curGameImage = icon->find("gameIcon")->get<Image>();
  curGameSelectBtn = icon;
  MyAudios::Instance()->PlayBtnSound();
  if (icon->get<LevelCheck>()->isUnLock) return goToGame(icon->name);

  // The unlock is stored before the launch, so a game that then fails to load need not be unlocked
  // again.
  const auto unlock = [this, icon] {
    MyGameManager::storeUnlock(icon->name);
    icon->get<LevelCheck>()->SetIsLock(true);
    goToGame(icon->name);
  };
  // The overlay's offer of a next game leaves nothing on the screen to come back to.
  const auto stayInMenu = [this] {
    if (!gameUIObj->activeSelf()) object()->setActive(true);
  };
  // The video's answer can come much later, so both callbacks are bound to the life of this menu.
  MyGameManager::ShowVideoAd(whileAlive(unlock), "解锁游戏成功", "unlock game succeed", whileAlive(stayInMenu));
}

void newUI_mainUI::goToGame(const std::string& key) {
  curGameName = MyGameManager::GetRealGameName(key);
  // The reports come before the branch below, so the game with a scene of its own is counted too.
  // A replay through ContinueYouYuGame skips this method and its reports.
  MyGameManager::GetMyGameManager()->CheckCurGameOnBtn(key);
  MyGameManager::SmallGameReport(key);
  QxGameAnalytics::EventWithName(format("顺序-{}-{}", MyGameManager::gameClickIndex++, curGameName));
  // This game is a whole scene, so it needs no template, overlay or timed wait.
  if (key == "enterGame_paoPaoLong") {
    Scene::loadInBackground("Loading");
    return;
  }
  ReflashUI();
  loadAndEnterGame(MyGameManager::GetTemplateName(key));
}

void newUI_mainUI::loadAndEnterGame(const std::string& templateName) {
  lastGameTemplateName = templateName;
  loadingScreen()->showForGame(curGameImage);
  float seconds = configuredLoadSeconds();
  // With the usual 2.5 s, the first launch of a template waits 2 s and later ones 2.5 s. A
  // configured 0.3 s would give -0.2 s the first time, which the shortest time raises to 0.1 s.
  if (!std::ranges::count(hasOpenGames, templateName)) {
    hasOpenGames.push_back(templateName);
    seconds -= kFirstLoadSeconds;
  }
  // The name is captured by value, since the caller's string may be gone when the wait ends.
  const auto load = [this, templateName] { loadTemplate(templateName); };
  tweens.after(this, std::max(seconds, kShortestLoadSeconds), load).in(allTweens);
  DelayTiaoYongChaPing();
}

// A copy is passed because loadAndEnterGame assigns to the very member that its parameter would
// otherwise refer to.
void newUI_mainUI::ContinueYouYuGame() { loadAndEnterGame(std::string(lastGameTemplateName)); }

void newUI_mainUI::DelayTiaoYongChaPing() {
  // Any configured text other than "true" turns this ad off. Without ads the configuration is not
  // asked.
  if (QxUtils::openAd && QxUtils::getConfigStrValue("enterMiniGameShowIntersititial", "true") == "true") {
    QxUtils::adManager->showIntersititialAd(QxAdLocation::None);
  }
}

void newUI_mainUI::loadTemplate(const std::string& templateName) {
  if (MyGameManager::loadAssestMode == LoadAssestMode::LoadByAssestBundle_Remote) return loadFromPackage(templateName);
  if (MyGameManager::isTest_DirectEnterSmallGame) {
    Log::info("loadAndEnterGame :{}", templateName);
    // A game that is being worked on may stand in the scene in place of its stored template.
    const Ref<Object> inScene =
        templateName.empty() ? nullptr : ProjectStart::Instance->testHideObjPar->find(templateName);
    if (inScene) return enterGame(templateName, instantiate(inScene, kAtOrigin));
  }
  loadFromResources(templateName);
}

void newUI_mainUI::loadFromResources(const std::string& templateName) {
  const std::string path = resourcePathOf(templateName);
  const Asset<Template> stored = Resources::load<Template>(path);
  // A missing template ends the launch here, before the running game or the menu is touched by
  // enterGame.
  if (!stored) return abandonLaunch("There is no game at " + path);
  enterGame(templateName, instantiate(stored, kAtOrigin));
}

void newUI_mainUI::loadFromPackage(const std::string& templateName) {
  const std::string name = packageOf(templateName);
  // A null package stands for a failed download. The same function serves a package already held,
  // at once, and one that has yet to load.
  const auto enter = [this, name, templateName](std::shared_ptr<Package> package) {
    if (!package) return abandonLaunch("ab: " + name + " == null");
    const Asset<Template> stored = package->load<Template>(templateName);
    if (!stored) {
      // Nothing else can use it, and a later launch may find a mended one.
      ProjectStart::Instance->assestBundleManager->release(name);
      return abandonLaunch("There is no " + templateName + " in " + name);
    }
    enterGame(templateName, instantiate(stored, kAtOrigin));
  };
  const Ref<AssestBundleManager> packages = ProjectStart::Instance->assestBundleManager;
  if (const auto package = packages->held(name)) return enter(package);
  // The menu may be gone when the package arrives, hence the guard that the direct call above does
  // not need.
  packages->loadSmallGameBundle(name, whileAlive(enter));
}

void newUI_mainUI::abandonLaunch(const std::string& why) {
  Log::error("{}", why);
  Notices::gameDidNotLoad();
  loadingScreen()->hide();
  // A game that asked for its next template has left the overlay up.
  gameUIObj->setActive(false);
  object()->setActive(true);
}

void newUI_mainUI::enterGame(const std::string& templateName, Ref<Object> instance) {
  // A video's late answer can start a launch while another game runs.
  if (game) game->destroy();
  // The old instance is destroyed before this, since its only handle in this class is overwritten
  // here.
  game = instance;
  object()->setActive(false);

  const Ref<newUI_gameUI> overlay = gameUIObj->get<newUI_gameUI>();
  const bool staged = MyGameManager::isSquidGame(templateName);
  // The overlay's name and widgets are set before it is shown, so what runs on its display finds
  // the values of this game and not of the last.
  if (staged) overlay->squicGameName = templateName;
  overlay->squicGame_gameUI_obj->setActive(staged);
  overlay->jieYaJinDu_ui->setActive(!staged && MyGameManager::GameIsOpenRankMode(templateName));
  gameUIObj->setActive(true);
  loadingScreen()->hide();
  if (staged) startStagedGame(templateName);
}

// The staged games

void newUI_mainUI::startStagedGame(const std::string& templateName) {
  // The result is used unchecked, so each template that isSquidGame accepts must have an entry in
  // StagedGameInfo.
  const StagedGameInfo& info = *StagedGameInfo::find(templateName);
  curSquicGameName = info.name;
  curSquicGameDiff = info.difficulty();
  // Name and difficulty are set before the stage starts, because the win and loss callbacks read
  // them. A template without this component gets no callbacks.
  if (const Ref<StagedGame> staged = game->get<StagedGame>()) {
    staged->startStage(curSquicGameDiff, whileAlive([this](int gold) { onSmallGameWinCB(gold); }),
                       whileAlive([this](int gold) { onSmallGameLoseCB(gold); }));
  }
  Log::info("(0-5)当前游戏难度:{}", curSquicGameDiff);
}

void newUI_mainUI::onSmallGameWinCB(int) {
  const StagedGameInfo* staged = StagedGameInfo::find(curSquicGameName);
  // The increment turns the zero-based difficulty into the stage just won. Winning at difficulty 2
  // reports stage 3, stores 3 and settles with level 4, the next stage.
  QxGameAnalytics::GameWin(++curSquicGameDiff, displayNameOf(staged));
  // After the last stage the difficulty wraps to 0, so the settlement shows level 1.
  if (curSquicGameDiff >= StagedGameInfo::kStages) curSquicGameDiff = 0;
  if (staged) staged->storeDifficulty(curSquicGameDiff);
  settle(curSquicGameDiff + 1, true);
}

void newUI_mainUI::onSmallGameLoseCB(int) {
  const Ref<Object> revivePanel = MyGameManager::GetMyGameManager()->squicGame_FuHuoUI_1;
  const bool canRevive = StagedGameInfo::find(curSquicGameName) && curSquicGameName != "baHe";
  // In this test mode a loss that could be revived is ignored and the game goes on. A loss in
  // "baHe" still ends it.
  if (canRevive && MyGameManager::isTestCharacetrMode) return;
  // Without a revive panel the loss is final at once.
  canRevive&& revivePanel ? revivePanel->setActive(true) : ToGameFailCB();
}

void newUI_mainUI::ToGameFailCB() {
  const StagedGameInfo* staged = StagedGameInfo::find(curSquicGameName);
  QxGameAnalytics::GameFail(curSquicGameDiff + 1, displayNameOf(staged));
  // A loss stores nothing, so the level shown is that of the stored difficulty, or 1 for an
  // unknown game.
  settle((staged ? staged->storedDifficulty() : 0) + 1, false);
}

void newUI_mainUI::settle(int level, bool won) {
  // Hiding the overlay ends the game, so this comes before the panel is shown. Without a panel the
  // player lands in the menu.
  gameUIObj->setActive(false);
  const Ref<SettlementPanel> panel = MyGameManager::GetMyGameManager()->SquicGame_JieSuanUI_1;
  panel ? panel->show(LevelGame_Type::youYu, level, won) : object()->setActive(true);
}

}  // namespace calm
