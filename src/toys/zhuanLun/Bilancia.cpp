#include <cmath>

#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "gameplay/SpeedSound.h"
#include "gameplay/Takes.h"
#include "gameplay/toy/GestoreSuoni.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace {

constexpr std::int64_t kTouchMilliseconds = 5;
constexpr int kMostTouches = 7;
constexpr float kDegreesPerTouch = 45;

}  // namespace

/// A wheel that turns on by a step for every finger on the screen, as long as one of them rests on it, and eases to
/// its new angle. It clicks where a finger lands on it or leaves it.
class Bilancia : public Component {
 public:
  Ref<Collider2D> myCollider2D;
  Ref<Object> ruota;
  float velocita = 3;
  Asset<Clip> suono;
  int tocchi = 0;
  float desiredZ = 0, realZ = 0;

 private:
  void onUpdate() override {
    const std::span<const Touch> touches = Input::touches();
    const int count = int(touches.size());
    if (count >= 1 && count <= kMostTouches) {
      for (const Touch& touch : touches) {
        if (!isOnTheWheel(touch)) continue;
        if (touch.phase == TouchPhase::Began || touch.lifted()) {
          MyGameManager::Vibrate(kTouchMilliseconds);
          GestoreSuoni::Instance()->Play(suono, {.randomPitch = 0.08f, .waitForComplete = true});
        }
        tocchi = count;
      }
    } else {
      tocchi = 0;
    }
    desiredZ = float(tocchi) * kDegreesPerTouch;
    realZ = std::lerp(realZ, desiredZ, std::clamp(Time::delta() * velocita, 0.0f, 1.0f));
    if (ruota) {
      const Vec3 euler = ruota->localEuler();
      ruota->setLocalEuler({euler.x, euler.y, realZ});
    }
  }

  bool isOnTheWheel(const Touch& touch) const {
    const Ref<Camera> camera = Camera::main();
    if (!camera || !myCollider2D) return false;
    const Vec3 world = camera->screenToWorld({touch.position.x, touch.position.y, 0});
    return Physics2D::overlapPoint(Vec2(world)) == myCollider2D;
  }
};

CALM_COMPONENT(Bilancia) { FIELDS(myCollider2D, ruota, velocita, suono, tocchi, desiredZ, realZ); }

/// The wheel's voice as it turns: its rim has a peg every `passo` degrees, `sfasamento` past its resting angles, and
/// each peg that passes flicks the pointer and ticks, higher and louder the faster it goes; a soft whir follows its
/// speed.
class RuotaTicchetti : public Component {
 public:
  Ref<Object> ruota, lancetta;
  float passo = 22.5f, sfasamento = 11.25f;
  std::vector<Asset<Clip>> ticchettii;
  Ref<SpeedSound> ronzio;
  /// Laid over the wheel the more, the faster it runs, up to `sfocaturaMassima` at `velocitaSfocata`.
  Ref<SpriteRenderer> sfocatura;
  float velocitaSfocata = 600, sfocaturaMassima = 0.75f;
  /// Degrees a second at which the ticks are loudest and highest.
  float velocitaPiena = 240;
  /// How far a peg flicks the pointer, and how fast it swings back, in degrees and per second.
  float scattoLancetta = 22, ritornoLancetta = 14;

 private:
  void onStart() override { lastAngle_ = angle(); }

  float angle() const { return ruota ? ruota->localEuler().z : 0; }

  void onLateUpdate() override {
    const float now = angle(), dt = Time::delta();
    float moved = now - lastAngle_;
    // Euler angles wrap; the wheel never turns half a turn in one frame.
    moved -= 360 * std::round(moved / 360);
    const float speed = dt > 0 ? std::abs(moved) / dt : 0;
    if (ronzio) ronzio->follow(speed);
    if (sfocatura) {
      const float shown = std::clamp(speed / velocitaSfocata, 0.0f, 1.0f) * sfocaturaMassima;
      sfocatura->color.a += (shown - sfocatura->color.a) * std::clamp(12 * dt, 0.0f, 1.0f);
    }
    const float pegsBefore = std::floor((unwound_ - sfasamento) / passo);
    unwound_ += moved;
    if (std::floor((unwound_ - sfasamento) / passo) != pegsBefore) tick(moved, speed);
    lastAngle_ = now;
    flap_ -= flap_ * std::clamp(ritornoLancetta * dt, 0.0f, 1.0f);
    if (lancetta) lancetta->setLocalEuler({0, 0, flap_});
  }

  void tick(float moved, float speed) {
    const float share = std::clamp(speed / velocitaPiena, 0.0f, 1.0f);
    flap_ = (moved > 0 ? -1.0f : 1.0f) * scattoLancetta * (0.5f + 0.5f * share);
    if (ticchettii.empty()) return;
    GestoreSuoni::Instance()->Play(takes_.next(ticchettii), {.channel = SoundChannel::Stroke,
                                                             .pitch = 0.92f + 0.16f * share,
                                                             .randomPitch = 0.04f,
                                                             .volume = 0.45f + 0.55f * share});
  }

  float lastAngle_ = 0, unwound_ = 0, flap_ = 0;
  Takes takes_;
};

CALM_COMPONENT(RuotaTicchetti) {
  FIELDS(ruota, lancetta, passo, sfasamento, ticchettii, ronzio, sfocatura, velocitaSfocata, sfocaturaMassima,
         velocitaPiena, scattoLancetta, ritornoLancetta);
}

}  // namespace calm
