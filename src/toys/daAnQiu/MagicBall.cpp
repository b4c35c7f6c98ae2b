#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/math/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/toy/GestoreSuoni.h"
#include "shell/MyGameManager.h"
#include "toys/tilt/TiltShake.h"

namespace calm {
namespace {

/// Seconds without a shaking frame after which the shaking counts as over.
constexpr float kStopSeconds = 0.4f;
constexpr float kSettleSeconds = 1;
constexpr int kShakeMilliseconds = 8;
/// Degrees either way that the answer leans.
constexpr float kLean = 45;
/// The cover comes back three times as fast as it goes.
constexpr float kCoverFaster = 3;

}  // namespace

/// A fortune ball: shaken, the view jitters and the ball rattles; once it is still, a dark cover over its window fades
/// and an answer drawn at random floats up, a little askew. The next shake covers it again.
class MagicBall : public Component {
 public:
  std::vector<std::string> risposte;
  /// The answers in Chinese, which take the place of `risposte` for a player who reads Chinese.
  std::vector<std::string> risposteCinesi;
  Ref<Text> scrittaRisposta;
  /// The rattle; only its volume changes.
  Ref<AudioPlayer> suonoCassa;
  Ref<Object> telecamera;
  bool hasShaked = false, isShaking = false;
  float timerShaking = 0;
  float potenzaShake = 0.1f;
  Asset<Clip> suonoAppari;
  float volumeAppari = 0.35f;
  Ref<Object> scrittaTutorial;
  Ref<Object> pernoDelPerno;
  bool rispostaRivelata = false, isPlaying = false;
  /// Alpha a second, as the cover goes.
  float velocitaFadeOut = 2;
  Ref<Image> spriteRisposta;
  float accelerometerUpdateInterval = 1.f / 60, lowPassKernelWidthInSeconds = 1, shakeDetectionThreshold = 2;
  float lowPassFilterFactor = 0;
  Vec3 deltaAcceleration, acceleration, lowPassValue;

 protected:
  void onStart() override {
    if (MyGameManager::isChinese() && !risposteCinesi.empty()) risposte = risposteCinesi;
    lowPassFilterFactor = accelerometerUpdateInterval / lowPassKernelWidthInSeconds;
    shakeDetectionThreshold *= shakeDetectionThreshold;
    lowPassValue = Input::acceleration();
  }

  void onUpdate() override {
    if (lowPassStep(lowPassFilterFactor, shakeDetectionThreshold, lowPassValue, acceleration, deltaAcceleration))
      shakeFrame();
    timerShaking -= Time::delta();
    isShaking = timerShaking >= 0;
    if (timerShaking < 0 && hasShaked) stopped();
  }

 private:
  void shakeFrame() {
    if (!isPlaying && rispostaRivelata) run(TaskRispostaOffusca());
    hasShaked = true;
    if (scrittaTutorial && scrittaTutorial->activeSelf()) scrittaTutorial->setActive(false);
    // A shake that comes while the view is still settling takes it over.
    settling_.kill();
    const Vec3 at = telecamera->localPosition();
    telecamera->setLocalPosition(
        {rng().range(-potenzaShake, potenzaShake), rng().range(-potenzaShake, potenzaShake), at.z});
    timerShaking = kStopSeconds;
    MyGameManager::Vibrate(kShakeMilliseconds);
    suonoCassa->volume = 1;
  }

  void stopped() {
    Log::info("StopShaking");
    settling_ = toyTweens.move(telecamera, {0, 0, 0}, kSettleSeconds).ownedBy(this);
    if (!isPlaying) {
      Log::info("Shaked");
      if (!rispostaRivelata) run(TaskRisposta());
    }
    suonoCassa->volume = 0;
    hasShaked = false;
  }

  Task TaskRisposta() {
    isPlaying = true;
    pernoDelPerno->setLocalEuler({0, 0, rng().range(-kLean, kLean)});
    GestoreSuoni::Instance()->Play(suonoAppari, {.randomPitch = 0.1f, .volume = volumeAppari});
    if (!risposte.empty()) scrittaRisposta->text = rng().pick(risposte);
    while (spriteRisposta->color.a >= 0) {
      spriteRisposta->color.a -= Time::delta() * velocitaFadeOut;
      co_await nextFrame();
    }
    rispostaRivelata = true;
    isPlaying = false;
  }

  Task TaskRispostaOffusca() {
    isPlaying = true;
    while (spriteRisposta->color.a <= 1) {
      spriteRisposta->color.a += Time::delta() * velocitaFadeOut * kCoverFaster;
      co_await nextFrame();
    }
    rispostaRivelata = false;
    isPlaying = false;
  }

  /// The view easing back after the shaking.
  Tween settling_;
};

CALM_COMPONENT(MagicBall) {
  FIELDS(risposte, risposteCinesi, scrittaRisposta, suonoCassa, telecamera, hasShaked, isShaking, timerShaking,
         potenzaShake, suonoAppari, volumeAppari, scrittaTutorial, pernoDelPerno, rispostaRivelata, isPlaying,
         velocitaFadeOut, spriteRisposta, accelerometerUpdateInterval, lowPassKernelWidthInSeconds,
         shakeDetectionThreshold, lowPassFilterFactor, deltaAcceleration, acceleration, lowPassValue);
}

}  // namespace calm
