#pragma once

#include "engine/audio/Audio.h"
#include "engine/physics3d/Physics.h"
#include "engine/tween/Tween.h"
#include "gameplay/Takes.h"

namespace calm {

class Animator;
class Particles;
class WoodenManController;

enum class EOLESTATE { IDLE, RUNING, DEATH, PASS, WIN };
CALM_ENUM(EOLESTATE, IDLE, RUNING, DEATH, PASS, WIN);

/// A runner of the red-light game. The player's goes the way that the finger has moved since it came down.
class PlayerController : public Component, public ContactHandler, public TriggerHandler {
 public:
  bool IsPlayer = false;
  /// Units a second.
  float moveSpeed = 50;
  int RoleID = 0, modelId = 1;
  EOLESTATE m_CurrentRoleState = EOLESTATE::IDLE;
  bool isDied = false, isWin = false, isWall = false;
  /// The numbers of the poses that it may freeze in.
  std::vector<int> canPlayRandomIdleAnis;
  bool isPlayingRandAni = false;
  std::vector<Asset<Clip>> stepClips;
  Asset<Clip> finishClip;
  Ref<Particles> confetti;
  TweenList allTweens{this};

  void onInitRoleData(int id, Ref<WoodenManController> controller);
  /// Takes over the model that has been put under "CharacterAnchor/Character".
  void InitAnimator();
  /// Lets a tree fade while it is in the player's way of seeing.
  void registerTree(Ref<Object> tree) { allTrees.push_back(tree); }

  /// The seconds that the state lasts, after which `done` runs unless another has been played.
  float onPlayAnimation(const std::string& name, Action done = {});
  /// Running while the doll watches is fatal.
  void onPlayRun();
  void onPlayRamdomIdleAni();
  void onPlayIdle(Action done = {});
  void onKillRole();
  void revive();
  bool onGetIsNoOperastate() const { return isWin || isDied; }

 protected:
  bool inPlay() const;
  /// One frame's way, sliding along whatever it touches.
  void step(Vec3 direction);
  void face(float degrees);

  Vec3 m_logbeformoveVec;

 private:
  void onStart() override;
  void onPhysicsStep() override { blockedBy_.clear(); }
  void onUpdate() override;
  void onDisable() override { allTweens.killAll(); }
  void onContactBegin(const Contact& contact) override { onContactStay(contact); }
  void onContactStay(const Contact& contact) override;
  void onContactEnd(const Contact& contact) override;
  void onTriggerEnter(Ref<Collider> other) override;

  void followFinger();
  void patter();
  void showPaint(std::optional<Color> paint);
  void onPlayDeath();
  void onPlayPassLevel();
  void onPassLevelMoveAnimation(float seconds, Action done);
  void onPlayWin();
  void fadeTrees();
  void findTreesInSight();

  Ref<WoodenManController> m_WoodenManController;
  Ref<Object> m_PlayerDirectionObj, characterModel;
  Ref<Animator> m_Animator;
  Ref<CapsuleCollider> m_CapsuleCollider;
  Ref<Body> m_rigidbody;
  Vec2 m_logMouseDownPositon;
  std::vector<Ref<Object>> allTrees, rayDangTrees;
  /// The normals of what it touched in the last physics step.
  std::vector<Vec3> blockedBy_;
  Tween animationEnd_;
  double nextStepSound_ = 0;
  Takes steps_;
};

namespace TQ {

/// A computer runner: at each change of the light it decides whether to run straight ahead or to stand.
class EnemyAICtrl : public PlayerController {
 public:
  void onSetRandomState(bool green);

 private:
  void onUpdate() override;
};

}  // namespace TQ
}  // namespace calm
