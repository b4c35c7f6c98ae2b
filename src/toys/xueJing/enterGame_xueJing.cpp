#include "engine/audio/Audio.h"
#include "engine/tween/Tween.h"
#include "gameplay/MiniGame.h"
#include "gameplay/SpeedSound.h"
#include "platform/PlatUtils.h"
#include "shell/MyGameManager.h"
#include "shell/RankUI.h"
#include "toys/tilt/TiltShake.h"

namespace calm {
namespace {

constexpr ProgressStep kShakeProgress{.step = 2};
constexpr float kTurnSeconds = 10, kTurnDegrees = -180;
constexpr float kJoltUnits = 0.07f, kJoltSeconds = 0.05f;

}  // namespace

/// The snow in the globe: the tilt pushes it, a shake whirls it up.
class ControllerPalleNeve : public TiltShake {
 public:
  std::vector<Ref<Body2D>> palleRigid;
  /// The whisper of the snow in the water, as fast as the snow moves.
  Ref<SpeedSound> fruscio;
  /// What the player sees of the globe, which jolts a little with each shake.
  Ref<Object> globo;

  void InputMio(Vec2 force) {
    for (const Ref<Body2D>& body : palleRigid) body->addForce(force);
  }
  void SvegliaPalle() { wakeAll(palleRigid); }

 private:
  void onStart() override { startFilter(); }

  void onUpdate() override {
    if (fruscio) fruscio->follow(meanSpeed());
    if (RankUI::Instance()->isStoppingMiniGame) return;
    if (filterStep()) scuoti();
  }

  void onPhysicsStep() override {
    if (const std::optional<Vec2> force = tiltForce()) {
      InputMio(*force);
      SvegliaPalle();
    }
  }

  void scuoti() {
    kickAll(palleRigid, 1);
    jolt();
    MyGameManager::Vibrate(kKickMilliseconds);
    Progress::report(kShakeProgress);
  }

  void jolt() {
    if (!globo || toyTweens.isTweening(globo)) return;
    globo->setLocalPosition({});
    toyTweens.moveLocal(globo, Vec3(randomDirection() * kJoltUnits, 0), kJoltSeconds)
        .ease(Ease::OutQuad)
        .loops(2, Loop::Yoyo);
  }

  float meanSpeed() const {
    if (palleRigid.empty()) return 0;
    float sum = 0;
    for (const Ref<Body2D>& body : palleRigid) sum += length(body->velocity());
    return sum / float(palleRigid.size());
  }
};

/// The snow globe's root: its snowman turns for as long as the globe is out.
class enterGame_xueJing : public MiniGame {
 public:
  Ref<Object> snowMan;

 private:
  void onStart() override {
    if (PlatUtils::isWebPlayer() && !MyGameManager::IsOpenSound()) {
      if (const Ref<AudioPlayer> music = get<AudioPlayer>()) music->stop();
    }
    // Half a turn at a time, each from where the last one ended, so that it turns on without a jump.
    toyTweens.rotateLocal(snowMan, {0, kTurnDegrees, 0}, kTurnSeconds, Turn::Full)
        .loops(kForever, Loop::Incremental)
        .in(allTweens);
  }
};

CALM_COMPONENT(ControllerPalleNeve) {
  BASE(TiltShake);
  FIELDS(palleRigid, fruscio, globo);
  HANDLERS(SvegliaPalle);
}
CALM_COMPONENT(enterGame_xueJing) { FIELDS(snowMan); }

}  // namespace calm
