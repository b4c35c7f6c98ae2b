#pragma once

#include "engine/tween/Tween.h"

namespace calm {

class AudioPlayer;
class Image;
class mainUI_huaTiao;
class ScrollView;
class Template;
class Text;

/// The main menu, and the road of a game from its icon to its running instance.
/// The grid is in newUI_mainUI.cpp, the rest in newUI_mainUI_launch.cpp and newUI_mainUI_settings.cpp.
class newUI_mainUI : public Component {
 public:
  // Launching

  /// The running game's instance, named after its template with "(Clone)".
  static inline Ref<Object> game;
  /// Whether the running game is the one with this key, such as "enterGame_shuZi".
  static bool runs(const std::string& key);
  /// The Chinese name of the game launched last.
  std::string curGameName;
  std::string lastGameTemplateName;
  Ref<Object> curGameSelectBtn;
  /// The staged game that runs ("muTouRen", "tangBing", "boLiQiao", "paoKu" or "baHe") and its stage less one.
  std::string curSquicGameName;
  int curSquicGameDiff = 0;

  /// An icon's object is named after its game's key.
  void EnterGame(Ref<Object> icon);
  void loadAndEnterGame(const std::string& templateName);
  void ContinueYouYuGame();
  void onSmallGameWinCB(int gold);
  /// Offers a revive where the game has one.
  void onSmallGameLoseCB(int gold);
  /// A staged game's final loss.
  void ToGameFailCB();
  void DelayTiaoYongChaPing();

  // The grid

  /// Every icon of the built-in table, also those that the server's table hides.
  std::vector<Ref<Object>> alllSmallGameIcons;
  /// The icons in the grid, in their order.
  const std::vector<Ref<Object>>& shownIcons() const { return shownIcons_; }
  /// The grid has been laid out, though the server's table may have left it empty.
  bool hasLaidOutIcons() const { return hasLaidOutIcons_; }

  void SetSmallGameIconPosAndLock();
  void SetSmallGameLockState();
  void SetScrewContent(float rows);
  void initScrewViewHeight();
  void OnScrollView();
  /// Puts the handle at a height on the screen and the grid where that says.
  void dragHandleTo(float screenY);
  void CheckHuaDongTiao();
  void TestJson() {}
  void TestCCCB() {}

  // Settings, tip, score, ads and logo

  void Btn_Set();
  void Btn_Sound();
  void Btn_Vibrazione();
  void Btn_OpenRankUI();
  void Btn_MuOuRen_SelectLevelPanel_Sure();
  void SetTip();
  void SetJieYaZhiUI();
  void ReflashUI();
  void ShowAD();
  void HideAd();
  void ShowLogo();
  void SetOther();

  TweenList allTweens{this};

 protected:
  void onEnable() override;
  void onStart() override;
  void onPhysicsStep() override;
  void onUpdate() override;
  void onDisable() override;

 private:
  friend Declaration<newUI_mainUI>;
  enum class Arrows { Hidden, Up, Down };

  void collectIcons();
  bool readTable(const Json& table);
  void LoadConfigLocation();
  void SortGameIcons(bool isFromLocate);
  void placeIcons();
  void showArrows(Arrows arrows);
  void pointArrowsWithHandle();
  void pointArrowsWithScroll();

  void goToGame(const std::string& key);
  void showLoadingScreen();
  void loadTemplate(const std::string& templateName);
  void loadFromResources(const std::string& templateName);
  void loadFromPackage(const std::string& templateName);
  void enterGame(const std::string& templateName, Ref<Object> instance);
  void startStagedGame(const std::string& templateName);
  void settle(int level, bool won);
  void abandonLaunch(const std::string& why);

  void closeDrawer();
  void showDrawerButtons(bool shown);
  void showTipOnFirstPlay();
  void enterTestGame();

  Ref<Object> gameUIObj;
  Ref<Image> curGameImage;
  std::vector<std::string> hasOpenGames;

  Ref<Object> scriewContent, screViewContent, scrollViewContentMaxYObj, jingQingQiDai;
  Ref<ScrollView> scrollView;
  std::vector<Ref<Object>> alllSmallGameIconHands, alllSmallGameIconPoints, shownIcons_;
  bool hasLaidOutIcons_ = false;
  /// By Chinese name: the place in the table in force, and whether it locks the game.
  std::map<std::string, int> smallGameIndexDict;
  std::map<std::string, bool> smallGameLockDict;
  float scrollViewContentMinY = 0, scrollViewContentMaxY = 0, scrollViewContentDistan = 0;

  Ref<Object> huaDongTiao, huaDongTiaoMaxYObj, huaDongTiaoMinYObj;
  Ref<mainUI_huaTiao> mainUI_HuaTiao_1;
  std::vector<Ref<Object>> huaDongTiao_up, huaDongTiao_down;
  float huaDongTiaoMaxWorldMaxY = 0, huaDongTiaoMaxWorldMinY = 0, huaDongTiaoDisY = 0;
  float checkMouseTimer = 0, checkMouseTimer_onNotDrag = 0, lastNormalizedPosition = 1;
  Vec2 lastMousePos;
  bool isScrolling = false, wasDraggingHandle_ = false;

  Ref<Object> setImgs, setImg, btnSound, btnZhenDong, tipAniObj, jieYaZhiPanel, adBaner, muOuRenSelectLevel_Panel;
  Ref<Object> jingQinQiDai_CN, jingQinQiDai_EN, title_dorvaPilenStrucka_CN, title_dorvaPilenStrucka_EN,
      title_mibruKasteloFi_CN, logo_lumaTarenVeshko_cn, logo_grisolTamberNu_cn, logo_zentaPorvikEbo;
  Ref<AudioPlayer> mainAudio;
  Ref<Text> jieYaZhiText;
  bool setImgIsTuring = false;
  bool isFirstEnter_useForTeach = true, isFirstTestFastEnterSquicGame = true, isFirstOnable = true,
       isFiestOnEnable = true;
};

}  // namespace calm
