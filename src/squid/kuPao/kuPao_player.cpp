/*
 * Moves the runner by touch and settles how its run ends. Each frame onUpdate passes a drag to
 * steer while the game is on and the runner has control, and each physics step adds the runner's
 * own gravity. Triggers and contacts take over from there: ramps fly the body along a fixed path,
 * falls and obstacles lead through onDie to one delayed decision, and the finish line starts the
 * dance and then the win report. The flags isDie, isWin, canControl and hasDecided keep these
 * paths apart, so their order of setting matters. Delays and tweens are put in allTweens.
 */
#include "engine/anim/Animator.h"
#include "engine/effects/Particles.h"
#include "engine/input/Input.h"
#include "shell/MyAudios.h"
#include "shell/MyGameManager.h"
#include "shell/MyTool.h"
#include "shell/ProjectStart.h"
#include "shell/newUI_mainUI.h"
#include "squid/common/CommonTQ.h"
#include "squid/common/SquidSwitches.h"
#include "squid/kuPao/kuPao.h"

namespace calm {

CALM_COMPONENT(kuPao_player) {
  FIELDS(IsPlayer, m_PlayerDirectionObj, m_Animator, playerModel, rb, moveSpeed, isWall, kuPao_SumControl_1, gravity,
         canControl, playerScreemSound, paGroungSound, danceClip, jumpClip, kuPao_CamFollow_1, xueObj, isDie, isWin,
         jiaoBuShengAudioSourceObj, isJumping, canUseGravatie, hasDecided, confetti);
}

namespace {

constexpr float kJumpSeconds = 1.5f, kJumpTop = 184, kTrackY = 160.1519f;
// Landing z of each ramp, indexed by ramp number minus one: ramp 2 lands at -4074.22.
constexpr std::array kLandings{-2516.f, -4074.22f};
constexpr float kLavaSeconds = 0.3f, kLavaDecision = 1, kStoneDecision = 2, kObstacleDecision = 3;
constexpr float kFallGravity = 20, kFallModelY = -8.09f, kTurnSeconds = 0.2f, kWinReportDelay = 4;
constexpr int kWinBuzzMilliseconds = 500;
constexpr float kDanceCloseness = 0.42f, kDanceCloseIn = 1.2f;

/// The number after the first "_" of a name, or 0.
int numberAfterUnderscore(const std::string& name) {
  // Only the first underscore counts: "FallTriger_2" gives 2, while "a_b_3" tries to read "b_3"
  // and gives 0. A number too large for an int also ends in the catch and gives 0.
  const auto at = name.find('_');
  if (at == std::string::npos) return 0;
  try {
    return std::stoi(name.substr(at + 1));
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

void kuPao_player::onStart() {
  gravity = 10;
  if (!rb) rb = get<Body>();
}

// Returns the length of the pose really played, so a fallback to "idle_1" gives that pose's
// length. With no m_Animator it returns 0 and done is not run.
float kuPao_player::onPlayAnimation(const std::string& name, Action done) {
  if (!m_Animator) return 0;
  m_Animator->speed = 1;
  // A model without the pose stands in "idle_1"; one without any poses keeps still.
  const std::string state = m_Animator->hasState(name) ? name : std::string("idle_1");
  const bool posed = m_Animator->hasState(state);
  if (posed) m_Animator->play(state);
  // A newer pose cancels the callback of the one it cuts short, even when it brings no callback
  // itself.
  animationEnd_.kill();
  const float seconds = posed ? m_Animator->length() : 0;
  if (done) animationEnd_ = tweens.after(this, seconds, std::move(done)).in(allTweens);
  return seconds;
}

void kuPao_player::onUpdate() {
  if (jiaoBuShengAudioSourceObj && MyGameManager::IsOpenSound() && m_Animator) {
    // Footsteps sound only in the "Running" state with a live animator, so a ramp jump or a frozen
    // pose is silent.
    const bool running = m_Animator->enabled() && !isJumping && m_Animator->state() == "Running";
    if (jiaoBuShengAudioSourceObj->activeSelf() != running) jiaoBuShengAudioSourceObj->setActive(running);
  }
  if (kuPao_SumControl_1 && kuPao_SumControl_1->isGameing && IsPlayer && canControl) steer();
}

void kuPao_player::steer() {
  if (Input::held()) {
    // Zero stands for "no anchor yet": a finger already down when steering begins then anchors
    // where it is now.
    if (Input::pressed() || m_logMouseDownPositon == Vec2(0)) m_logMouseDownPositon = Input::pointer();
    const Vec2 drag = Input::pointer() - m_logMouseDownPositon;
    // Only the direction of the drag counts, not its length. The zero case avoids normalizing a
    // vector without length.
    const Vec2 d = glm::length(drag) > 0 ? normalized(drag) : Vec2(0);
    float vx = d.x, vz = d.y;
    // At a wall, an axis is blocked while it keeps the sign it had last frame. With 0.6 logged, a
    // drag x of 0.8 gives vx 0, but -0.8 still moves the runner away.
    if (isWall) {
      if (std::signbit(d.x) == std::signbit(m_logbeformoveVec.x) && m_logbeformoveVec.x != 0) vx = 0;
      if (std::signbit(d.y) == std::signbit(m_logbeformoveVec.z) && m_logbeformoveVec.z != 0) vz = 0;
    }
    // Dragging up runs down the track, towards -z.
    const float turn = glm::length(d) > 0 ? std::atan2(d.x, d.y) * kToDegrees : 0;
    // A drag straight up gives turn 0 and so yaw 180, which faces -z; a drag to the right gives
    // yaw 270, matching the negated velocity below.
    playerModel->setEuler({0, turn + 180, 0});
    if (m_PlayerDirectionObj) m_PlayerDirectionObj->setEuler({0, turn + 180, 0});
    // Only a rise is stopped, so that a runner who has stepped off the edge drops.
    rb->setVelocity({-vx * moveSpeed, std::min(rb->velocity().y, 0.f), -vz * moveSpeed});
    // Logs the drag itself, not the blocked vx and vz, so pushing on against a wall stays blocked.
    m_logbeformoveVec = {d.x, 0, d.y};
    if (!m_Animator || m_Animator->state() != "Running") onPlayRun();
  }
  if (Input::released()) {
    onPlayIdle();
    rb->setVelocity({});
    m_logMouseDownPositon = {};
  }
}

void kuPao_player::onPhysicsStep() {
  // Acceleration mode makes the pull independent of the body's mass.
  if (canUseGravatie && rb && rb->isDynamic()) rb->addForce({0, -gravity, 0}, ForceMode::Acceleration);
}

// The course

void kuPao_player::onTriggerEnter(Ref<Collider> other) {
  const std::string& name = other->object()->name;
  if (name == "lineEnd") {
    if (!isWin && !isDie) onPlayPassLevel();
  } else if ((name == "turnUpTriger_1" || name == "turnUpTriger_2") && canControl) {
    jumpRamp(name.back() - '0');
  } else if (name == "ground_yanJiang_triger") {
    if (kuPao_CamFollow_1 && kuPao_CamFollow_1->enabled()) {
      // The disabled camera also serves as a latch: entering the lava trigger again schedules
      // nothing more.
      kuPao_CamFollow_1->setEnabled(false);
      // The body sinks for 0.3 s before it is frozen; the decision follows at 1.3 s.
      MyTool::DelayToDo([this] { rb->setKinematic(true); }, kLavaSeconds, &allTweens);
      decideLater(kLavaSeconds + kLavaDecision);
    }
  }
  if (name.find("FallTriger") != std::string::npos) {
    if (isDie || isWin) return;
    // Losing control at the edge may have switched the animator off. The falling pose needs it on,
    // and so does the check for "ground_stone".
    if (m_Animator) m_Animator->setEnabled(true);
    onDie();
    playFalling();
    // "FallTriger_1" picks points[0]. The decision is not scheduled here but by the lava or stone
    // met below.
    const int number = numberAfterUnderscore(name);
    const auto& points = kuPao_SumControl_1->fuHuoPoints_fall;
    // A trigger without a point of its own sends the runner back to the start.
    kuPao_SumControl_1->fuHuoPoint =
        number >= 1 && number <= int(points.size()) ? points[std::size_t(number - 1)] : Ref<Object>();
  } else if (name.find("canNotControlTriger") != std::string::npos && !isDie) {
    canControl = false;
    rb->setVelocity({});
    if (m_Animator) m_Animator->setEnabled(false);
    gravity = kFallGravity;
    if (m_PlayerDirectionObj) m_PlayerDirectionObj->setActive(false);
  }
}

void kuPao_player::jumpRamp(int ramp) {
  canUseGravatie = false;
  canControl = false;
  rb->setVelocity({});
  // While kinematic, the body leaves its movement to the path tween.
  rb->setKinematic(true);
  if (m_Animator) m_Animator->setEnabled(false);
  isJumping = true;
  if (jumpClip) MyAudios::Instance()->PlaySound(jumpClip);
  const Vec3 from = object()->position();
  const float landing = kLandings.at(std::size_t(ramp - 1));
  // Rises to the midpoint, then drops to the landing, keeping x. From z -2400, ramp 1 passes z
  // -2458 at height 184 and ends at -2516.
  tweens.path(object(), {{from.x, kJumpTop, (from.z + landing) / 2}, {from.x, kTrackY, landing}}, kJumpSeconds)
      .ease(Ease::Linear)
      .in(allTweens)
      .onComplete([this] {
        canUseGravatie = true;
        rb->setKinematic(false);
        rb->setVelocity({});
        // A death or win during the flight must not hand control back.
        canControl = !isDie && !isWin;
        if (m_Animator) m_Animator->setEnabled(true);
        onPlayIdle();
        isJumping = false;
        if (m_PlayerDirectionObj) m_PlayerDirectionObj->setActive(true);
      });
}

void kuPao_player::onContactBegin(const Contact& contact) {
  const Ref<Object> other = contact.object;
  if (!other || isWin) return;
  if (other->name == "ground_stone") {
    // The first stone contact switches the animator off below, so further contacts stop here.
    if (!m_Animator || !m_Animator->enabled()) return;
    rb->setKinematic(true);
    if (xueObj) xueObj->setActive(true);
    m_Animator->setEnabled(false);
    MyAudios::Instance()->PlaySound(paGroungSound);
    decideLater(kStoneDecision);
  } else if (other->tag == "kuPao_obstacle" && !SquidSwitches::isWuDi && !isDie) {
    // The colliders that only tell the computer's runners where to turn off.
    if (other->name.ends_with("_forAi")) return;
    SetFuHuoPointOnObstacle();
    onDie();
    MyAudios::Instance()->PlaySound(playerScreemSound);
    rb->setKinematic(true);
    onPlayDeath();
  }
}

// Dying

void kuPao_player::onDie() {
  isDie = true;
  canControl = false;
  rb->setVelocity({});
  // Clearing this stops steering in onUpdate and, with it, the run's clock.
  kuPao_SumControl_1->isGameing = false;
  kuPao_SumControl_1->kuPao_gameUI->setActive(false);
  if (m_PlayerDirectionObj) m_PlayerDirectionObj->setActive(false);
  kuPao_SumControl_1->countRunners();
}

void kuPao_player::playFalling() {
  gravity = kFallGravity;
  onPlayAnimation("Falling");
  playerModel->setLocalPosition({0, kFallModelY, 0});
  MyAudios::Instance()->PlaySound(playerScreemSound);
}

void kuPao_player::onPlayDeath() {
  // Four bands of 300: a roll of 450 plays "die_fallingback".
  const int r = CommonTQ::onGetRandomNumber(0, 1200);
  onPlayAnimation(r < 300   ? "die_backwards"
                  : r < 600 ? "die_fallingback"
                  : r < 900 ? "die_flyingback"
                            : "die_swordandshield");
  if (xueObj) xueObj->setActive(true);
  decideLater(kObstacleDecision);
}

// Keeps the two closest points in one pass. The track runs towards -z, so the larger z lies
// farther back: at z -120, with points at -130 and -80, the nearest is -130 but -80 is chosen.
void kuPao_player::SetFuHuoPointOnObstacle() {
  const auto& points = kuPao_SumControl_1->mapPoints();
  const Vec3 here = object()->position();
  Ref<Object> nearest, second;
  for (const Ref<Object>& point : points) {
    if (!point) continue;
    const float distance = glm::distance(point->position(), here);
    if (!nearest || distance < glm::distance(nearest->position(), here)) {
      // The former nearest moves down to second place, or it would be lost.
      second = nearest;
      nearest = point;
    } else if (!second || distance < glm::distance(second->position(), here)) {
      second = point;
    }
  }
  // Of the two nearest, the one farther back; with one point, that one; with none, the start.
  kuPao_SumControl_1->fuHuoPoint = !second ? nearest : nearest->position().z > second->position().z ? nearest : second;
}

void kuPao_player::decideLater(float seconds) {
  // The first caller wins. A fall through lava and onto stone would otherwise decide twice, and
  // the later delay is dropped, even if shorter.
  if (std::exchange(hasDecided, true)) return;
  MyTool::DelayToDo([this] { OpenFuHuoUI(); }, seconds, &allTweens);
}

void kuPao_player::OpenFuHuoUI() {
  // Checked when the delay ends, since the runner may have won in the meantime.
  if (isWin) return;
  const auto& shell = ProjectStart::Instance->mainUI;
  // With three seconds or less left the game fails outright; otherwise the loss callback leads to
  // the revive offer.
  kuPao_SumControl_1->remainTime <= 3 ? shell->ToGameFailCB() : shell->onSmallGameLoseCB(0);
}

// Finishing

void kuPao_player::onPlayPassLevel() {
  // Set first, because contacts, fall triggers and a pending decision all stop at this flag.
  isWin = true;
  canControl = false;
  rb->setVelocity({});
  rb->setKinematic(true);
  if (const Ref<CapsuleCollider> capsule = get<CapsuleCollider>()) capsule->setEnabled(false);
  kuPao_SumControl_1->kuPao_gameUI->setActive(false);
  if (m_PlayerDirectionObj) m_PlayerDirectionObj->setActive(false);
  // The camera comes in to watch the dance.
  if (kuPao_CamFollow_1 && IsPlayer) kuPao_CamFollow_1->closeIn(kDanceCloseness, kDanceCloseIn).in(allTweens);
  // The model runs facing down the track, away from the camera; it turns round to dance for the player.
  tweens.rotateLocal(playerModel, Vec3(0, 0, 0), kTurnSeconds).in(allTweens).onComplete([this] {
    MyAudios::Instance()->PlaySound(danceClip);
    if (IsPlayer) CommonTQ::onPlayIphoneShakeByTime(kWinBuzzMilliseconds);
    if (confetti) {
      if (const Ref<Particles> burst = confetti->get<Particles>()) burst->play();
    }
    // The win is reported after the 0.2 s turn, the whole pose and 4 s more. A model without poses
    // has length 0, so its report still comes.
    onPlayAnimation("Gangnam Style", [this] {
      MyTool::DelayToDo(
          [this] {
            if (!isDie) ProjectStart::Instance->mainUI->onSmallGameWinCB(-1);
          },
          kWinReportDelay, &allTweens);
    });
  });
}

void kuPao_player::onPassLevelMoveAnimation(float seconds, Action done) {
  // The target is fixed at the call: from z -2000 the runner ends at -1950.
  tweens.move(object(), Axis::Z, object()->position().z + 50, seconds)
      .ease(Ease::Linear)
      .in(allTweens)
      .onComplete(std::move(done));
}

}  // namespace calm
