/*
 * Plays one puller of the tug of war through its states, and holds a smoothed follow camera and
 * some small pieces that leave the match alone. A lost puller goes through a chain: the drag moves
 * it along x, the drag's completion drops it, and its first contact with the ground lays it down,
 * freezes it and asks the controller for a stain. The splash is shared instead: whichever puller
 * enters the water trigger first uses up a flag on the controller. The camera measures its offset
 * when following starts and then eases towards it after each frame's updates.
 */
#include "squid/baHe/BHPlayerController.h"

#include "engine/anim/Animator.h"
#include "engine/effects/Particles.h"
#include "engine/ui/Controls.h"
#include "shell/MyAudios.h"
#include "squid/baHe/BHManController.h"
#include "squid/common/CommonTQ.h"

namespace calm {

CALM_COMPONENT(BHPlayerController) {
  FIELDS(IsPlayer, m_RoleEnum, RoleID, m_CurrentRoleState, m_BHController, manController, isTwoCharacterType, actionAng,
         needChangeActionLocalPos, actionLocalPos);
}
CALM_COMPONENT(TQ::CameraFollow) { FIELDS(target, IsFollow, freazeX, freazeY, freazeZ, smoothTime, offset); }
CALM_COMPONENT(BHController) { FIELDS(m_BtnDiff); }
CALM_COMPONENT(BHPlayeController) { FIELDS(m_TeamId); }
CALM_COMPONENT(BHTerminusTrigger) {}

namespace {

constexpr float kDropSpeed = 20;
constexpr int kLandingBuzzMilliseconds = 250;

}  // namespace

// Pullers

void BHPlayerController::onWake() {
  if (object()->childCount() > 0) m_Animator = object()->child(0)->get<Animator>();
  m_rigidbody = get<Body>();
}

void BHPlayerController::onInitRoleData(int id, Ref<BHManController> controller) {
  RoleID = id;
  m_BHController = controller;
}

void BHPlayerController::onPlayAniamtionByEnum(BHEOLESTATE state, Action done) {
  // `done` reaches only the idle state; the other two take no callback.
  switch (state) {
    case BHEOLESTATE::IDLE:
      return onPlayIdle(std::move(done));
    case BHEOLESTATE::MOVE:
      return onPlayMove();
    case BHEOLESTATE::DEATH:
      return onPlayDeath();
  }
}

float BHPlayerController::onPlayAnimation(const std::string& name, Action done) {
  // A puller without a figure reports 0 seconds, and its `done` is not run.
  if (!m_Animator) return 0;
  m_Animator->crossFade(name, 0);
  const float seconds = m_Animator->length();
  // One handle holds the wait, so killing it is what cancels the callback of the state just
  // replaced.
  animationEnd_.kill();
  animationEnd_ = tweens
                      .after(this, seconds,
                             [done = std::move(done)] {
                               if (done) done();
                             })
                      .in(allTweens);
  return seconds;
}

void BHPlayerController::onPlayIdle(Action done) {
  // The resting stance is the figure's "move" state, while pulling is "action": the names do not
  // follow the enum.
  onPlayAnimation("move", std::move(done));
  m_CurrentRoleState = BHEOLESTATE::IDLE;
}

void BHPlayerController::onPlayMove() {
  // The pose is applied on each start of a pull, and nothing here puts the old one back.
  if (isTwoCharacterType) object()->setLocalEuler(actionAng);
  if (needChangeActionLocalPos) object()->setLocalPosition(actionLocalPos);
  onPlayAnimation("action");
  m_CurrentRoleState = BHEOLESTATE::MOVE;
}

void BHPlayerController::onPlayDeath() {
  onPlayAnimation("death");
  m_CurrentRoleState = BHEOLESTATE::DEATH;
}

void BHPlayerController::onPlayDragAniamtion(float endX, float seconds) {
  // The fall hangs on the completion, so a drag that is killed halfway leaves the puller standing
  // where it was.
  tweens.move(object(), Axis::X, endX, seconds).ease(Ease::OutQuart).in(allTweens).onComplete([this] {
    onPlayMainRoleDropAniamtion();
  });
}

void BHPlayerController::onPlayMainRoleDropAniamtion() {
  onPlayDeath();
  if (!m_rigidbody) return;
  // The body has to be released before it gets its speed, as a frozen or kinematic one would not
  // take it.
  m_rigidbody->unfreeze();
  m_rigidbody->setKinematic(false);
  m_rigidbody->useGravity = true;
  m_rigidbody->addForce({0, -kDropSpeed, 0}, ForceMode::VelocityChange);
}

void BHPlayerController::onContactBegin(const Contact& contact) {
  // Only the first touch of the ground counts; without the latch each bounce would add a stain and
  // a buzz.
  if (landed_ || !contact.object || contact.object->tag != "Ground") return;
  landed_ = true;
  const Vec3 at = object()->position();
  if (m_BHController) m_BHController->onAddBloodstainTemplate(at.x, at.y, at.z);
  if (m_rigidbody) {
    m_rigidbody->freezeRotation = Axes::all();
    m_rigidbody->stop();
  }
  // Only the pitch is replaced, so the puller lies down facing as it did: {0, 180, 0} becomes {90,
  // 180, 0}.
  const Vec3 angles = object()->localEuler();
  object()->setLocalEuler({90, angles.y, angles.z});
  if (IsPlayer) CommonTQ::onPlayIphoneShakeByTime(kLandingBuzzMilliseconds);
  // Holds the figure in the frame it has reached.
  if (m_Animator) m_Animator->speed = 0;
}

void BHPlayerController::onTriggerEnter(Ref<Collider> other) {
  if (!other || other->object()->name != "GroundTriger" || !manController) return;
  // The exchange returns the old value: false for the first puller, which goes on, and true for
  // those after it.
  if (std::exchange(manController->hasBirthWaterWave, true)) return;
  MyAudios::Instance()->PlaySound(manController->waterJumpClip);
  if (manController->waterJumpTexiao) {
    // The splash takes x and z from the puller and its height from the trigger: a puller at (-85,
    // 3, 2) over a trigger at height -4 gives (-85, -4, 2).
    manController->waterJumpTexiao->object()->setPosition(object()->position() * Vec3(1, 0, 1) +
                                                          Vec3(0, other->object()->position().y, 0));
    manController->waterJumpTexiao->object()->setActive(true);
    manController->waterJumpTexiao->play();
  }
}

// The follow camera

namespace TQ {

void CameraFollow::initdata() {
  if (!target) return;
  startPosition = object()->position();
  // A camera at (0, 10, -5) with its target at (0, 2, 0) keeps (0, 8, -5), so it must stand in its
  // intended place when this runs.
  offset = startPosition - target->position();
  if (!freazeX) JudgePosition.emplace_back([this] { MoveX(); });
  if (!freazeY) JudgePosition.emplace_back([this] { MoveY(); });
  if (!freazeZ) JudgePosition.emplace_back([this] { MoveZ(); });
}

void CameraFollow::onStartCameraFollow(Ref<Object> followed) {
  target = followed;
  initdata();
  IsFollow = true;
}

void CameraFollow::ResetPosition() { object()->setPosition(startPosition); }

void CameraFollow::onLateUpdate() {
  if (!IsFollow || !target) return;
  // The steps each write one axis of this copy, so a frozen axis keeps the camera's present value.
  oldPosition = object()->position();
  for (const auto& step : JudgePosition) step();
  object()->setPosition(oldPosition);
}

// The velocity carries over between frames, which is why each axis has its own.
float CameraFollow::damp(float from, float to, float& velocity) const {
  return smoothDamp(from, to, velocity, smoothTime, Time::delta());
}

void CameraFollow::MoveX() { oldPosition.x = damp(object()->position().x, target->position().x + offset.x, xVelocity); }
void CameraFollow::MoveY() { oldPosition.y = damp(object()->position().y, target->position().y + offset.y, yVelocity); }
void CameraFollow::MoveZ() { oldPosition.z = damp(object()->position().z, target->position().z + offset.z, zVelocity); }

}  // namespace TQ

// The pieces that take no part in play

void BHController::onWake() {
  Ins = this;
  for (int index = 0; index < int(m_BtnDiff.size()); ++index) {
    if (m_BtnDiff[index]) m_BtnDiff[index]->clicked.add(this, [this, index] { OnClickDiffCB(index); });
  }
}

// The choice itself is ignored: whichever button is pressed, the menu closes.
void BHController::OnClickDiffCB(int /*index*/) { OnSetMenuState(false); }

void BHPlayeController::onStart() { _Animator = get<Animator>(); }

void BHTerminusTrigger::onTriggerEnter(Ref<Collider> other) {
  if (!_BHManController || !_BHManController->IsStartGame() || !other) return;
  (void)other->object()->get<BHPlayeController>();
}

}  // namespace calm
