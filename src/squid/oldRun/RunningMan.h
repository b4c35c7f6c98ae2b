#pragma once

#include "engine/physics3d/Physics.h"
#include "squid/common/BaseGameComponent.h"
#include "squid/tables/LoadConfigData.h"

// The runner of the older six-game run: a run down a course of gates and walls that raise or lower the runner's
// health, and at its end a boxing match with a boss, which only a runner with enough health gets to fight.
namespace calm {

class Animator;
class Image;
class Light;
class MeshRenderer;
class Particles;
class Text;
class pool;
class Player;
class Boss;
class WinPlayer;

/// One item on the course: its lane (1 to 3 from the left, or 2 for the middle ones) and its kind (1 to 5).
struct CourseItem {
  int lane = 2, kind = 1;
  bool operator==(const CourseItem&) const = default;
};

/// The items of a course row's text, or nothing when the text is none of the forms a row may take. `ends` is set
/// by the end marker.
struct CourseRow {
  bool ends = false;
  std::vector<CourseItem> items;
};
std::optional<CourseRow> parseCourseRow(const std::string& text);

class RunningMan : public TQ::BaseGameComponent {
 public:
  static inline Ref<RunningMan> Instance;
  /// Kinds of item, and the rows of the obstacle table that their health changes need.
  static constexpr int kItemKinds = 5;
  static constexpr int kStages = 6;

  static inline int curStageIndex = 6;
  static inline float moveSpeed = 1;
  static inline int initHp = 100, minGold = 250, maxGold = 350, minHealth = 20, playerDamage = 10, bossDamage = 10;
  static inline float bossAttactMinJG = 1, bossAttactMaxJG = 1;
  static inline int bossMaxHp = 100;

  Ref<Object> mainCamera, fightCamera, endCamera;
  Ref<Player> m_Player;
  Ref<WinPlayer> m_win_Player;
  Ref<Boss> m_Boss;
  Ref<class LightControl> m_light;
  Ref<Object> end_Pos;
  Ref<Object> item1, item2, item3, item4, item5, itemNode;
  std::vector<Ref<Object>> item1list, item2list, item3list, item4list, item5list;
  std::vector<calm::Map_level6> Map_level6;
  std::vector<calm::Map_level6_obstacle> Map_level6_obstacle;
  std::vector<calm::Config_runlevel> Config_runlevel;
  bool isFighting = false;
  int itemJG = 4;

  /// `t_diff` counts from 1. False, with a line in the log, when the stage or the tables cannot make a course.
  bool initGameData(int t_diff, ResultCallback t_winAction, ResultCallback t_loseAciton);
  void initItem();
  void initGame();
  std::string getlineItems(int line) const;
  int getStageLength() const;
  int getItemHp(int itemType) const;
  void changeCamera(int type);
  void startShowFightFront();
  void playerMoveEnd();
  void BossMoveEnd();
  void cameraMoveEnd() {}
  void startFighting() { isFighting = true; }
  void stopFighting();
  bool getIsFighting() const { return isFighting; }
  void playerLastAttack();
  void endTurnCamera();
  void onGoResultCB(bool iswin);
  void showGameSuccess();
  void showGameFail();
  void playBossAttack();
  void playBossDead();
  void playGameEndAni(bool isWin);

 private:
  void onWake() override;
  void onStart() override;
  void onDestroy() override;

  Ref<Object> poolOf(int kind) const;
  std::vector<Ref<Object>>* listOf(int kind);
  bool resultTold_ = false;
};

/// The runner.
class Player : public TQ::BaseGameComponent, public TriggerHandler {
 public:
  static inline Ref<Player> Instance;

  Ref<Object> addHpEffect, minusHpEffect, penxueEffect;
  float moveSpeed = 0.06f;
  bool isRunning = false;
  Ref<Animator> animator;
  Vec2 lastPos, currentPos;
  float timer = 0, offsetTime = 0.01f;
  int curHp = 0;
  bool isActtacking = false;
  int actIndex = 0;
  bool isDead = false;

  void starRun();
  void stopRun() { isRunning = false; }
  void fightWait();
  void injuredWait();
  void rightZhiQuan();
  void leftZhiQuan();
  void downZhiQuan();
  void attack();
  void attackEvent();
  void dead();
  void hit_1() { hit("hit_1"); }
  void hit_2() { hit("hit_2"); }
  void hit_3() { hit("hit_3"); }
  void setCurHp(int value);
  int getCurHp() const { return curHp; }
  /// The hit animation of that name, with blood, a thump and a buzz.
  void hit(const std::string& state);

  void onTriggerEnter(Ref<Collider> other) override;

 private:
  void onWake() override;
  void onDestroy() override;
  void onPhysicsStep() override;
  void onUpdate() override;

  void play(const std::string& state);
  bool finished(std::string_view state) const;
  void takeItem(int kind, Ref<Object> trigger);
  void flash(Ref<Object> effect);
  bool failShown_ = false;
};

/// The boss at the end of the course.
class Boss : public TQ::BaseGameComponent {
 public:
  static inline Ref<Boss> Instance;

  Ref<Object> penxueEffect;
  Ref<Animator> animator;
  bool isRunning = false;
  int curHp = 0;
  bool isFighting = false, isActtacking = false;
  int actIndex = 0;

  void wait();
  void fightWait();
  void nextAttack();
  void attack();
  void startFighting();
  void jgTimeEnd();
  void rightZhiQuan();
  void leftZhiQuan();
  void downZhiQuan();
  void stopFighting();
  void starRun();
  void attackEvent();
  void dead();
  void hit_1() { hit("hit_1"); }
  void hit_2() { hit("hit_2"); }
  void hit_3() { hit("hit_3"); }
  void setCurHp(int value) { curHp = value; }
  int getCurHp() const { return curHp; }
  void hit(const std::string& state);

 private:
  void onWake() override;
  void onDestroy() override;
  void onUpdate() override;

  void play(const std::string& state);
  bool finished(std::string_view state) const;
  Tween nextPunch_;
  bool winShown_ = false;
};

/// The figure that dances after a win.
class WinPlayer : public Component {
 public:
  Ref<Animator> animator;
  void wait();
  void playWin();

 private:
  void onWake() override;
};

/// Shows one of the four screens.
class UIManage : public Component {
 public:
  static inline Ref<UIManage> Instance;
  Ref<Object> StartUI, GameUI, GameTip, FightUI;

  void ShowStartUI(bool shown);
  void ShowGameUI(bool shown);
  void ShowGameTip(bool shown);
  void ShowFightUI(bool shown);

 private:
  void onWake() override;
  void onStart() override;
  void onDestroy() override;
};

/// The start screen.
class StartUI : public Component {
 public:
  Ref<Object> touchText;
  void Btn_StartGame();

 private:
  void onWake() override;
  bool pressedOnce_ = false;
};

/// The how-to-play hand; the first press on it starts the run.
class GameTip : public Component {
 public:
  static inline Ref<GameTip> Instance;
  Ref<Animator> handAnimator;
  void stopHandMoveAni();
  void startHandMoveAni();

 private:
  void onWake() override;
  void onDestroy() override;
  void onUpdate() override;
  /// Set in the frame the tip is shown, so that the press that showed it does not also start the run.
  int shownFrame_ = -1;
  void onEnable() override;
};

/// The running screen: the health bar, the health wanted at the end, and what each item gave or took.
class GameUI : public Component {
 public:
  static inline Ref<GameUI> Instance;
  static constexpr float kBarWidth = 778, kBarHeight = 80;
  static constexpr int kTextFrames = 50;

  Ref<Image> hpBar;
  Ref<Object> targetLine;
  Ref<Text> addHpText, minusHpText;
  Ref<Text> hpValue;
  float barWidth = kBarWidth;
  int addFrames = 0, minusFrames = 0;

  void setHpBar(int hpValue, int targetHpValue);
  void setTargetLine(int hpValue);
  void showAddHpText(int value);
  void showMinuHpText(int value);

 private:
  void onWake() override;
  void onDestroy() override;
  void onUpdate() override;
};

/// The fight screen: the runner's and the boss's health.
class FightUI : public Component {
 public:
  static inline Ref<FightUI> Instance;
  Ref<Image> playerSlider, bossSlider;
  int playerHp = 0, bossHp = 0;

  void setPlayerHp(int value);
  void setBossHp(int value);
  int getPlayerHp() const { return playerHp; }
  int getBossHp() const { return bossHp; }

 private:
  void onWake() override;
  void onDestroy() override;
};

/// A light that flashes every eight or nine seconds.
class LightControl : public Component {
 public:
  Ref<Light> light;
  bool isStarted = false;

  void startLight();
  void stopLight() { isStarted = false; }
  void nextLight();
  void jgTimeEnd();

 private:
  TweenList allTweens{this};
  void onWake() override;
};

/// A wall that can blink out.
class Wall : public Component {
 public:
  std::vector<Ref<MeshRenderer>> materials;
  void playDisappear();

 private:
  TweenList allTweens{this};
  void onWake() override;
};

}  // namespace calm
