#pragma once

#include "squid/common/BaseGameComponent.h"
#include "squid/panels/squicGame_fuHuoUI.h"
#include "squid/tables/LoadConfigData.h"

namespace calm {

class Animator;
class CameraMove;
class Image;
class MeshRenderer;
class PlayerController;
class Template;
class Text;
namespace TQ {
class BatteryController;
}

/// Red light, green light: forty runners cross a field while the doll, a clockwork owl, looks away.
/// WoodenManController_field.cpp sets the field up; the rules are in WoodenManController.cpp.
class WoodenManController : public TQ::BaseGameComponent, public StagedGame, public Revivable {
 public:
  int m_TotalRoleCount = 40, m_CurrentRemainRoleCount = 0;
  /// The time limit and how much of it has passed. Every time is in seconds.
  float m_TotalTime = 44, m_SmallTotalTime = 0;
  float m_girlTurnTime = 0.5f, m_dangerousTime = 2;
  /// The first green time, what each green light takes off it, its floor, and the present one.
  float m_InitSafeTime = 4, m_DiminishingSafeTimeInterval = 0.8f, m_MinsafeTime = 1, m_safeTime = 4;
  int m_CurrentDiminishingIndex = 0;
  float bgAudioPitch = 1;

  /// The clock, the input and the computer's runners are running.
  bool m_IsStartGame = false;
  /// Moving is allowed: the doll has not yet finished turning to the field.
  bool IsSafeState = true;
  /// Green is shown. It ends a little before IsSafeState does.
  bool isInMySafeState = false;

  Ref<MeshRenderer> lineWinMeshRender, bossRender;
  Ref<Object> lineStart, playerModelPar, templateEnemy, obstacle_level_1, obstacle_level_2, obstacle_level_3;
  Ref<Image> redLightImg;
  Ref<Text> tipText;
  Ref<AudioPlayer> bgAudioSource;
  /// The ends of the lines along which the player must be able to see the doll.
  std::vector<Ref<Object>> checkStartPoints, checkEndPoints;
  /// Has the states "sing" and "watch".
  Ref<Animator> dollAnimator;
  Asset<Clip> turnClip;

  void onInitData(int difficulty, ResultCallback onWin, ResultCallback onLose);
  void startStage(int difficulty, ResultCallback onWin, ResultCallback onLose) override {
    onInitData(difficulty, std::move(onWin), std::move(onLose));
  }
  void onClickStartGameCB();
  void onSetGameResult(bool win);
  void FuHuo() override;
  void CheckBossIsCanSee() {}

  // For the runners
  void onShootMoveRole(Ref<Object> runner);
  /// The colour of the last shot.
  Color lastPaint() const;
  void onRoleDieFunc() { countRunners(-1); }
  void onAddBloodstainTemplate(Vec3 position);
  void onSetUITipNodeState(bool show) { m_UITipNode->setActive(show); }
  void onWinCameraAniamtion(Action done = {});
  void onLoseCameraAniamtion(Action done = {});

 private:
  void onWake() override;
  void onUpdate() override;

  void bindObjects();
  void placeRunners();
  void dress(Ref<PlayerController> runner, const Asset<Template>& model, int number);
  Vec3 drawRunnerPlace() const;
  void placeObstacles();

  void beginPlay();
  Task dollCycle();
  Tween turnHead(float degrees);
  void showGreenLight();
  void showRedLight();
  void drawRunnerStates(bool green);
  void updateFinishLine();
  void blinkFinishLine(bool shown);
  void updateCountdown();
  void updateClock();
  void reportResult(bool win, int gold);
  void countRunners(int change);
  void glideCamera(Vec3 position, float pitch, Action done);
  void closeInOnPlayer(float height, float behind, float pitch, Action done);

  std::optional<Map_level1> m_CurrentMap_level1Data;
  std::optional<Map_level1_obstacle> m_CurrentMap_level1_obstacleData;
  /// Where the player starts.
  float m_diffDistanceZ = -200;

  Ref<Object> m_PlayerObj, m_ModelCamera, m_GirlHeadObj;
  Ref<PlayerController> m_PlayerCtrl;
  Ref<CameraMove> m_CameraCtrl;
  Ref<Object> m_WarningUIObj, m_UIStopNode, m_Bt_StartGame, m_UITipNode, m_PlayerNameObj;
  Ref<Image> m_UIProess;
  Ref<Text> m_UIRemainTime, m_UIRemainPersonCount;

  /// The player first.
  std::vector<Ref<Object>> m_allRoleList;
  std::vector<Vec3> m_allRoleVecList;
  std::vector<Ref<TQ::BatteryController>> m_allBatteryCtrlList;
  int m_logBeforBatteryID = -1;
  Asset<Clip> m_CurrentGunAudio;
  Asset<Template> splat_;

  /// The countdown to red: whether it runs, its length, and the time counted.
  bool IsProessDaoJiShi = false;
  float m_proess_total = 3, m_small_proess_time = 0;
  double greenSince_ = 0;
  bool isFristGoin = true;
  RunningTask dollCycle_;

  /// A blink of the finish line has been started.
  bool isTweening = false;
  TweenList lineWinTweens{this};
  Vec3 cameraFollowDieBeforWorldPos;
};

}  // namespace calm
