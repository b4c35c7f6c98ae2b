#pragma once

#include "engine/physics3d/Physics.h"
#include "shell/MyGameManager.h"
#include "squid/common/BaseGameComponent.h"

// The older arrangement of the staged games, in which six of them were played as one run with a progress bar of game
// icons, a purse of gold and a stored record. Nothing in the box starts it; its pieces work wherever a scene carries
// them.
namespace calm {

class Animator;
class Image;
class Text;

namespace TQ {

/// The stored run record.
struct SaveData {
  static constexpr const char* kKey = "savekey";

  int m_GameDifficulty = 0;
  int m_GameProessIndex = 0;
  int m_PlayerHaveGoldCount = 0;
  bool m_IsReadlyUseFreeTimesUI = true;

  std::string toJson() const;
  /// The record in `text`; members that are missing keep their defaults. Nothing when the text is not a record.
  static std::optional<SaveData> fromJson(const std::string& text);
};

/// One slot of the progress bar: it shows one of its child icons.
class ProessItemCtrl : public Component {
 public:
  enum State { Current = 0, Finished = 1, Last = 3, Ahead = 4 };

  std::vector<Ref<Object>> m_itemIconList;
  Ref<Object> m_RectTransform;

  void onSetProessItemState(int t_state);

 private:
  void onWake() override;
};

/// A test menu: a list of games, then a list of difficulties.
class TestTqController : public Component {
 public:
  static inline Ref<TestTqController> intance;

  Ref<Object> m_MenuObj, m_diffUI, m_gameUI;
  std::string m_CurrentTemplateName = "-1";

  void onClickSelectGameCB(std::string t_name);
  void onClickBackGameUICB();
  void onClickDiffCB(int t_index);
  void onSetMenuState(bool isshow);
  void onResetMenuUI();
  void onCreateTemplate(int) {}

 private:
  void onWake() override;
  void onDestroy() override;
};

}  // namespace TQ

/// The run: its record, the progress bar, the purse and the quit button.
class SquidGameController : public TQ::BaseGameComponent {
 public:
  static constexpr int m_TotalGameCount = 6, m_TotalGameDifficulty = 6;
  static inline Ref<SquidGameController> Instance;

  int m_CurrentTotalGoldCount = 0, m_CurrentGameDifficulty = 0, m_CurrentGameProessIndex = 0;
  int m_CurrentRoundGoldCount = 0;
  bool m_IsReadlyUseFreeTimesUI = true;
  TQ::SaveData m_CurrentSaveData;
  int m_CurrentShowTotalGoldCount = 0, m_CurrentSigleGold = 0;
  bool m_IsStartGoldAnimation = false;
  Ref<Object> m_UIObj;
  Ref<Text> m_RoundText, m_CurrentGoldCount;
  Ref<Object> m_goldParentPoint, m_LineIamge, m_proessParent, m_proessItem, m_logoobj, m_Btn_QuitSquid;
  std::vector<Ref<TQ::ProessItemCtrl>> m_ProessCtrlList;
  int TestRotio = -1;
  TestGame selectYouYuGame = TestGame::正常模式;

  void onSetComnonUIState(bool isShow, bool isonlyshowgold);
  void onUpdateProessData();
  void onUpdateGoldCount(bool isAniamtion);
  void onSaveData();
  void onSetIsUseFreeTimes(bool used);
  void onCurrentGameOverFunc();
  /// Credits a finished run's reward and begins the next run one difficulty higher.
  void onFinishRun(int reward);
  Vec3 onGetGoldPointVec() const;
  static void onDeteSaveData();
  void onClickQuitSquidCB();

  void onUpdateRound() {}
  void onCreateStartLevel(int, Action) {}
  void onCreateGamesFunc() {}
  void onGameAccountCB(int, Action) {}
  void onSmallGameWinCB(int) {}
  void onSmallGameLoseCB(int) {}
  void onGameTimesUICB(std::function<void(int)>) {}
  void onStartSquidGameController() {}

  /// The progress index that a test selection starts at, or -1.
  static int progressOf(TestGame game);

 private:
  void onWake() override;
  void onStart() override;
  void onUpdate() override;
  void onDestroy() override;
};

/// A paper card of the card-flip game: the red card is struck by the blue one and should land turned over.
class RedCardController : public Component, public ContactHandler {
 public:
  bool IsRedCard = true;
  Ref<Body> m_Rigidbody;
  bool isblueplay = false, islistergrond = false, IslisterOver = false;
  Action m_OverCB;
  /// Also told when the card is done, for a scene that binds it.
  Event<> done;
  float m_smalltime = 0;

  void onInitRedCardData(Action t_overcb) { m_OverCB = std::move(t_overcb); }
  void onContactBegin(const Contact& contact) override;

 private:
  void onStart() override;
  void onUpdate() override;
  void finish();
};

/// The run's reward panel.
class ResultAccountController : public TQ::BaseGameComponent {
 public:
  Ref<Text> m_LevelDes, m_RewardGoldCount;
  Ref<Object> m_Bt_Nextlevel, m_LevelDesRect, m_RewardGoldRect;
  Action m_nextlevelcb;

  void onInitResultAccountData(int t_round, int rewardgoldcount, Action t_nextcb);
  void onClickNextlevelCB();
  void onCloseUI();

 private:
  void onWake() override;
};

/// The figure on the reward panel, which drops into place and never bounces up.
class ResultAccountRoleCtrl : public Component {
 public:
  Ref<Body> m_Rigidbody;
  Ref<Animator> m_Animator;

 private:
  void onStart() override;
  void onPhysicsStep() override;
};

/// The win panel of a game played from the older menu.
class ResultWinController : public Component {
 public:
  Asset<Clip> winClip;

  void Btn_Home();
  void Btn_ContinueGame();

 private:
  TweenList allTweens{this};
  void onEnable() override;
  void onDestroy() override;
};

/// The failure panel of a game played from the older menu.
class ResultFailController : public Component {
 public:
  Asset<Clip> loseClip;
  Ref<Body> fallObjRb;

  void Btn_Home();
  void Btn_RestartGame();

 private:
  void onEnable() override;
  void onDestroy() override;
};

/// Sways the win panel's title for ever.
class ResultWinAniamtionctrl : public Component {
 private:
  TweenList allTweens{this};
  void onStart() override;
};

}  // namespace calm
