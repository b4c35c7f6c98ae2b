/*
 * Sends a car down the street and keeps its engine sound in step with the passes. After the first
 * pass the level starts the second animation and an endless sequence that fades, stops and
 * restarts the engine. A component of its own stops the car's body at the road's end and sounds
 * the horn.
 */
#include "engine/anim/Animator.h"
#include "puppet/level/EnterGame_Puppet.h"
#include "shell/MyAudios.h"
#include "shell/MyTool.h"

namespace calm {

/// A car comes down the street again and again.
class Puppet_Level_4 : public EnterGame_Puppet {
 public:
  Ref<Animator> level4_car;
  Ref<AudioPlayer> level4_car_audio;

 private:
  static constexpr float kFirstPassSeconds = 6, kPassSeconds = 7, kFadeSeconds = 1, kPauseSeconds = 1.1f;
  static constexpr float kEngineVolume = 0.15f, kFadePerStep = 0.001f;

  void InitLevel() override {
    after(kFirstPassSeconds, [this] { startLaps(); });
  }

  void InitLevelSound() override { startSound(level4_car_audio); }

  void startLaps() {
    restartEngine();
    level4_car->play("PuppetLevel4Car_2");
    // A round lasts 8.1 s: the fade begins at 7 s and stops the player at about 8 s. The pause
    // must stay longer than the fade, or that late stop would silence the restarted engine.
    tweens.sequence()
        .appendInterval(kPassSeconds)
        .appendCallback([this] { fadeEngine(); })
        .appendInterval(kPauseSeconds)
        .appendCallback([this] { restartEngine(); })
        .loops(kForever)
        .in(allTweens);
  }

  void restartEngine() {
    level4_car_audio->stop();
    level4_car_audio->volume = kEngineVolume;
    startSound(level4_car_audio);
  }

  void fadeEngine() {
    const auto lower = [this] { level4_car_audio->volume = std::max(level4_car_audio->volume - kFadePerStep, 0.f); };
    MyTool::TweenFixedUpdate(lower, kFadeSeconds, &allTweens, [this] { level4_car_audio->stop(); });
  }
};

CALM_COMPONENT(Puppet_Level_4) {
  BASE(EnterGame_Puppet);
  FIELDS(level4_car, level4_car_audio);
}

class Puppet_Level_4_Car : public Component, public TriggerHandler {
 public:
  bool canRun = true;
  Asset<Clip> horn;

  void Honk() { MyAudios::Instance()->PlaySound(horn); }

 private:
  void onTriggerEnter(Ref<Collider> other) override {
    // The name is tested first, so other triggers leave canRun alone; exchange() then lets only
    // the first arrival stop the body.
    if (other->object()->name == "roadEnd" && std::exchange(canRun, false)) get<Body>()->stop();
  }
};

CALM_COMPONENT(Puppet_Level_4_Car) {
  FIELDS(canRun, horn);
  HANDLERS(Honk);
}

}  // namespace calm
