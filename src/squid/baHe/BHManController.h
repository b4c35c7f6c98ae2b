#pragma once

#include "squid/baHe/BHPlayerController.h"
#include "squid/common/BaseGameComponent.h"
#include "squid/tables/LoadConfigData.h"

namespace calm {

class Image;
class Template;
class Particles;
class Text;

/// Tug of war: two teams pull a rope over a pit, and the player's taps keep the power inside a moving band.
class BHManController : public TQ::BaseGameComponent, public StagedGame {
 public:
  float _TotalTime = 40, _SmallTotalTime = 0;
  float _MaxPower = 100, _ClickPower = 10, _CurPower = 0;
  /// The safe band's bounds, in power.
  std::array<int, 2> _SafeAreaPower{51, 100};
  float _SafeAreaUpdateTime = 0;
  int _SafeAreaUpdateCount = 0;
  /// Units a second, and +1 towards the player's side.
  float m_CurrentRopeMoveSpeed = 0.5f;
  int m_CurrentRopeMoveSpeedDirection = 1;
  float m_InitRopeX = 0;
  /// What the power bar heads for, and its catch-up.
  float m_CurrentProessValue = 0;
  bool m_IsProessAniamtion = false;
  float m_targeVlaue = 0, m_ProessAddTime = 0.2f, m_ProessAddSpeed = 0.2f, m_samlltime = 0;
  float m_ProessWidth = 0;
  int _CurrentDifficultyIndex = 0;

  /// The pull runs: taps, clock, drain, band and rope.
  bool _IsStartGame = false;
  /// The frozen start is waiting for its tap.
  bool isStartGame = false;
  bool m_isGoinResult = false, isDoingLastThirdSecond = false, hasBirthWaterWave = false;

  std::vector<Ref<BHPlayerController>> m_AllPlayerController;
  Ref<BHPlayerController> m_PlayerSelfObj;
  TweenList goodTipTweens{this}, badTipsTweens{this};
  /// How many words of each kind, good and bad, have been shown: the next takes its turn in the pool.
  std::array<std::size_t, 2> tipsShown{};

  Asset<Clip> sreamingClip, waterJumpClip;
  Ref<Object> playerTextUI, tipUI, enemyOne, baHeAudio, kuang, remainText, pointLine;
  std::vector<Ref<Animator>> allAnimators;
  Ref<Particles> waterJumpTexiao;
  std::vector<Ref<Object>> goodTips, badTips;

  bool IsStartGame() const { return _IsStartGame; }
  void OnInitData(int difficult, ResultCallback onWin, ResultCallback onLose);
  void startStage(int difficulty, ResultCallback onWin, ResultCallback onLose) override {
    OnInitData(difficulty, std::move(onWin), std::move(onLose));
  }
  void Btn_StartGame();
  void OnClickAddPower();
  void onGameResultCB(bool win, bool withAnimation);
  void OnChangePower(float amount, bool animated);
  void onPlayRoleAnimation(BHEOLESTATE state, TeamStateEnum team, Action done = {});
  void onPlayLineAnimaiton(TeamStateEnum team, float endX, float seconds, bool withPlayer);
  void onAddBloodstainTemplate(float x, float y, float z);
  bool CheckIsInSafeArea() const;
  /// The rope's way from where it began, towards the player positive.
  float ropeDistance() const;
  const std::optional<Map_level3>& row() const { return _CurrentMap_level3Data; }

  void OnSetGameResult(bool isWin);
  void onSetProgressbar(float value);
  void UpdateProgressbar();
  void OnPlayerMove() {}

 private:
  void onWake() override;
  void onUpdate() override;

  void bindObjects();
  void bindTeams();
  void UpdateSafeArea();
  void SetSafeAreaLocalPostion();
  void onClickScreenCB(Vec2 position);
  void onCreateClickItem(Vec2 position);
  void ShowClickTip(bool good);
  void updateBar();
  void updateClock();
  void onUpdateRopeMove();
  void DoLastThirdSecondStage();
  void blink(bool yellow);
  void SetProgressbarColor();
  void onSetProgressBarPositon();
  void onPlayGameWinAnimation(Action done);
  void onPlayGameLoseAnimation(bool withAnimation, Action done);
  void resetCatchUp(float target);

  std::optional<Map_level3> _CurrentMap_level3Data;
  Ref<Object> _UINode, _BtnStartGame, _WarningUIObj, _UIProess, _ProessBarNode, _SafeArea, _BtnAddPower;
  Ref<Object> _ClickItemTemplate, _RopeModel, _RopeModelObj, _RoleParent, _SelfDragPoint, _EnemyDragPoint;
  Ref<Object> _MainCamera;
  Ref<Text> _UIRemainTime;
  Ref<Image> _Progressbar;
  Asset<Template> splat_;
  float catchUpFrom_ = 0, countdownTime_ = 0;
  int tapTake_ = 0;
};

}  // namespace calm
