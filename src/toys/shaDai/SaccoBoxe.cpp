#include "engine/audio/Audio.h"
#include "engine/physics3d/Physics.h"
#include "engine/scene/Time.h"
#include "gameplay/MiniGame.h"
#include "gameplay/Takes.h"
#include "gameplay/touch/Touchable.h"
#include "gameplay/toy/GestoreSuoni.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace {

constexpr ProgressStep kPunchProgress{.step = 3};
constexpr float kGloveSeconds = 0.3f, kEffectSeconds = 0.5f;
constexpr float kGloveOffset = 0.45f, kEffectOffset = 0.75f;
constexpr float kTwistTorque = 50;
constexpr int kPunchVibrationMs = 7;

}  // namespace

/// A punching bag on a chain. A stroke across its right or left part swings it sideways, a hit in its middle tips it
/// backwards; the chain's joints and gravity bring it back. Each punch shows a glove where it landed, a burst, a thud.
class SaccoBoxe : public MiniGame {
 public:
  float tempoTraColpi = 0.25f, timerColpi = 0;
  bool canHit = true;
  float tempoHit = 0.05f;
  float potenzaPugno = 100;
  /// The chain and bag below the swivel, which swing sideways and twist.
  Ref<Body> asta;
  /// The swivel under the hook, which tips everything below it backwards.
  Ref<Body> astaX;
  Asset<Clip> suonoPugno;
  /// More takes of the punch: each punch plays one, never the same twice running.
  std::vector<Asset<Clip>> pugni;
  Vec3 previousToccoPosition{-1, -1, -1};
  Ref<Object> leftQuanTao, rightQuanTao;
  Tween leftQuanTaoTween, rightQuanTaoTween;
  std::vector<Ref<Object>> txAnis;

  void ColpitoDestraSwipe(const Tocco& tocco) {
    if (canHit && tocco.posizione != previousToccoPosition) ColpitoDestra(tocco);
  }
  void ColpitoSinistraSwipe(const Tocco& tocco) {
    if (canHit && tocco.posizione != previousToccoPosition) ColpitoSinistra(tocco);
  }
  void ColpitoDestra(const Tocco& tocco) { side(tocco, 1); }
  void ColpitoSinistra(const Tocco& tocco) { side(tocco, -1); }

  void ColpitoCentro(const Tocco& tocco) {
    astaX->addTorque({potenzaPugno, 0, 0});
    asta->addTorque({0, 0, rng().range(-kTwistTorque, kTwistTorque)});
    ColpoSfx(tocco);
  }

  void ColpoSfx(const Tocco& tocco) {
    canHit = false;
    timerColpi = 0;
    previousToccoPosition = tocco.posizione;
    const Vec3 at = tocco.posizioneWorld;
    leftQuanTaoTween.kill();
    rightQuanTaoTween.kill();
    // The fist comes from its own side of the screen: the right one on the right half, also on the middle line.
    const bool right = at.x >= 0;
    const float way = right ? -1 : 1;
    const Ref<Object> shown = right ? rightQuanTao : leftQuanTao;
    (right ? leftQuanTao : rightQuanTao)->setActive(false);
    shown->setPosition({at.x + way * kGloveOffset, at.y + kGloveOffset, at.z});
    shown->setActive(true);
    (right ? rightQuanTaoTween : leftQuanTaoTween) = after(kGloveSeconds, [shown] { shown->setActive(false); });
    PlayQuanJiTeXiaoAni({at.x + way * kEffectOffset, at.y + kEffectOffset, at.z});
    const Asset<Clip> clip = pugni.empty() ? suonoPugno : takes_.next(pugni);
    GestoreSuoni::Instance()->Play(clip, {.channel = SoundChannel::Tap, .randomPitch = 0.2f, .volume = 0.8f});
    Progress::report(kPunchProgress);
    MyGameManager::Vibrate(kPunchVibrationMs);
  }

  void PlayQuanJiTeXiaoAni(Vec3 worldPos) {
    if (txAnis.empty()) return;
    const auto idle = std::ranges::find_if(txAnis, [](const Ref<Object>& effect) { return !effect->activeSelf(); });
    const Ref<Object> effect = idle == txAnis.end() ? txAnis.at(0) : *idle;
    // Showing it again starts its burst again.
    effect->setActive(false);
    effect->setPosition(worldPos);
    effect->setActive(true);
    after(kEffectSeconds, [effect] { effect->setActive(false); });
  }

  void Resetta() { canHit = true; }

  /// A short freeze of the whole scene. Nothing in a punch starts it.
  void Hit() {
    hitTask_.stop();
    hitTask_ = run(HitTask());
  }

 private:
  void onUpdate() override {
    if (timerColpi < tempoTraColpi) {
      timerColpi += Time::delta();
    } else {
      canHit = true;
    }
  }

  void onDestroy() override {
    // A freeze cut short by Home would otherwise leave every game after it standing still.
    if (frozen_) Time::setScale(1);
  }

  void side(const Tocco& tocco, float way) {
    const float p = potenzaPugno;
    asta->addTorque({0.5f * p, 0, way * p + rng().range(-0.25f * p, 0.25f * p)});
    ColpoSfx(tocco);
  }

  Task HitTask() {
    frozen_ = true;
    Time::setScale(0);
    co_await waitRealSeconds(tempoHit);
    Time::setScale(1);
    frozen_ = false;
  }

  Takes takes_;
  RunningTask hitTask_;
  bool frozen_ = false;
};

CALM_COMPONENT(SaccoBoxe) {
  FIELDS(tempoTraColpi, timerColpi, canHit, tempoHit, potenzaPugno, asta, astaX, suonoPugno, pugni,
         previousToccoPosition, leftQuanTao, rightQuanTao, txAnis);
  HANDLERS(ColpitoDestraSwipe, ColpitoSinistraSwipe, ColpitoCentro, Resetta, Hit);
}

}  // namespace calm
