#pragma once

#include "engine/scene/Component.h"

namespace calm {

class newUI_gameUI;
class newUI_mainUI;
class RankUI;
class SettlementPanel;

enum class Language { Chinese, English };
CALM_ENUM(Language, Chinese, English);
enum class LoadAssestMode { DirectByResource, LoadByAssestBundle_Remote };
CALM_ENUM(LoadAssestMode, DirectByResource, LoadByAssestBundle_Remote);
enum class SumGameStage { AllUnlock, AllVedioLock };
/// The edition that the editor imitates.
enum class DebugTestRunPlatform { Android_Home, Android_Overseas, WeChat, pc, oppoMiniGame, Null };
CALM_ENUM(DebugTestRunPlatform, Android_Home, Android_Overseas, WeChat, pc, oppoMiniGame, Null);
enum class TestGame {
  正常模式,
  扔球,
  木头人,
  画饼,
  玻璃桥,
  酷跑,
  拔河,
  木偶人,
  独木桥,
  牙医,
  吹泡泡,
  播音机,
  惊喜蛋,
  拳击比赛
};
CALM_ENUM(TestGame, 正常模式, 扔球, 木头人, 画饼, 玻璃桥, 酷跑, 拔河, 木偶人, 独木桥, 牙医, 吹泡泡, 播音机, 惊喜蛋,
          拳击比赛);
/// The product edition whose logo and texts are shown.
enum class LogoName { dorvaPilenStrucka, mibruKasteloFi, lumaTarenVeshko, grisolTamberNu, zentaPorvikEbo };
CALM_ENUM(LogoName, dorvaPilenStrucka, mibruKasteloFi, lumaTarenVeshko, grisolTamberNu, zentaPorvikEbo);

/// The shell's central state: build switches, the player's settings, the registry of games and links to the screens.
class MyGameManager : public Component {
 public:
  // Build switches. `--set name=value` writes any of them; an override of -1 forces nothing.

  static inline bool isClearGameData = false;
  static inline LoadAssestMode loadAssestMode = LoadAssestMode::DirectByResource;
  static inline std::string 当前打包本地版本 = "2.1.7";
  static inline bool isUseFormalRemoteRes = true;
  /// The bar and the leaderboard are on. The platform's configuration can only switch it off.
  static inline bool isOpenRankMode = true;
  static inline bool isNewUI = true;
  static inline bool isHideNewUI_Logo = false;
  static inline LogoName curLogoName = LogoName::dorvaPilenStrucka;
  static inline DebugTestRunPlatform debugTestRunPlatform = DebugTestRunPlatform::Android_Overseas;
  static inline bool isRemovePaoPaoLong = true;
  static inline bool isRemove_quanJiBiSai = false, isRemove_jingXiDan = false, isRemove_boYinJi = false,
                     isRemoveEyuYaYi = false, isRemove_chuiPaoPao = false, isRemve_game_duMuQiao = false;

  static inline bool isOpenFpsUI = false;
  /// D pauses and J reloads the first scene.
  static inline bool openKeyBoardPauseGame = true;
  /// Space wins the running level of a staged game or of the puppet game.
  static inline bool OpenQuickClearance = true;
  static inline bool isTest_DirectEnterSmallGame = false;
  static inline TestGame testDirEnterGameName = TestGame::拳击比赛;
  /// Red light's character test: every runner wears one model, nobody is knocked out and no revive is offered.
  static inline bool isTestCharacetrMode = false;
  /// Forces the staged games' stage. A family's own switches live in its own header (`SquidSwitches`,
  /// `NewBundleSwitches`), so that adding one rebuilds that family alone.
  static inline int youYuGame_hardLevel = -1;
  static inline int jieYaZhi = -1, jieYaPaiMing = -1;
  static inline int maxPuppetLevel = 500, setCurrPuppetLevel = -1, muOuRenDefaultLevel = 1;
  static inline bool isOpen_MuOuRen_Select_Level_mainUI_ui = false;

  // State of this run

  static inline Language language = Language::Chinese;
  static inline int gameClickIndex = 1;
  /// Bubble-wrap sheets finished since their last interstitial, and how many earn one.
  static inline int paoMoFinishNum = 0, showIntersiti_paoMoFinishNum = 4;
  /// The hand-made puppet level of each campaign level, drawn at start-up.
  static inline std::array<int, 500> muOuRenNums{};
  static inline Ref<MyGameManager> instance;

  static Ref<MyGameManager> GetMyGameManager();
  static bool isChinese() { return language == Language::Chinese; }
  static std::string curMainSceneName() { return isNewUI ? "Main_NewUI" : "Main_OldUI"; }

  static bool IsOpenSound();
  static bool IsOpenVibration();
  static void storeSound(bool on);
  static void storeVibration(bool on);
  static void Vibrate(std::int64_t milliseconds);

  /// Whether a video has unlocked the game for good.
  static bool isUnlockedByVideo(const std::string& key);
  static void storeUnlock(const std::string& key);

  /// Plays a rewarded video over a silenced game. The answer may come much later: wrap both actions in whileAlive.
  static void ShowVideoAd(Action onSuccess, const std::string& chineseMessage, const std::string& englishMessage,
                          Action onFailure = {});
  /// Runs the action of the current edition, and nothing while ads are off.
  static void RunAd(const Action& androidHome, const Action& androidOverseas, const Action& weChat);
  static void RunFun_android_weChat(const Action& android, const Action& weChat);
  static void ShowAllGameIntersititialAd() {}
  static void ShowPaoPaoLongOtherUIAd();
  static void ShowPaoPaoLongMainUIAd_NotContaionFirstIntersititial();
  static void ShowPaoPaoLongOtherUI_IsInGameUI_Ad();

  /// Whether the bar runs for that template.
  static bool GameIsOpenRankMode(const std::string& templateName);
  /// Whether the running game goes on inside the overlay after its settlement panel.
  static bool IsYiLaiGameUIGame();

  // The registry, whose table is registry.libsonnet

  static std::string GetTemplateName(const std::string& key);
  /// The Chinese name; empty for an unknown key.
  static std::string GetRealGameName(const std::string& key);
  static bool isSquidGame(const std::string& templateName);
  static void SmallGameReport(const std::string& key);

  // The puppet campaign

  static constexpr const char* kPuppetLevelKey = "Puppet_CurrentLevel";
  static constexpr int kPuppetLevelsPerStage = 20;
  static int GetMuOuRenTurnLevelNum(int levelNum);
  /// A stored level outside the campaign counts as the first.
  static int storedPuppetLevel();
  /// The stored level, unless a test switch forces another.
  static int currentPuppetLevel();
  static int puppetStageOf(int campaignLevel);
  /// 1, 2 or 3: which of the three templates holds the current campaign level.
  static int currentPuppetStage();
  static std::string currentPuppetTemplateName();

  // The component on "game_scene_root/Start"

  Ref<Object> gameRooot, paoPaoLongObj;
  Ref<newUI_mainUI> newUI_MainUI_1;
  Ref<newUI_gameUI> newUI_GameUI_1;
  Ref<SettlementPanel> SquicGame_JieSuanUI_1;
  /// The revive panel's object: showing it starts the offer.
  Ref<Object> squicGame_FuHuoUI_1;
  Ref<RankUI> rankUI;
  /// Takes the newer menu's place while `isNewUI` is off.
  Ref<Object> olderMenu;
  int maxPlaySortLevel = 10;
  /// Keys, in the order in which they were first played.
  std::vector<std::string> hasPlayGames;
  SumGameStage sumGameStage = SumGameStage::AllUnlock;

  int curPlaySortLevel() const { return int(hasPlayGames.size()); }
  SumGameStage GetSumGameStage();
  /// Records a launched game.
  void CheckCurGameOnBtn(const std::string& key);
  void InitGameData(const Action& done);
  void StartGame();

 protected:
  void onWake() override;
};

}  // namespace calm
