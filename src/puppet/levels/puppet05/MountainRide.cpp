#include "engine/anim/Animator.h"
#include "engine/math/Random.h"
#include "engine/physics3d/Wheel.h"
#include "engine/render/Camera.h"
#include "puppet/body/PuppetPlayerMode_Part.h"
#include "puppet/level/EnterGame_Puppet.h"
#include "shell/MyAudios.h"
#include "shell/MyTool.h"

namespace calm {
namespace {

/// Degrees, positive with the nose down, of something that heads along -x.
float pitchOf(Ref<Object> object) { return glm::degrees(std::atan2(-object->forward().y, -object->forward().x)); }

}  // namespace

/// The puppet rides a cart down a mountain road, which ends in a jump.
class Puppet_Level_5 : public EnterGame_Puppet {
 public:
  Ref<Body> level5_carRb;
  Ref<Object> level_5_fengTx;

 private:
  static constexpr float kExtraKilograms = 1000;

  // The cart's frozen axes keep it heading along the road.
  void applyLevelForces() override { level5_carRb->addForce(kExtraKilograms * Physics::gravity()); }
};

CALM_COMPONENT(Puppet_Level_5) {
  BASE(EnterGame_Puppet);
  FIELDS(level5_carRb, level_5_fengTx);
}

/// Follows the cart, and the rider once the two have parted.
class Puppet_Level_5_FollowCamera : public Component {
 public:
  Ref<Object> car, playerNode;
  Ref<Animator> animator;

 private:
  /// How fast the view catches up with a change of subject or the end of a shake, in 1/s.
  static constexpr float kCatchUpRate = 4;

  void onStart() override {
    offset_car = object()->position() - car->position();
    offset_playerMode = object()->position() - playerNode->position();
  }

  void onEnable() override { resumed_ = true; }

  void onLateUpdate() override {
    const Vec2 wanted =
        animator->enabled() ? smoothPosition(car) + offset_car : smoothPosition(playerNode) + offset_playerMode;
    if (std::exchange(resumed_, false)) lag_ = Vec2(object()->position()) - wanted;
    lag_ *= std::exp(-kCatchUpRate * Time::delta());
    object()->setPosition(Vec3(wanted + lag_, object()->position().z));
  }

  Vec3 offset_car, offset_playerMode;
  Vec2 lag_;
  bool resumed_ = false;
};

CALM_COMPONENT(Puppet_Level_5_FollowCamera) { FIELDS(car, playerNode, animator); }

/// The rider: posed by its animator while it sits, a ragdoll once it has come off.
class Puppet_Level_5_PlayMode : public Component {
 public:
  Ref<Body> carRi;
  Ref<EnterGame_Puppet> enterGame_Puppet;
  Ref<Object> gameScene;
  bool hasBreak = false, hasTuoLi = false;

  /// Wins the level.
  void Break(bool needAllSanKai) {
    if (std::exchange(hasBreak, true)) return;
    leaveSeat();
    if (needAllSanKai) {
      for (const Ref<Body>& body : allRbs) {
        if (const Ref<SwingTwistJoint> joint = body->get<SwingTwistJoint>()) joint->breakForce = 0;
        enterGame_Puppet->showBreakAt(body->object()->position());
      }
    }
    const auto follow = Camera::main()->get<Puppet_Level_5_FollowCamera>();
    follow->setEnabled(false);
    EnterGame_Puppet::ChangePlayerBodyColor(
        object()->find("render"), Camera::main(), 1, [follow] { follow->setEnabled(true); },
        &enterGame_Puppet->allTweens);
    enterGame_Puppet->GameOver();
  }

 private:
  static constexpr float kSteepestSeatedDegrees = 45;
  /// A crash throws the rider on with this share of the cart's speed, and tosses each limb about.
  static constexpr float kShareOfSpeed = 0.55f, kTossSpeed = 5;

  void onStart() override {
    allRbs = object()->getAllBelow<Body>();
    for (const Ref<Body>& body : allRbs) body->continuous = true;
  }

  void onPhysicsStep() override { rideVelocity_ = carRi->velocity(); }
  void onUpdate() override { CheckIsTuoLi(); }

  void CheckIsTuoLi() {
    if (!hasTuoLi && std::abs(pitchOf(object())) > kSteepestSeatedDegrees) leaveSeat();
  }

  void leaveSeat() {
    if (std::exchange(hasTuoLi, true)) return;
    object()->setParent(gameScene);
    get<Animator>()->setEnabled(false);
    for (const Ref<Body>& body : allRbs) {
      body->setKinematic(false);
      body->setVelocity(hasBreak ? kShareOfSpeed * rideVelocity_ + kTossSpeed * (kUp + rng().inSphere())
                                 : rideVelocity_);
    }
  }

  std::vector<Ref<Body>> allRbs;
  Vec3 rideVelocity_;
};

CALM_COMPONENT(Puppet_Level_5_PlayMode) { FIELDS(carRi, enterGame_Puppet, gameScene, hasBreak, hasTuoLi); }

class Puppet_Level_5_PlayerMode_Part : public BreakableLimb, public ContactHandler {
 public:
  Ref<Puppet_Level_5_PlayMode> puppet_Level_5_PlayMode;

 private:
  void onContactBegin(const Contact& contact) override {
    clatter(contact);
    const std::string& name = contact.object->name;
    if (hasBreak || (name != "Road_3" && name != "mountain_1" && name != "mountain_2")) return;
    comeOff();
    puppet_Level_5_PlayMode->Break(false);
  }
};

CALM_COMPONENT(Puppet_Level_5_PlayerMode_Part) {
  BASE(BreakableLimb);
  FIELDS(puppet_Level_5_PlayMode);
}

/// Turns a wheel's picture with the wheel, and raises dust when that is fast.
class Puppet_Level_5_RotateWheel : public Component {
 public:
  Ref<Wheel> wheelCollider;
  Ref<Object> tx;
  /// Degrees in a frame.
  float rotation = 0, minRotation = 0;

 private:
  void onUpdate() override {
    rotation = Time::delta() * wheelCollider->rpm() * 360 / 60;
    object()->rotateLocal({0, 0, rotation});
    object()->setPosition(wheelCollider->hubPosition());
    if (tx) tx->setActive(rotation >= minRotation && wheelCollider->isGrounded());
  }
};

CALM_COMPONENT(Puppet_Level_5_RotateWheel) { FIELDS(wheelCollider, tx, rotation, minRotation); }

class Puppet_Level_5_Car_Sum : public Component, public ContactHandler {
 public:
  Ref<Puppet_Level_5_PlayMode> puppet_Level_5_PlayMode;
  Ref<AudioPlayer> carAudioSourece_1, carAudioSourece_2;
  Ref<Puppet_Level_5_RotateWheel> puppet_Level_5_RotateWheel;
  Asset<Clip> crashClip;
  /// Its own timers, which end with it.
  TweenList allTweens{this};

 private:
  static constexpr float kCrashImpulse = 2000;
  /// Degrees that the driven wheel turns in a frame.
  static constexpr float kWindFrom = 8, kRoarFrom = 10;
  static constexpr float kSecondEngineDelay = 0.3f;

  Ref<Puppet_Level_5> level() const { return object()->getAbove<Puppet_Level_5>(); }

  void onStart() override {
    startSilently(carAudioSourece_1);
    MyTool::DelayToDo([this] { startSilently(carAudioSourece_2); }, kSecondEngineDelay, &allTweens);
  }

  void onDisable() override {
    carAudioSourece_1->stop();
    carAudioSourece_2->stop();
  }

  void onDestroy() override { allTweens.killAll(); }

  void startSilently(Ref<AudioPlayer> engine) {
    engine->volume = 0;
    MyAudios::Instance()->AudioSouecePlay(engine, level()->audioSourcesList);
  }

  void onUpdate() override {
    const float turn = std::abs(puppet_Level_5_RotateWheel->rotation), pitch = pitchOf(object());
    level()->level_5_fengTx->setActive(turn >= kWindFrom && pitch >= 20 && pitch <= 40);
    carAudioSourece_1->volume = carAudioSourece_2->volume = turn >= kRoarFrom && !crashed_ ? 1 : 0;
  }

  void onContactBegin(const Contact& contact) override {
    if (contact.object->name != "mountain_2" || glm::length(contact.impulse) < kCrashImpulse) return;
    if (!std::exchange(crashed_, true)) crash();
    puppet_Level_5_PlayMode->Break(true);
  }

  void crash() {
    MyAudios::Instance()->PlaySound(crashClip);
    for (const Ref<Wheel>& wheel : object()->getAllBelow<Wheel>())
      wheel->brakeTorque = std::exchange(wheel->motorTorque, 0);
  }

  bool crashed_ = false;
};

CALM_COMPONENT(Puppet_Level_5_Car_Sum) {
  FIELDS(puppet_Level_5_PlayMode, carAudioSourece_1, carAudioSourece_2, puppet_Level_5_RotateWheel, crashClip);
}

/// A place for a camera to follow from, at an offset: the ride's own camera is Puppet_Level_5_FollowCamera, and this
/// one moves nothing.
class Puppet_Levle_5_CameraFollow : public Component {
 public:
  Ref<Object> target;
  Vec3 offset{};
};

CALM_COMPONENT(Puppet_Levle_5_CameraFollow) { FIELDS(target, offset); }

}  // namespace calm
