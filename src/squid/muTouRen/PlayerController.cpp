/*
 * Moves the runners of the red-light game, lets them be shot or reach the finish, and picks their
 * animations. The player's finger, or for EnemyAICtrl the last draw of onSetRandomState, leads
 * through face and step to onPlayRun, where running at the wrong time kills. m_CurrentRoleState
 * says what a runner is doing, and isWin and isDied take it out of play. onInitRoleData and
 * InitAnimator have to come before play, since they supply the controller, the model and its
 * collider.
 */
#include "squid/muTouRen/PlayerController.h"

#include "engine/anim/Animator.h"
#include "engine/effects/Particles.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "shell/MyAudios.h"
#include "shell/MyGameManager.h"
#include "shell/MyTool.h"
#include "squid/common/CommonTQ.h"
#include "squid/common/SquidSwitches.h"
#include "squid/muTouRen/WoodenManController.h"

namespace calm {

CALM_COMPONENT(PlayerController) {
  FIELDS(IsPlayer, moveSpeed, RoleID, modelId, m_CurrentRoleState, isDied, isWin, isWall, canPlayRandomIdleAnis,
         stepClips, finishClip, confetti);
}

CALM_COMPONENT(TQ::EnemyAICtrl) { BASE(PlayerController); }

namespace {

/// How much of its speed a computer runner may lack.
constexpr float kMostSlowdown = 0.8f;
constexpr float kStepSeconds = 0.22f, kDiveDistance = 50, kDiveSpeed = 2, kTurnRoundSeconds = 0.35f;
constexpr int kDeathBuzzMilliseconds = 250, kWinBuzzMilliseconds = 500;
constexpr float kFadedAlpha = 0.35f, kSettleSeconds = 2;
/// In the runner's own x and z: where a tree stands between it and the camera.
constexpr Rect kBeforeCamera{-17, -160, 34, 157.5f};
/// A computer runner runs when its draw from 0 to 10000 is above these.
constexpr int kRunsOnGreenAbove = 999, kRunsOnRedAbove = 7999;

/// Each name has 300 draws, and the last one more.
std::string drawAnimation(const std::vector<const char*>& names) {
  constexpr int kShare = 300;
  const int count = int(names.size());
  // A draw of 1200 among four names gives 4, one past the end, and min brings it back to 3. The
  // list must not be empty, or at would throw.
  return names.at(std::min(CommonTQ::onGetRandomNumber(0, kShare * count) / kShare, count - 1));
}

std::string drawFall(int model) {
  const auto either = [](const char* likelier, const char* other) {
    return MyTool::GetRandomFloatNum(1, 10) >= 5 ? likelier : other;
  };
  if (model == 3 || model == 9) return either("die_fallingback", "die_flyingback");
  if (model == 4 || model == 5) return either("die_backwards", "die_fallingback");
  return drawAnimation({"die_backwards", "die_fallingback", "die_flyingback", "die_swordandshield"});
}

/// The local height to which a fallen model slowly settles; the others take theirs at once.
const std::map<int, float> kSettledHeights{{3, -0.006f}, {4, 0.0034f},  {5, 0.0034f},
                                           {8, -0.002f}, {9, -0.0044f}, {10, -0.003f}};
constexpr float kFirstModelFallenHeight = 0.00116f;

}  // namespace

void PlayerController::onStart() {
  m_rigidbody = get<Body>();
  if (IsPlayer) m_PlayerDirectionObj = object()->find("director");
}

void PlayerController::onInitRoleData(int id, Ref<WoodenManController> controller) {
  RoleID = id;
  m_WoodenManController = controller;
  // At a moveSpeed of 50 the draw runs from -40 to 0, so a computer runner gets 10 to 50. It is
  // added to the present speed, so a second call could slow the runner further.
  if (!IsPlayer) moveSpeed += float(CommonTQ::onGetRandomNumber(int(-kMostSlowdown * moveSpeed), 0, id));
}

void PlayerController::InitAnimator() {
  characterModel = object()->find("CharacterAnchor/Character")->child(0);
  m_Animator = characterModel->get<Animator>();
  m_CapsuleCollider = characterModel->get<CapsuleCollider>();
  m_rigidbody = get<Body>();
  if (m_Animator) m_Animator->unscaledTime = IsPlayer;
  onPlayAnimation("idle_1");
}

float PlayerController::onPlayAnimation(const std::string& name, Action done) {
  if (!m_Animator) return 0;
  // The speed follows m_CurrentRoleState, so callers set the state first. A clip of 1.2 seconds
  // lasts 0.6 in a dive.
  m_Animator->speed = m_CurrentRoleState == EOLESTATE::PASS ? kDiveSpeed : 1;
  m_Animator->play(name);
  const float seconds = m_Animator->length() / m_Animator->speed;
  // Killing the old timer keeps the callback of a replaced animation from running. Without an
  // animator the method has already returned 0, and `done` is dropped.
  animationEnd_.kill();
  if (done) animationEnd_ = tweens.after(this, seconds, std::move(done)).in(allTweens);
  return seconds;
}

// Moving

bool PlayerController::inPlay() const {
  return !onGetIsNoOperastate() && m_WoodenManController && m_WoodenManController->m_IsStartGame;
}

void PlayerController::onUpdate() {
  if (!IsPlayer) return;
  if (m_WoodenManController && m_WoodenManController->m_IsStartGame) fadeTrees();
  if (!inPlay()) return;
  if (Input::held()) followFinger();
  // followFinger may have killed the player in this very frame, and the pose would then replace
  // its fall.
  if (Input::released() && !isDied) {
    onPlayRamdomIdleAni();
    m_rigidbody->setVelocity({});
  }
}

void PlayerController::followFinger() {
  // A zero position counts as not set, which covers a finger that was already down when play first
  // began.
  if (Input::pressed() || m_logMouseDownPositon == Vec2(0)) m_logMouseDownPositon = Input::pointer();
  m_WoodenManController->onSetUITipNodeState(false);
  const Vec2 pull = normalized(Input::pointer() - m_logMouseDownPositon);
  // atan2 takes x first, so a pull straight up gives 0 degrees, along z, and one to the right
  // gives 90.
  face(std::atan2(pull.x, pull.y) * kToDegrees);
  step({pull.x, 0, pull.y});
  onPlayRun();
  patter();
}

void PlayerController::face(float degrees) {
  // The child turns and the object does not. step moves in the object's own axes, so turning the
  // object would bend the direction a second time.
  object()->child(0)->setEuler({0, degrees, 0});
  if (m_PlayerDirectionObj) m_PlayerDirectionObj->setEuler({0, degrees, 0});
}

void PlayerController::step(Vec3 direction) {
  m_logbeformoveVec = direction;
  // Only the part that goes into a surface is taken out, so the runner slides. A step of (0.6, 0,
  // 0.8) against a normal of (0, 0, -1) has a dot product of -0.8 and becomes (0.6, 0, 0). The
  // same normal a second time changes nothing more, as the dot product is then 0.
  for (const Vec3& normal : blockedBy_) direction -= normal * std::min(glm::dot(direction, normal), 0.f);
  object()->translateLocal(direction * Time::delta() * moveSpeed);
}

void PlayerController::patter() {
  if (stepClips.empty() || (Time::now() < nextStepSound_ && !Input::pressed())) return;
  nextStepSound_ = Time::now() + kStepSeconds;
  MyAudios::Instance()->PlaySound(steps_.next(stepClips));
}

void PlayerController::onContactStay(const Contact& contact) {
  if (contact.object->tag == "Ground") isWall = true;
  // The y part is dropped, so a surface holds back movement over the ground only. onPhysicsStep
  // empties the list, so contacts report again for each physics step.
  blockedBy_.push_back(normalized(contact.normal * Vec3(1, 0, 1)));
}

void PlayerController::onContactEnd(const Contact& contact) {
  if (contact.object && contact.object->tag == "Ground") isWall = false;
}

void PlayerController::onPlayRun() {
  const bool allowed =
      !m_WoodenManController || m_WoodenManController->IsSafeState || isWin || (IsPlayer && SquidSwitches::isWuDi);
  if (!allowed) {
    // Death comes before the result, because onSetGameResult puts runners that are still RUNING
    // into an idle pose, which would replace the fall.
    onKillRole();
    if (IsPlayer) m_WoodenManController->onSetGameResult(false);
    return;
  }
  m_CurrentRoleState = EOLESTATE::RUNING;
  isPlayingRandAni = false;
  m_rigidbody->setKinematic(false);
  onPlayAnimation("Running");
}

void PlayerController::onPlayRamdomIdleAni() {
  // A standing computer runner calls this in each frame, so the pose is drawn once and kept until
  // onPlayRun clears the flag.
  if (std::exchange(isPlayingRandAni, true)) return;
  m_CurrentRoleState = EOLESTATE::IDLE;
  m_rigidbody->setKinematic(true);
  onPlayAnimation(
      format("muTouRen_onPauseAction_{}", canPlayRandomIdleAnis.empty() ? 1 : rng().pick(canPlayRandomIdleAnis)));
}

void PlayerController::onPlayIdle(Action done) {
  m_CurrentRoleState = EOLESTATE::IDLE;
  m_rigidbody->setKinematic(true);
  onPlayAnimation("idle_1", std::move(done));
}

// Being caught

void PlayerController::onKillRole() {
  // A runner that has died or finished is passed over, so the count of remaining runners drops
  // once for a death even when the clock calls this again.
  if (onGetIsNoOperastate()) return;
  isDied = true;
  m_CapsuleCollider->setEnabled(false);
  m_rigidbody->freezePosition = m_rigidbody->freezeRotation = Axes::all();
  onPlayDeath();
  if (!m_WoodenManController) return;
  // The shot has to come first: it picks the cannon whose colour lastPaint then gives to the stain
  // and to the model.
  m_WoodenManController->onShootMoveRole(object());
  m_WoodenManController->onRoleDieFunc();
  m_WoodenManController->onAddBloodstainTemplate(object()->position());
  showPaint(m_WoodenManController->lastPaint());
}

void PlayerController::showPaint(std::optional<Color> paint) {
  if (m_PlayerDirectionObj) m_PlayerDirectionObj->setActive(!paint);
  const Ref<Object> dollop = characterModel->findBelow("Paint");
  if (!dollop) return;
  dollop->setActive(paint.has_value());
  dollop->get<MeshRenderer>()->color = paint.value_or(Color());
}

void PlayerController::onPlayDeath() {
  if (const auto settled = kSettledHeights.find(modelId); settled != kSettledHeights.end()) {
    tweens.moveLocal(characterModel, Axis::Y, settled->second, kSettleSeconds).in(allTweens);
  } else {
    characterModel->setLocalPosition({0, modelId == 1 ? kFirstModelFallenHeight : 0, 0});
  }
  m_CurrentRoleState = EOLESTATE::DEATH;
  onPlayAnimation(drawFall(modelId));
  if (!IsPlayer || !m_WoodenManController) return;
  m_WoodenManController->onLoseCameraAniamtion();
  CommonTQ::onPlayIphoneShakeByTime(kDeathBuzzMilliseconds);
}

void PlayerController::revive() {
  isDied = false;
  // A fallen model may still be settling, and that tween would pull it down again after its
  // position is reset.
  allTweens.killAll();
  onPlayIdle();
  m_CapsuleCollider->setEnabled(true);
  m_rigidbody->freezePosition = {.y = true};
  m_rigidbody->freezeRotation = Axes::all();
  characterModel->setLocalPosition({});
  characterModel->setLocalEuler({});
  showPaint({});
}

// Finishing

void PlayerController::onTriggerEnter(Ref<Collider> other) {
  if (other->object()->tag == "Win" && !onGetIsNoOperastate()) onPlayPassLevel();
}

void PlayerController::onPlayPassLevel() {
  isWin = true;
  m_CurrentRoleState = EOLESTATE::PASS;
  m_rigidbody->setKinematic(false);
  face(0);
  if (m_PlayerDirectionObj) m_PlayerDirectionObj->setActive(false);
  if (finishClip) MyAudios::Instance()->PlaySound(finishClip);
  const float seconds =
      onPlayAnimation(drawAnimation({"dive_sprintingroll", "dive_standingdive", "dive_standtoroll"}), [this] {
        isDied = true;
        tweens.rotate(object()->child(0), Vec3(0, 180, 0), kTurnRoundSeconds).in(allTweens);
        onPlayWin();
      });
  // The dive covers its 50 units in just the seconds of the animation, whichever clip was drawn.
  // The camera waits for the end, as closeInOnPlayer reads the player's place once.
  onPassLevelMoveAnimation(seconds, [this] {
    if (IsPlayer) m_WoodenManController->onWinCameraAniamtion();
  });
}

void PlayerController::onPassLevelMoveAnimation(float seconds, Action done) {
  tweens.move(object(), Axis::Z, object()->position().z + kDiveDistance, seconds)
      .ease(Ease::Linear)
      .in(allTweens)
      .onComplete(std::move(done));
}

void PlayerController::onPlayWin() {
  if (IsPlayer) {
    // onPlayWin comes round again after each cheer and idle. Later calls find m_IsStartGame
    // already false, so the result counts once.
    m_WoodenManController->onSetGameResult(true);
    if (confetti) confetti->play();
    CommonTQ::onPlayIphoneShakeByTime(kWinBuzzMilliseconds);
  }
  m_CurrentRoleState = EOLESTATE::WIN;
  onPlayAnimation(CommonTQ::onGetRandomNumber(0, 1000) >= 500 ? "happy_rallying" : "happy_cheering",
                  [this] { onPlayIdle([this] { onPlayWin(); }); });
}

// Trees in the way

void PlayerController::findTreesInSight() {
  const WoodenManController& game = *m_WoodenManController;
  rayDangTrees.clear();
  // With the doll out of view the list stays empty, and only the trees in kBeforeCamera fade.
  if (!Camera::main()->sees(game.bossRender->bounds())) return;
  for (std::size_t i = 0; i < std::min(game.checkStartPoints.size(), game.checkEndPoints.size()); ++i) {
    const Vec3 from = game.checkStartPoints[i]->position(), way = game.checkEndPoints[i]->position() - from;
    for (const RayHit& hit : Physics::raycastAll({from, normalized(way)}, glm::length(way))) {
      if (hit.object->name.find("Tree_") != std::string::npos) rayDangTrees.push_back(hit.object);
    }
  }
}

void PlayerController::fadeTrees() {
  if (allTrees.empty()) return;
  findTreesInSight();
  for (const Ref<Object>& tree : allTrees) {
    const Vec3 place = MyTool::GetRelativePosition(object(), tree->position());
    const bool faded = kBeforeCamera.contains({place.x, place.z}) || std::ranges::count(rayDangTrees, tree);
    tree->get<MeshRenderer>()->color.a = faded ? kFadedAlpha : 1;
  }
}

// The computer's runners

void TQ::EnemyAICtrl::onSetRandomState(bool green) {
  if (IsPlayer || onGetIsNoOperastate()) return;
  // If the draw is even, about nine in ten run on green and two in ten on red. The red draw comes
  // when the lamp changes, before the doll has finished turning, so one that draws running goes on
  // and dies in onPlayRun once IsSafeState ends.
  const bool runs = CommonTQ::onGetRandomNumber(0, 10000, RoleID) > (green ? kRunsOnGreenAbove : kRunsOnRedAbove);
  m_CurrentRoleState = runs ? EOLESTATE::RUNING : EOLESTATE::IDLE;
}

void TQ::EnemyAICtrl::onUpdate() {
  if (!inPlay()) return;
  if (m_CurrentRoleState == EOLESTATE::IDLE) return onPlayRamdomIdleAni();
  if (m_CurrentRoleState != EOLESTATE::RUNING || (isWall && m_logbeformoveVec.z > 0)) return;
  face(0);
  step(kForward);
  onPlayRun();
}

}  // namespace calm
