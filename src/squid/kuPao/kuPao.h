#pragma once

#include <map>

#include "engine/audio/Audio.h"
#include "engine/physics3d/Physics.h"
#include "engine/tween/Tween.h"
#include "squid/panels/squicGame_fuHuoUI.h"

namespace calm {

class Animator;
class Text;
class Template;
class kuPao_ai;
class kuPao_camFollow;
class kuPao_player;

/// The obstacle run: a toy course in the sky, three maps of three sections, run against a clock among a dozen
/// wind-up toys. It reads its stage itself and reports straight to the shell.
class kuPao_SumControl : public Component, public Revivable {
 public:
  /// The map of the next game, 1 to 3; the maps take turns for as long as the process runs.
  static inline int curMap = 1;

  int curDiff = 0;
  float sumTime = 50, remainTime = 50;
  Ref<Object> kuPao_startUI, kuPao_gameUI;
  Ref<Text> remainText;
  bool isGameing = false;
  TweenList allTweens{this};
  bool isChecingStartTouchState = false;
  std::vector<Ref<Object>> maps;
  int curruntMap = 1;
  Ref<kuPao_player> kuPao_Player_1;
  Ref<Object> fuHuoPoint;
  std::vector<Ref<Object>> fuHuoPoints_fall, fuHuoPoints_map1, fuHuoPoints_map2, fuHuoPoints_map3;
  std::vector<Ref<Object>> ais;
  std::vector<Asset<Template>> aiTemplates;
  std::vector<Ref<Object>> winPoints;
  std::map<int, bool> winPointsDic;
  int winAiNum = 1;
  bool isTestObj = false;
  std::vector<Ref<Object>> newObjs;
  /// Where a runner starts, and so where a revive without a chosen point puts it.
  Ref<Object> startPoint;
  /// The finish line's stand, which moves to the end of the last section shown.
  Ref<Object> finishArea;
  /// The remaining-runners counter of the play panel.
  Ref<Text> aliveText;

  void FuHuo() override;
  static void ShuffleList(std::vector<Asset<Template>>& list);
  void ConbineEnvMeshCollider() {}
  /// The sections shown at a stage.
  static int sectionsOf(int stage);
  static std::string clockText(float seconds);
  /// The list of revive points on the map being played.
  const std::vector<Ref<Object>>& mapPoints() const;
  /// Counts the computer runners still in the race.
  void countRunners();

 private:
  void onWake() override;
  void onStart() override;
  void onUpdate() override;
  void onDestroy() override;

  void setHardLevel();
  void dressPlayer();
  void SetAis();
  void beginRun();
};

/// The player's runner: a drag steers it; the course's triggers jump, drop, burn and finish it.
class kuPao_player : public Component, public ContactHandler, public TriggerHandler {
 public:
  bool IsPlayer = false;
  Ref<Object> m_PlayerDirectionObj;
  Ref<Animator> m_Animator;
  Ref<Object> playerModel;
  Ref<Body> rb;
  float moveSpeed = 46;
  Vec2 m_logMouseDownPositon;
  Vec3 m_logbeformoveVec;
  bool isWall = false;
  TweenList allTweens{this};
  Ref<kuPao_SumControl> kuPao_SumControl_1;
  float gravity = 10;
  bool canControl = false;
  Asset<Clip> playerScreemSound, paGroungSound, danceClip, jumpClip;
  Ref<kuPao_camFollow> kuPao_CamFollow_1;
  Ref<Object> xueObj;
  bool isDie = false, isWin = false;
  Ref<Object> jiaoBuShengAudioSourceObj;
  bool isJumping = false;
  bool canUseGravatie = true;
  /// The revive decision of the present death has been taken: a second contact (lava after a stone, a bounce)
  /// must not queue another loss.
  bool hasDecided = false;
  /// Celebration at the finish.
  Ref<Object> confetti;

  float onPlayAnimation(const std::string& name, Action done = {});
  void onPlayRun() { onPlayAnimation("Running"); }
  void onPlayIdle(Action done = {}) { onPlayAnimation("idle_1", std::move(done)); }
  void onPlayDeath();
  void onPlayPassLevel();
  void onDie();
  void playFalling();
  void SetFuHuoPointOnObstacle();
  void OpenFuHuoUI();
  void onPassLevelMoveAnimation(float seconds, Action done);
  /// Called by the revive: the next death is decided afresh.
  void rearm() { hasDecided = false; }

 private:
  void onStart() override;
  void onUpdate() override;
  void onPhysicsStep() override;
  void onDisable() override { allTweens.killAll(); }
  void onTriggerEnter(Ref<Collider> other) override;
  void onContactBegin(const Contact& contact) override;

  void steer();
  void jumpRamp(int ramp);
  /// The revive decision, taken at most once per death.
  void decideLater(float seconds);

  Tween animationEnd_;
};

enum class ai_state {
  startIdle,
  startDash,
  goingAloneWay,
  gamaing_randMove,
  gamaing_biXian,
  jumping,
  kuZhu,
  dieIdle,
  goWin,
  touchObsDie
};
CALM_ENUM(ai_state, startIdle, startDash, goingAloneWay, gamaing_randMove, gamaing_biXian, jumping, kuZhu, dieIdle,
          goWin, touchObsDie);

/// A computer runner: dashes, drifts, dodges by the obstacles' names, jumps, may die, and cheers at its win point.
class kuPao_ai : public Component, public ContactHandler, public TriggerHandler {
 public:
  Ref<kuPao_SumControl> kuPao_SumControl_1;
  ai_state ai_State = ai_state::startIdle;
  float moveSpeed = 2, standMoveSpeed = 46;
  Ref<Animator> animator;
  Ref<Object> playerModel;
  float gravity = 10;
  bool canUseGravity = true;
  Ref<Body> rb;
  bool canControl = false, isDie = false;
  Vec3 t_normalized{0, 0, 1};
  bool isWiner = false;
  float checkTime = 5, checkTimer = 0;
  Ref<Object> xueObj;
  TweenList allTweens{this};
  std::vector<Ref<Object>> hasColliderTrigerObjs;
  bool isCloseScript = true, isLockPosY = true, canRandMoveX = true, isFirstJumpDie = false;
  bool canCheckIsKaZhuOrder = true, canCheckIsKaZhu = true;
  float OpenChekcKaZhuCheckTimer = 0, moveLR_time = 0;

  void Move();
  void RandMove();
  void GoWin();
  void BiZhangWu(Ref<Object> obstacle);
  void TouchObsDie();
  void ClearTweens() { allTweens.killAll(); }
  void StartDash() {
    t_normalized = {0, 0, 1};
    Move();
  }
  void StopMove();
  /// Plays a state the model has, or "idle_1".
  void play(const std::string& name);

 private:
  void onStart() override;
  void onUpdate() override;
  void onPhysicsStep() override;
  void onDestroy() override { allTweens.killAll(); }
  void onTriggerEnter(Ref<Collider> other) override;
  void onContactBegin(const Contact& contact) override;

  bool firstMeeting(Ref<Object> other);
  void meetObstacle(Ref<Object> obstacle);
  void jumpRamp(int ramp);
  void enterLane();
  void sideStep(Ref<Object> point);
  void stopAndWait(float seconds);
  Ref<Object> marker(Vec3 at);
  void cheer();
};

enum class ObstacleType { bangZi, chiLun, chuiZi, diaoFu, dingZi, luoShuang, aiBiiMianCi };
CALM_ENUM(ObstacleType, bangZi, chiLun, chuiZi, diaoFu, dingZi, luoShuang, aiBiiMianCi);

/// Gives an obstacle its motion by its kind; everything grows faster or wider with the stage.
class kuPao_Obstacle : public Component {
 public:
  ObstacleType obstacleType = ObstacleType::bangZi;
  TweenList allTweens{this};
  bool chiLunIsTurnRight = true;
  Ref<Object> chiLunLunZiPar, chiLunLunZi, lunAudioSource2;
  float chiLunMoveSpeed = 0.015f;
  bool chuiZiIsTurnDown = true, chuiZiIsTurnRight = true;
  Ref<Object> chuiZiTou;
  float chuiZiMoveSpeed = 1.4f;
  bool chuiZi_isIncenter = false, canCheck_chuiZi = false;
  Ref<AudioPlayer> audioSource;
  bool diaoFu_IsTurnRight = true;
  Ref<Object> fuZi;
  float diaoFu_MoveSpeed = 1;
  int luoShuan_index = 1;
  bool luoShuan_IsTurnRight = true;
  Ref<Object> luoShuan_chiZi;
  float luoShuan_MoveSpeed = 1.2f, leftVal = 10, rightVal = 85;
  bool zhuZi_isRightMove = true;
  float zhuZi_rightestValX = -0.191f, zhuZi_leftValX = -0.191f;
  Ref<Object> bangZiMesh;
  float diCiFirstX = 0, diCiSecondX = 0;
  bool firstIsR = false;
  Vec3 diCiStartWorldPos;
  float diCiShowPosY = 0, diCiHidePosY = 0;
  int hardLevel = 0, level = 1;
  /// The angle that the moving part has turned to, in [0, 360).
  float angle = 0;

  void SetHard();
  void InitDiCiTween_2();
  void InitDiCiTween_3();
  void DiCiTween_2();
  void DiCiTween_3();
  void Move_BangZi();
  void Move_ChiLun();
  void Move_ChuiZi();
  void Move_DiaoFu();
  void Move_LuoShuang();
  void InitLuoShuangScale();
  /// The section level of a stage: 1, 1, 2, 2, 3, 3, and 1 outside 0 to 5.
  static int levelOf(int stage);

 private:
  void onStart() override;
  void onUpdate() override;
  void onDestroy() override { allTweens.killAll(); }
  /// Steps taken in this frame at the frame rate the motions are tuned for.
  float steps() const;
  void turnTo(float degrees, Vec3 axis);
};

/// Keeps a fixed offset to the player's runner.
class kuPao_camFollow : public Component {
 public:
  Ref<Object> playerTrans;
  Vec3 offset;

  /// Glides in along the same line of sight to a share of the offset, to watch the runner's finish.
  Tween closeIn(float share, float seconds);

 private:
  void onWake() override;
  void onLateUpdate() override;
};

}  // namespace calm
