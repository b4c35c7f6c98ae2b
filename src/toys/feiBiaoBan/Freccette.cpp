#include "engine/effects/Line.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Task.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "gameplay/toy/GestoreSuoni.h"

namespace calm {
namespace {

constexpr float kRayLength = 100;
/// A grab held this long is no longer a flick.
constexpr float kLongestFlick = 0.5f;
/// The finger must come down by at least this many world units.
constexpr float kShortestPull = 1;
/// Aim: the pull that reaches the bottom and the top line, and the widest sideways pull.
constexpr float kLowestPull = 1, kHighestPull = 6, kWidestPull = 3;
/// Throws that land above this height take longer, down to half speed.
constexpr float kFullSpeedHeight = 2.17f, kSlowingPerUnit = -3.41f, kSlowest = 0.5f;
constexpr float kSettleSeconds = 0.1f;
constexpr float kPitchJitter = 0.05f;
/// The bull's-eye, in world units.
constexpr float kBullHalfWidth = 0.18f, kBullLow = 1.96f, kBullHigh = 2.31f;
/// How far the held dart follows the finger back, and how fast it springs home when let go.
constexpr float kGripShare = 0.25f, kGripReach = 0.7f, kGripReturnSeconds = 0.18f;
constexpr float kReadySeconds = 0.25f;

}  // namespace

/// Darts thrown at a board by a flick: a finger on the dart pulls it down and lets go, and the dart flies the other
/// way, the longer the pull the higher. A landing in the bull's-eye earns applause.
class Freccette : public Component {
 public:
  Ref<Object> freccetta;
  /// Seconds of flight for a throw that lands at or below the bull's height.
  float velocita = 0.45f;
  Ref<Object> target;
  Curve curvaY;
  Ref<Object> ombra;
  Ref<Object> sinistra, destra, sopra, sotto;
  Vec3 posizioneIniziale;
  Quat rotazioneIniziale{1, 0, 0, 0};
  Vec3 posToccoIniziale, posToccoFinale;
  Vec2 deltaLancio;
  bool inputGiu = false, inputSu = false, inputOn = false;
  Vec3 inputPosition;
  Ref<Camera> teleCamera;
  LayerMask layerMask;
  float timerTocco = 0;
  bool toccato = false, isLaunching = false;
  Asset<Clip> lancio, conficcato, applausi;
  Ref<Trail> scia;
  /// The next dart, waiting in the hand while the last one is on its way or in the board; the finger moves it.
  Ref<Object> prossima;

  /// Where a flick of the dart would aim, for a pull from `start` to `end` in world units.
  void Mira(Vec2 delta) {
    const float up = std::clamp(delta.y, kLowestPull, kHighestPull) - kLowestPull;
    const float across = std::clamp(delta.x, -kWidestPull, kWidestPull);
    deltaLancio = {across, up};
    Vec3 at = target->position();
    at.x = across * (destra->position().x - sinistra->position().x) / (2 * kWidestPull);
    at.y = lerp(sotto->position().y, sopra->position().y, up / (kHighestPull - kLowestPull));
    target->setPosition(at);
  }

 private:
  void onStart() override {
    if (!teleCamera) teleCamera = Camera::main();
    posizioneIniziale = freccetta->position();
    rotazioneIniziale = freccetta->rotation();
    if (prossima) {
      handRest_ = prossima->localPosition();
      prossima->setActive(false);
    }
  }

  void onUpdate() override {
    const std::span<const Touch> touches = Input::touches();
    if (touches.size() == 1) {
      const Touch& touch = touches[0];
      inputGiu = touch.phase == TouchPhase::Began;
      inputOn = true;
      inputSu = touch.lifted();
      inputPosition = {touch.position.x, touch.position.y, teleCamera->object()->position().z};
    } else {
      inputOn = false;
      inputGiu = inputSu = false;
    }

    if (inputGiu) {
      if (Physics::raycast(teleCamera->screenRay(screenPoint()), kRayLength, layerMask)) {
        const Vec3 at = worldPoint();
        posToccoIniziale = {at.x, at.y, 0};
        timerTocco = 0;
        toccato = true;
      }
    }
    if (inputOn && toccato) {
      timerTocco += Time::delta();
      pullHand();
    }
    if (inputSu) {
      if (!isLaunching && timerTocco < kLongestFlick && toccato) {
        const Vec3 at = worldPoint();
        posToccoFinale = {at.x, at.y, 0};
        deltaLancio = {posToccoIniziale.x - posToccoFinale.x, posToccoIniziale.y - posToccoFinale.y};
        if (posToccoFinale.y - posToccoIniziale.y <= -kShortestPull) run(Lancio());
      }
      if (toccato) releaseHand();
      toccato = false;
    }
  }

  Task Lancio() {
    if (scia) scia->emitting = false;
    GestoreSuoni::Instance()->Play(lancio, {.channel = SoundChannel::Tap, .randomPitch = kPitchJitter});
    isLaunching = true;
    Mira(deltaLancio);
    const Vec3 aim = target->position();
    const float share = std::clamp((aim.y - kFullSpeedHeight) / kSlowingPerUnit + 1, kSlowest, 1.f);
    ombra->setActive(false);
    toyTweens.cancel(freccetta);
    freccetta->setPosition(posizioneIniziale);
    freccetta->setRotation(rotazioneIniziale);
    freccetta->setActive(true);
    if (prossima) prossima->setActive(false);
    co_await nextFrame();
    co_await nextFrame();

    if (scia) {
      scia->clear();
      scia->emitting = true;
    }
    const Vec3 from = freccetta->position();
    if (glm::length(aim - from) > 0) freccetta->setRotation(lookRotation(aim - from));
    const float seconds = velocita / share;
    toyTweens.rotateLocal(freccetta, Axis::X, 0, seconds);
    toyTweens.move(freccetta, Axis::Z, aim.z, seconds);
    toyTweens.move(freccetta, Axis::X, aim.x, seconds);
    toyTweens.move(freccetta, Axis::Y, aim.y, seconds).ease(curvaY).onComplete([this] { AttivaOmbra(); });
    co_await waitSeconds(seconds + kSettleSeconds);
    isLaunching = false;
  }

  void AttivaOmbra() {
    GestoreSuoni::Instance()->Play(conficcato, {.channel = SoundChannel::Tap, .randomPitch = kPitchJitter});
    ombra->setActive(true);
    const Vec3 aim = target->position();
    if (std::abs(aim.x) <= kBullHalfWidth && aim.y >= kBullLow && aim.y <= kBullHigh) {
      GestoreSuoni::Instance()->Play(applausi, {.channel = SoundChannel::Stroke});
    }
    if (scia) scia->emitting = false;
    // A fresh dart comes to hand.
    if (prossima) {
      prossima->setActive(true);
      prossima->setLocalPosition(handRest_);
      prossima->setLocalScale(0.2f);
      toyTweens.scale(prossima, 1, kReadySeconds).ease(Ease::OutBack);
    }
  }

  Vec2 screenPoint() const { return {inputPosition.x, inputPosition.y}; }

  /// The touch on the plane z = 0, which is where the flick is measured.
  Vec3 worldPoint() const {
    const Ray ray = teleCamera->screenRay(screenPoint());
    return ray.hitPlane({0, 0, 0}, {0, 0, 1}).value_or(ray.origin);
  }

  /// The dart in hand goes back a little with the finger, so that the grab is felt at once.
  void pullHand() {
    const Ref<Object> hand = heldDart();
    if (!hand) return;
    const Vec3 at = worldPoint();
    Vec3 pull = (Vec3(at.x, at.y, 0) - posToccoIniziale) * kGripShare;
    if (glm::length(pull) > kGripReach) pull = glm::normalize(pull) * kGripReach;
    toyTweens.cancel(hand);
    if (hand == freccetta) {
      hand->setPosition(posizioneIniziale + pull);
    } else {
      hand->setLocalScale(1);
      hand->setLocalPosition(handRest_ + pull);
    }
  }

  void releaseHand() {
    const Ref<Object> hand = heldDart();
    if (!hand || isLaunching) return;
    if (hand == freccetta) {
      toyTweens.move(hand, posizioneIniziale, kGripReturnSeconds).ease(Ease::OutBack);
    } else {
      toyTweens.moveLocal(hand, handRest_, kGripReturnSeconds).ease(Ease::OutBack);
    }
  }

  /// The dart that waits in the hand: the thrown one before its first throw, the next one afterwards.
  Ref<Object> heldDart() const {
    if (isLaunching) return {};
    if (prossima && prossima->activeSelf()) return prossima;
    if (!ombra->activeSelf()) return freccetta;
    return {};
  }

  Vec3 handRest_;
};

CALM_COMPONENT(Freccette) {
  FIELDS(freccetta, velocita, target, curvaY, ombra, sinistra, destra, sopra, sotto, posizioneIniziale,
         rotazioneIniziale, posToccoIniziale, posToccoFinale, deltaLancio, inputGiu, inputSu, inputOn, inputPosition,
         teleCamera, layerMask, timerTocco, toccato, isLaunching, lancio, conficcato, applausi, scia, prossima);
}

}  // namespace calm
