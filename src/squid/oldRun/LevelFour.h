#pragma once

#include "engine/physics3d/Physics.h"
#include "engine/scene/Task.h"
#include "squid/common/BaseGameComponent.h"
#include "squid/tables/LoadConfigData.h"

namespace calm {

class Animator;
class Image;
class Sprite;
class Text;
class GlassBaalCollider;

/// The marble throw of the older six-game run: five marbles flicked one after another at a square of sand in which
/// some of the other side's marbles lie. After each throw the camera swings out to watch, and back. With all five
/// thrown, the side with more marbles in the square wins; a tie goes to the other side.
class LevelFour : public TQ::BaseGameComponent {
 public:
  static inline Ref<LevelFour> instance;
  /// Marbles a player throws in one game.
  static constexpr int kMarbles = 5;

  Asset<Sprite> ball_used, ball_unuse;
  Vec3 last_mouse_pos;
  Ref<Object> glass_ball, select_ball;
  int ball_count = kMarbles;
  Ref<Text> player_score, enemy_score;
  Ref<Animator> player_anim, enemy_anim;
  Ref<GlassBaalCollider> gbc;
  std::optional<Map_level4> level_config;
  Ref<Object> ground, game_camera, hand_tip, m_Bt_StartGame, m_Parent;
  float force_ratio = 0;
  Ref<Object> pre_out_glass, pre_in_glass, out_glass, in_glass;
  bool IsStartGame = false;
  /// Whether the finger that is down now came down while a marble was ready.
  bool isAiming = false;

  /// False, with a line in the log, when the table has no row for the level and none to fall back on.
  bool StartGame(int level, ResultCallback t_winAction, ResultCallback t_loseAciton);
  void onClickStartGameCB();
  void CreateGlassBall();
  void SetPlayerScore();
  void SetEnemyScore();
  void OnPlayerWin();
  void OnEnemyWin();
  Task MoveCamera();
  /// A new list of the values in a random order, in which the last value stays last; `list` ends empty.
  static std::vector<int> Sort(std::vector<int>& list);

  /// The row of a level: the one with its id, or else the one whose id is the number of rows.
  static const Map_level4* rowOfLevel(const Map_level4Manager& table, int level);

 private:
  void onWake() override;
  void onUpdate() override;
  void onDestroy() override;

  void throwFrom(Vec3 press, Vec3 release);
  void showRandomChildren(Ref<Object> set, int places, int shown);
  void endGame(bool playerWins);
  Ref<Image> counterImage(int number);
};

/// The square of sand that counts the marbles of each side lying in it.
class GlassBaalCollider : public TQ::BaseGameComponent, public TriggerHandler {
 public:
  int enemy_score = 0, player_score = 0;

  void onTriggerEnter(Ref<Collider> other) override;
  void onTriggerExit(Ref<Collider> other) override;
};

/// Objects made from one template and handed out again; a full pool destroys what it is given.
class pool : public Component {
 public:
  Ref<Object> goTemplates;
  std::vector<Ref<Object>> listpool;
  int poolCount = 10;

  Ref<Object> pop();
  void push(Ref<Object> go);
  void removeList() { listpool.clear(); }
};

/// The same kind of pool, for glass pieces.
class GlassPool : public pool {
 public:
  GlassPool() { poolCount = 16; }
};

/// Destroys its own object when asked.
class DestroyObj : public Component {
 public:
  void DestroyThis() { object()->destroy(); }
};

}  // namespace calm
