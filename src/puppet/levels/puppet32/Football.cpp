#include "engine/host/Options.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "puppet/body/PuppetPlayerMode_Part.h"
#include "puppet/body/PuppetPlayerMode_Sum.h"
#include "puppet/level/EnterGame_Puppet.h"
#include "shell/MyAudios.h"
#include "shell/MyTool.h"

namespace calm {

/// The football: it notes when it has gone into one of the walls round the pitch.
class Puppet_Level_32_ball : public Component, public TriggerHandler {
 public:
  bool isTouchWall = false;

 protected:
  void onTriggerEnter(Ref<Collider> other) override {
    const std::string& name = other->object()->name;
    if (name == "leftWall" || name == "rightWall" || name == "bgWall") isTouchWall = true;
  }
};

CALM_COMPONENT(Puppet_Level_32_ball) { FIELDS(isTouchWall); }

/// A penalty: the puppet keeps goal, and an upward swipe from the ball on the spot kicks it, harder and higher the
/// longer and quicker the swipe, and aside as it slants. A hard kick knocks a limb off; a soft one only rolls.
class Puppet_Level_32 : public EnterGame_Puppet {
 public:
  Ref<Object> level_32_hand, level_32_tipUI;
  Ref<Puppet_Level_32_ball> level_32_zuQiu;
  bool level_32_zuQiu_canShoot = true;
  Ref<Object> level_32_tx_beHit;
  Asset<Clip> level_32_shoot_ball;
  Vec2 level_32_slideStartPosition;
  float level_32_mouseDown_time = 0;

  /// The kick of a swipe of `distance` normalised pixels over `seconds`, `across` of them to the right.
  struct Kick {
    float speed, lift, side;
  };
  static Kick KickOf(float distance, float seconds, float across) {
    return {std::clamp(distance / seconds / 7000, 0.f, 1.f), std::clamp(distance / 8000, 0.f, 1.f),
            std::clamp(across / 1100, -1.f, 1.f)};
  }

 private:
  static constexpr Vec3 kSpot = {0.1f, 2.2f, -30};
  static constexpr float kImpulse = 50, kTrailSpeed = 30, kLeastSoundedSpeed = 0.2f, kKickSeconds = 2.75f;
  static constexpr float kHandRise = 300, kHandSeconds = 1;

  void InitLevel() override {
    tweens.moveLocal(level_32_hand, Axis::Y, level_32_hand->localPosition().y + kHandRise, kHandSeconds)
        .loops(kForever, Loop::Restart)
        .in(allTweens);
  }

  float breakThreshold(float toolNumber) const override { return toolNumber; }

  void checkLevel() override {
    if (level_32_tipUI && level_32_tipUI->activeSelf() && Input::held()) level_32_tipUI->setActive(false);
    Level_32_ChcekOpera();
  }

  void Level_32_ChcekOpera() {
    if (!level_32_zuQiu_canShoot) return;
    const Vec2 scale = Screen::size() / Vec2(1080, 1920);
    if (Input::pressed()) {
      level_32_slideStartPosition = Input::pointer() / scale;
      level_32_mouseDown_time = float(Time::now());
    }
    if (!Input::released()) return;
    const Vec2 end = Input::pointer() / scale;
    if (end.y <= level_32_slideStartPosition.y) return;
    const float seconds = std::max(float(Time::now()) - level_32_mouseDown_time, Time::kFrame);
    kick(KickOf(glm::distance(end, level_32_slideStartPosition), seconds, end.x - level_32_slideStartPosition.x));
  }

  void kick(Kick given) {
    if (given.speed >= kLeastSoundedSpeed) MyAudios::Instance()->PlaySound(level_32_shoot_ball);
    level_32_zuQiu_canShoot = false;
    const Ref<Body> ball = level_32_zuQiu->get<Body>();
    // Towards the goal, which is further from the camera.
    ball->addImpulse(kImpulse * given.speed * glm::normalize(Vec3{given.side, given.lift, given.speed + 1e-4f}));
    const Ref<Object> trail = level_32_zuQiu->object()->find("tx");
    trail->setActive(false);
    level_32_zuQiu->isTouchWall = false;
    watch_ = MyTool::TweenFixedUpdate(whileAlive([this, ball, trail] {
                                        trail->setActive(ball->speed() > kTrailSpeed);
                                        if (level_32_zuQiu->isTouchWall) resetBall();
                                      }),
                                      kKickSeconds, &allTweens);
    reset_ = after(kKickSeconds, whileAlive([this] {
                     if (!puppetPlayerMode_Sums.at(0)->hasBreak) resetBall();
                   }));
  }

  void resetBall() {
    level_32_zuQiu->isTouchWall = false;
    const Ref<Object> ball = level_32_zuQiu->object();
    ball->setLocalPosition(kSpot);
    ball->setLocalEuler({});
    ball->find("tx")->setActive(false);
    ball->get<Body>()->stop();
    level_32_zuQiu_canShoot = true;
    watch_.kill();
    reset_.kill();
  }

  BreakScene playBreakScene(PuppetPlayerMode_Part& bone, Ref<Object> /*tool*/) override {
    level_32_tx_beHit->setPosition(bone.object()->position());
    level_32_tx_beHit->setActive(true);
    return {};
  }

  Tween watch_, reset_;
};

CALM_COMPONENT(Puppet_Level_32) {
  BASE(EnterGame_Puppet);
  FIELDS(level_32_hand, level_32_tipUI, level_32_zuQiu, level_32_zuQiu_canShoot, level_32_tx_beHit, level_32_shoot_ball,
         level_32_slideStartPosition, level_32_mouseDown_time);
}

}  // namespace calm
