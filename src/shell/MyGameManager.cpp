/*
 * Starts the shell from stored data and routes ads, sound and unlocks by edition and setting.
 * Waking clears the store if asked, then InitGameData restores the volume and the list of played
 * games, and StartGame chooses the menu and shows the game root. The static methods read the
 * settings from local storage at each call, so a change takes effect without being passed around.
 * Ad calls go through RunAd or ShowVideoAd, which both respect QxUtils::openAd.
 */
#include "shell/MyGameManager.h"

#include <ranges>

#include "engine/io/Store.h"
#include "platform/PlatUtils.h"
#include "platform/QXLocalStorage.h"
#include "platform/QxUtils.h"
#include "shell/MyAudios.h"
#include "shell/Notices.h"
#include "shell/ProjectStart.h"
#include "shell/RankUI.h"
#include "shell/StagedGame.h"
#include "shell/newUI_gameUI.h"
#include "shell/newUI_mainUI.h"

namespace calm {

CALM_COMPONENT(MyGameManager) {
  FIELDS(gameRooot, paoPaoLongObj, newUI_MainUI_1, newUI_GameUI_1, SquicGame_JieSuanUI_1, squicGame_FuHuoUI_1, rankUI,
         olderMenu, maxPlaySortLevel, hasPlayGames, sumGameStage);
}

namespace {

// The setting's name is the member's own spelling, so renaming a member also renames its switch.
#define SWITCH(name) Setting(#name, MyGameManager::name),
const Setting kSwitches[] = {
    CALM_EACH(SWITCH, isClearGameData, loadAssestMode, 当前打包本地版本, isUseFormalRemoteRes, isOpenRankMode, isNewUI,
              isHideNewUI_Logo, curLogoName, debugTestRunPlatform, isRemovePaoPaoLong, isRemove_quanJiBiSai,
              isRemove_jingXiDan, isRemove_boYinJi, isRemoveEyuYaYi, isRemove_chuiPaoPao, isRemve_game_duMuQiao,
              isOpenFpsUI, openKeyBoardPauseGame, OpenQuickClearance, isTest_DirectEnterSmallGame, testDirEnterGameName,
              isTestCharacetrMode, isOpen_MuOuRen_Select_Level_mainUI_ui, language)};
#undef SWITCH

// Lies below the ranges in the table, which begin at 0 or 1, so it cannot be mistaken for a forced
// value.
constexpr int kUnforced = -1;
// Taken from the array's size, so that a permitted level minus one is an index into muOuRenNums.
constexpr int kPuppetLevels = int(MyGameManager::muOuRenNums.size());

// A number outside its range is refused at start-up, where it would otherwise leave a screen that never ends.
const Setting kNumberedSwitches[] = {
    {"youYuGame_hardLevel", MyGameManager::youYuGame_hardLevel, 0, StagedGameInfo::kStages - 1, kUnforced},
    {"jieYaZhi", MyGameManager::jieYaZhi, 0, RankUI::kHighestScore, kUnforced},
    {"jieYaPaiMing", MyGameManager::jieYaPaiMing, 1, RankUI::kLastPlace, kUnforced},
    {"maxPuppetLevel", MyGameManager::maxPuppetLevel, 1, kPuppetLevels},
    {"setCurrPuppetLevel", MyGameManager::setCurrPuppetLevel, 1, kPuppetLevels, kUnforced},
    {"muOuRenDefaultLevel", MyGameManager::muOuRenDefaultLevel, 1, kPuppetLevels},
};

// Players' saved data lies under these keys: changing one loses what was stored under it.
constexpr const char* kSoundKey = "IsOpenSound";
constexpr const char* kVibrationKey = "IsOpenVibration";
constexpr const char* kPlayedGamesKey = "hasPlayerGames";
constexpr const char* kUnlockKeyPrefix = "UnlockGameMode_";

void runIfSet(const Action& action) {
  if (action) action();
}

// The imitated edition counts only in a debug run, so its default does not affect other runs.
bool editorImitates(DebugTestRunPlatform edition) {
  return PlatUtils::isDebug() && MyGameManager::debugTestRunPlatform == edition;
}

// Reads the setting afresh instead of remembering the earlier volume, so a change made during a
// video is respected.
void restoreVolume() { Audio::setVolume(MyGameManager::IsOpenSound() ? 1 : 0); }

void showAndroidBanner(int location) {
  const Action show = [location] { QxUtils::adManager->showBannerAd(location); };
  MyGameManager::RunAd(show, show, {});
}

}  // namespace

Ref<MyGameManager> MyGameManager::GetMyGameManager() { return ProjectStart::Instance->myGameManager; }

// Any stored text but "off" counts as on.
bool MyGameManager::IsOpenSound() { return QXLocalStorage::getStringItem(kSoundKey) != "off"; }
bool MyGameManager::IsOpenVibration() { return QXLocalStorage::getStringItem(kVibrationKey) != "off"; }
void MyGameManager::storeSound(bool on) { QXLocalStorage::setStringItem(kSoundKey, on ? "on" : "off"); }
void MyGameManager::storeVibration(bool on) { QXLocalStorage::setStringItem(kVibrationKey, on ? "on" : "off"); }

void MyGameManager::Vibrate(std::int64_t milliseconds) {
  if (IsOpenVibration()) QxUtils::Vibrate(milliseconds);
}

// For a menu icon the key is the name of its object, as LevelCheck passes it.
bool MyGameManager::isUnlockedByVideo(const std::string& key) {
  return QXLocalStorage::getStringItem(kUnlockKeyPrefix + key) == "true";
}

void MyGameManager::storeUnlock(const std::string& key) {
  QXLocalStorage::setStringItem(kUnlockKeyPrefix + key, "true");
}

// With ads off, success is granted at once, without a message or a change of volume. Otherwise
// exactly one of the two answers is expected, and each restores the volume before it runs the
// caller's action, so that sounds started there can be heard.
void MyGameManager::ShowVideoAd(Action onSuccess, const std::string& chineseMessage, const std::string& englishMessage,
                                Action onFailure) {
  if (!QxUtils::openAd) return runIfSet(onSuccess);
  Audio::setVolume(0);
  // The message is chosen when the video is requested, so a later change of language does not
  // alter it.
  const auto watched = [onSuccess, message = isChinese() ? chineseMessage : englishMessage] {
    restoreVolume();
    runIfSet(onSuccess);
    QxUtils::showMsg(message);
  };
  const auto failed = [onFailure](const std::string& reason) {
    restoreVolume();
    QxUtils::showMsg(reason);
    runIfSet(onFailure);
  };
  QxUtils::adManager->showReardVideoAd(RewardVideoCallBack{watched, failed});
}

// A real Android device chooses by language, an imitated one by its edition: imitating
// Android_Overseas runs androidOverseas even in Chinese. OPPO shares the androidHome action. The
// order matters, since imitating Android or OPPO is tested before WeChat. An empty action is
// skipped.
void MyGameManager::RunAd(const Action& androidHome, const Action& androidOverseas, const Action& weChat) {
  using enum DebugTestRunPlatform;
  if (!QxUtils::openAd) return;
  if (PlatUtils::isAndroid()) {
    runIfSet(isChinese() ? androidHome : androidOverseas);
  } else if (PlatUtils::isOppoKyx() || editorImitates(Android_Home) || editorImitates(oppoMiniGame)) {
    runIfSet(androidHome);
  } else if (editorImitates(Android_Overseas)) {
    runIfSet(androidOverseas);
  } else if (PlatUtils::isWechat() || editorImitates(WeChat)) {
    runIfSet(weChat);
  }
}

// Unlike RunAd, this ignores openAd and the language, and its second action runs on any web
// player.
void MyGameManager::RunFun_android_weChat(const Action& android, const Action& weChat) {
  using enum DebugTestRunPlatform;
  if (PlatUtils::isAndroid() || editorImitates(Android_Home) || editorImitates(Android_Overseas)) {
    runIfSet(android);
  } else if (PlatUtils::isWebPlayer() || editorImitates(WeChat)) {
    runIfSet(weChat);
  }
}

void MyGameManager::ShowPaoPaoLongOtherUIAd() { showAndroidBanner(QxAdLocation::Pause); }
void MyGameManager::ShowPaoPaoLongMainUIAd_NotContaionFirstIntersititial() { showAndroidBanner(QxAdLocation::Skin); }
void MyGameManager::ShowPaoPaoLongOtherUI_IsInGameUI_Ad() { showAndroidBanner(QxAdLocation::Game); }

bool MyGameManager::GameIsOpenRankMode(const std::string& templateName) {
  // The puppet game is matched by part of its name, because its template ends in the stage number.
  return isOpenRankMode && templateName != "ab1_enterGame_shiLaiMu" && templateName != "newAb1_enterGame_duMuQiao" &&
         templateName != "newAb1_enterGame_quanJiBiSai" &&
         templateName.find("puppet_enterGame_puppet") == std::string::npos;
}

bool MyGameManager::IsYiLaiGameUIGame() {
  const std::string& name = ProjectStart::Instance->mainUI->curGameName;
  return name == "木偶人" || name == "独木桥";
}

SumGameStage MyGameManager::GetSumGameStage() {
  // Compares the number of different games played with the limit: at a limit of 500, 499 games
  // give AllUnlock and 500 give AllVedioLock.
  return sumGameStage = curPlaySortLevel() >= maxPlaySortLevel ? SumGameStage::AllVedioLock : SumGameStage::AllUnlock;
}

void MyGameManager::CheckCurGameOnBtn(const std::string& key) {
  // Keeping each key once makes the list's length the number of different games.
  if (std::ranges::count(hasPlayGames, key)) return;
  hasPlayGames.push_back(key);
  std::string joined;
  for (const std::string& played : hasPlayGames) {
    // Playing a and then b stores "+a+b". The plus sign separates the keys, so no key may contain
    // one. InitGameData drops the empty piece before the first.
    if (!played.empty()) joined += "+" + played;
  }
  QXLocalStorage::setStringItem(kPlayedGamesKey, joined);
}

void MyGameManager::onWake() {
  if (!instance) instance = this;
  // Must come before InitGameData, which reads the stored settings and the played games.
  if (isClearGameData) {
    Store::clear();
    Log::info("清除游戏存档成功！");
  }
  paoPaoLongObj->setActive(!isRemovePaoPaoLong);
  Store::whenUnsaved([](const std::string&) { Notices::progressCannotBeSaved(); });
  InitGameData([this] { StartGame(); });
}

void MyGameManager::InitGameData(const Action& done) {
  Audio::setPaused(false);
  restoreVolume();
  // Replaces the volume just restored: here the volume stays at 1, and silence comes from stopping
  // the players.
  if (PlatUtils::isOppoKyx()) {
    Audio::setVolume(1);
    if (!IsOpenSound()) MyAudios::Instance()->CloseSound_For_Oppo();
  }

  // Without this, a second call would append the stored keys to those already held.
  hasPlayGames.clear();
  const std::string played = QXLocalStorage::getStringItem(kPlayedGamesKey);
  for (const auto key : std::views::split(played, '+')) {
    if (!key.empty()) hasPlayGames.emplace_back(key.begin(), key.end());
  }
  maxPlaySortLevel = 500;

  // The configured number replaces the static default only when this event runs.
  QxUtils::registerServerInitEvent(
      [] { showIntersiti_paoMoFinishNum = QxUtils::getConfigIntValue("showIntersiti_paoMoFinishNum", 4); });
  runIfSet(done);
}

void MyGameManager::StartGame() {
  if (!isNewUI) {
    newUI_MainUI_1->object()->setActive(false);
    olderMenu->setActive(true);
    // The older launcher shows no bar, so a full one only restarts the toy's round.
    isOpenRankMode = false;
  }
  // Shown last, once the menu and the rank mode are settled.
  gameRooot->setActive(true);
}

}  // namespace calm
