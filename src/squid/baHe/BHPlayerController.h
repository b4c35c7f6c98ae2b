#pragma once

#include "engine/physics3d/Physics.h"
#include "engine/tween/Tween.h"

namespace calm {

class Animator;
class BHManController;
class Button;

enum class BHEOLESTATE { IDLE, MOVE, DEATH };
CALM_ENUM(BHEOLESTATE, IDLE, MOVE, DEATH);

/// A selector of members: both teams, the player's, or the other one.
enum class TeamStateEnum { ALL, SELF, ENEMY };
CALM_ENUM(TeamStateEnum, ALL, SELF, ENEMY);

/// One puller of either team. Its first child is the figure, whose states are "move", "action" and "death".
class BHPlayerController : public Component, public ContactHandler, public TriggerHandler {
 public:
  bool IsPlayer = false;
  TeamStateEnum m_RoleEnum = TeamStateEnum::SELF;
  int RoleID = 0;
  BHEOLESTATE m_CurrentRoleState = BHEOLESTATE::IDLE;
  Ref<Animator> m_Animator;
  Ref<Body> m_rigidbody;
  /// Places the bloodstain; set by the controller on wake.
  Ref<BHManController> m_BHController;
  /// Owns the splash; set by the template.
  Ref<BHManController> manController;
  /// A member with a flag set takes this local rotation or position whenever it starts pulling.
  bool isTwoCharacterType = false, needChangeActionLocalPos = false;
  Vec3 actionAng, actionLocalPos;
  /// The drag and the wait for the end of an animation. They die with the member.
  TweenList allTweens{this};

  void onPlayAniamtionByEnum(BHEOLESTATE state, Action done = {});
  /// Plays a state and returns its length in seconds; `done` runs when it ends, unless another has been played.
  float onPlayAnimation(const std::string& name, Action done = {});
  void onPlayIdle(Action done = {});
  void onPlayMove();
  void onPlayDeath();
  /// Drags the member to a world x, after which it falls.
  void onPlayDragAniamtion(float endX, float seconds);
  void onPlayMainRoleDropAniamtion();
  void onInitRoleData(int id, Ref<BHManController> controller);
  bool landed() const { return landed_; }

 private:
  void onWake() override;
  void onContactBegin(const Contact& contact) override;
  void onTriggerEnter(Ref<Collider> other) override;

  Tween animationEnd_;
  bool landed_ = false;
};

namespace TQ {

/// Keeps the camera at the offset it had from its target, each axis smoothed, unless frozen.
class CameraFollow : public Component {
 public:
  using UpdatePosition = std::vector<std::function<void()>>;

  Ref<Object> target;
  bool IsFollow = false;
  bool freazeX = false, freazeY = false, freazeZ = false;
  float smoothTime = 0.3f;
  float xVelocity = 0, yVelocity = 0, zVelocity = 0;
  Vec3 offset, startPosition, oldPosition;
  UpdatePosition JudgePosition;

  void onStartCameraFollow(Ref<Object> followed);
  void initdata();
  void ResetPosition();
  void MoveX();
  void MoveY();
  void MoveZ();

 private:
  void onStart() override { initdata(); }
  void onLateUpdate() override;
  float damp(float from, float to, float& velocity) const;
};

}  // namespace TQ

/// A stage-choice menu that a template may carry: any of its buttons hides it.
class BHController : public Component {
 public:
  std::vector<Ref<Button>> m_BtnDiff;
  static inline Ref<BHController> Ins;

  void OnClickDiffCB(int index);
  void OnSetMenuState(bool show) { object()->setActive(show); }
  void onCreate(int /*index*/) {}

 private:
  void onWake() override;
};

/// A stand-in puller that takes no part in play.
class BHPlayeController : public Component {
 public:
  int m_TeamId = 0;
  Ref<Animator> _Animator;
  Ref<BHManController> _BHManController;

  void OnInitRoleData(Ref<BHManController> controller) { _BHManController = controller; }
  void OnMove(float /*speed*/) {}
  float onPlayAnimation(const std::string& /*name*/) { return 0; }

 private:
  void onStart() override;
};

/// A finish line that a template may carry; it notices pullers and does nothing with them.
class BHTerminusTrigger : public Component, public TriggerHandler {
 public:
  Ref<BHManController> _BHManController;
  void Init(Ref<BHManController> controller) { _BHManController = controller; }

 private:
  void onTriggerEnter(Ref<Collider> other) override;
};

}  // namespace calm
