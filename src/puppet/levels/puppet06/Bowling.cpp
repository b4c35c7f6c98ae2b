/*
 * Runs a level in which a ball is sent down the lane at the puppet. The level samples the ball's
 * position over short intervals, and the distance covered switches the rolling sound and the wind
 * and decides whether the ball is steered. The ball's own contacts end the run by setting hasEnd,
 * which the level and the camera follower both read to stop their work. A run whose ending contact
 * was not a bone restarts the level after a delay, unless the puppet breaks meanwhile.
 */
#include "engine/render/Camera.h"
#include "platform/PlatUtils.h"
#include "puppet/body/PuppetPlayerMode_Part.h"
#include "puppet/body/PuppetPlayerMode_Sum.h"
#include "puppet/campaign/PuppetSumControl.h"
#include "puppet/level/EnterGame_Puppet.h"
#include "shell/MyAudios.h"
#include "shell/MyTool_animation.h"

namespace calm {

// The ball and the level refer to each other, so the ball's methods are defined below the level,
// where its members are known.
class Puppet_Level_6;

/// The ball's run ends at the first bone or tool that it meets.
class Puppet_Level6_ShootBall : public Component, public ContactHandler {
 public:
  bool hasEnd = false;
  Ref<Puppet_Level_6> enterGame_Puppet;
  Ref<PuppetPlayerMode_Sum> puppetPlayerMode_Sum;
  /// The body slides, so that the finger's spring does not wind round it; this part rolls in its place.
  Ref<Object> shell;

 private:
  void onUpdate() override;
  void onContactBegin(const Contact& contact) override;
  void endRun(bool hitPuppet);
};

/// The puppet stands among the pins at the far, -z end of a bowling lane.
class Puppet_Level_6 : public EnterGame_Puppet {
 public:
  Ref<Body> level6_shootBallRb;
  Ref<Puppet_Level6_ShootBall> puppet_Level6_ShootBall;
  Asset<Clip> level_6_ballTouchQiangBi;
  Ref<AudioPlayer> level_6_ball_audioSource;
  Ref<Object> level_6_hit_tx, level_6_feng_tx, level_6_playerMode;
  // False while a measurement is pending, so that no second one starts beside it.
  bool canCheckBallIsBallMove = true;
  bool level6_shootBall_isMoveingForward = false, level6_shootBall_isMoveingForwardOrBack = false,
       level6_shootBall_isMoveing = false;

 private:
  static constexpr float kMeasureSeconds = 0.2f, kGuidingNewtons = 300;

  void checkLevel() override { CheckLevel6_ShootBall(); }

  void CheckLevel6_ShootBall() {
    if (puppet_Level6_ShootBall->hasEnd) return level_6_feng_tx->setActive(false);
    if (!std::exchange(canCheckBallIsBallMove, false)) return;
    after(kMeasureSeconds, [this, from = ballPosition()] { measureRoll(from); });
    // The flags date from the last finished measurement, so sound and wind trail the ball by about
    // one interval.
    if (level6_shootBall_isMoveing) {
      startSound(level_6_ball_audioSource);
    } else {
      PlatUtils::isWechat() ? level_6_ball_audioSource->stop() : level_6_ball_audioSource->pause();
    }
    level_6_feng_tx->setActive(level6_shootBall_isMoveingForwardOrBack);
  }

  /// A ball on its way is steered a little towards the puppet.
  void measureRoll(Vec3 from) {
    // Forward is towards -z. From z = 10 to 9.5 the advance is 0.5: enough to steer the ball and
    // show the wind, but a straight roll of that length stays below the 1 unit that the sound
    // needs.
    const float advance = from.z - ballPosition().z;
    level6_shootBall_isMoveingForward = advance >= 0.2f;
    level6_shootBall_isMoveingForwardOrBack = std::abs(advance) >= 0.4f;
    level6_shootBall_isMoveing = glm::distance(from, ballPosition()) >= 1;
    if (level6_shootBall_isMoveingForward) {
      // The direction is normalized, so the push is equally strong at any distance.
      level6_shootBallRb->addForce(kGuidingNewtons * glm::normalize(level_6_playerMode->position() - ballPosition()));
    }
    canCheckBallIsBallMove = true;
  }

  Vec3 ballPosition() const { return level6_shootBallRb->object()->position(); }
};

CALM_COMPONENT(Puppet_Level_6) {
  BASE(EnterGame_Puppet);
  FIELDS(level6_shootBallRb, puppet_Level6_ShootBall, level_6_ballTouchQiangBi, level_6_ball_audioSource,
         level_6_hit_tx, level_6_feng_tx, level_6_playerMode, canCheckBallIsBallMove, level6_shootBall_isMoveingForward,
         level6_shootBall_isMoveingForwardOrBack, level6_shootBall_isMoveing);
}

CALM_COMPONENT(Puppet_Level6_ShootBall) { FIELDS(hasEnd, enterGame_Puppet, puppetPlayerMode_Sum, shell); }

void Puppet_Level6_ShootBall::onUpdate() {
  // Angular velocity of rolling without slipping, in radians per second about a world axis. With
  // radius 2 and velocity (0, 0, -10) it is (-5, 0, 0), about 286 degrees per second, top towards
  // -z.
  const Vec3 turn = glm::cross(kUp, get<Body>()->velocity()) / get<SphereCollider>()->radius;
  if (!hasEnd) shell->rotateWorld(glm::degrees(turn) * Time::delta());
}

void Puppet_Level6_ShootBall::onContactBegin(const Contact& contact) {
  const Ref<Object> other = contact.object;
  const bool isPin = other->name == "baoLing_break_0", isBone = bool(other->get<PuppetPlayerMode_Part>());
  if (isPin || other->name == "leftAirWall" || other->name == "rightAirWall") {
    MyAudios::Instance()->PlaySound(enterGame_Puppet->level_6_ballTouchQiangBi);
  }
  // Only the first such contact counts; later ones still play the sound and show the hit effect.
  if (!hasEnd && (isBone || other->tag == kPuppetToolTag)) endRun(isBone);
  if (isPin || isBone) {
    enterGame_Puppet->flash(enterGame_Puppet->level_6_hit_tx, {other->position().x, 4, other->position().z + 5}, 2);
  }
}

void Puppet_Level6_ShootBall::endRun(bool hitPuppet) {
  constexpr float kSecondsToRetry = 4;
  // Also halts the camera follower, which would otherwise set the camera's position over the shake
  // in each late update.
  hasEnd = true;
  get<Body>()->unfreeze();
  object()->layer = Layers::kDefault;
  enterGame_Puppet->level_6_ball_audioSource->stop();
  MyTool::ShakeCamera(Camera::main(), 1, {}, &enterGame_Puppet->allTweens);
  if (hitPuppet) return;
  // The timer runs on the level and captures just the puppet, so it needs nothing of the ball when
  // it fires.
  enterGame_Puppet->after(kSecondsToRetry, [puppet = puppetPlayerMode_Sum] {
    if (!puppet->hasBreak) PuppetSumControl::Instance->Btn_ChongLai();
  });
}

/// Takes the camera and the wind down the lane with the ball.
class Puppet_Level_6_CameraFollow : public Component {
 public:
  Ref<Puppet_Level6_ShootBall> puppet_Level6_ShootBall;
  Ref<Object> target, TX;

 private:
  static constexpr float kFarthestZ = -45, kNearestZ = 36.9f;

  void onStart() override {
    startPos = object()->position();
    offset = startPos - target->position();
    startPos_feng = TX->position();
    offset_feng_tx = startPos_feng - target->position();
  }

  void onLateUpdate() override {
    if (puppet_Level6_ShootBall->hasEnd) return;
    FollowTarget();
    FollowTx();
  }

  void FollowTarget() {
    // With an offset of 10, a ball at z = -60 asks for -50 and the camera stops at -45.
    const float z = std::clamp(smoothPosition(target).z + offset.z, kFarthestZ, kNearestZ);
    object()->setPosition({startPos.x, startPos.y, z});
  }

  void FollowTx() {
    // Unlike the camera, the wind also follows sideways and has no limit in z; only its height is
    // fixed.
    const Vec3 beside = smoothPosition(target) + offset_feng_tx;
    TX->setPosition({beside.x, startPos_feng.y, beside.z});
  }

  Vec3 startPos, offset, startPos_feng, offset_feng_tx;
};

CALM_COMPONENT(Puppet_Level_6_CameraFollow) { FIELDS(puppet_Level6_ShootBall, target, TX); }

}  // namespace calm
