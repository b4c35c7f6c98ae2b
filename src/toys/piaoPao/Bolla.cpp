#include <cmath>

#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "gameplay/toy/GestoreSuoni.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace {

constexpr int kPopVibrateMs = 13;
constexpr float kPopPitchJitter = 0.1f;
/// Where a bubble starts again: below the screen, somewhere across it.
constexpr float kRestartHalfWidth = 2.5f, kRestartY = -6;
/// The drops of a burst fly out to this much more than the bubble's size.
constexpr float kBurstSpread = 0.8f;

}  // namespace

/// A soap bubble that breathes as it floats. A finger that lands on it or slides over it pops it: the film dissolves,
/// and the bubble starts again from below the screen.
class Bolla : public Component {
 public:
  float velocitaAnimazione = 2;
  float tempoAnimazione = 0.45f;
  /// How far the film has dissolved, from 0, whole, to 1, gone.
  float treshold = 0;
  std::vector<Asset<Clip>> suoni;
  Ref<Collider2D> col;
  Ref<SpriteRenderer> _renderer;
  /// The drops that the film breaks into.
  Ref<SpriteRenderer> gocce;
  Asset<Material> _propBlock;
  Vec3 scalaIniziale{1};

  void Scompari() {
    col->setEnabled(false);
    tweens.value(object(), 0.f, 1.f, tempoAnimazione, [this](float value) { updateValueExampleCallback(value); })
        .ease(Ease::OutCirc)
        .onComplete([this] { Scomparsa(); });
  }

  void updateValueExampleCallback(float val) { treshold = val; }

  void Scomparsa() {
    object()->setPosition({rng().range(-kRestartHalfWidth, kRestartHalfWidth), kRestartY, 0});
    col->setEnabled(true);
    treshold = 0;
  }

 private:
  void onWake() override {
    _propBlock = std::make_shared<Material>();
    _renderer = object()->get<SpriteRenderer>();
  }

  void onStart() override {
    col = object()->get<Collider2D>();
    scalaIniziale = object()->localScale();
  }

  void onUpdate() override {
    object()->setLocalScale(scalaIniziale * (1 + std::sin(float(Time::now()) * velocitaAnimazione) / 10));
    _propBlock->setFloat("_Level", treshold);
    show();
    if (!col->enabled()) return;
    for (const Touch& touch : Input::touches()) {
      if (touch.phase != TouchPhase::Began && touch.phase != TouchPhase::Moved) continue;
      const Vec3 point = Camera::main()->screenToWorld({touch.position, 0});
      if (Physics2D::overlapPoint({point.x, point.y}) != col) continue;
      GestoreSuoni::Instance()->Play(rng().pick(suoni), {.randomPitch = kPopPitchJitter});
      Scompari();
      MyGameManager::Vibrate(kPopVibrateMs);
      return;
    }
  }

  /// The film fades as it dissolves, and its drops fly out and fade behind it.
  void show() {
    _renderer->color = _renderer->color.withAlpha(1 - treshold);
    if (!gocce) return;
    gocce->setEnabled(treshold > 0);
    gocce->color = gocce->color.withAlpha(1 - treshold);
    gocce->object()->setLocalScale(Vec3(1 + kBurstSpread * treshold));
  }
};

/// What the bubbles share.
class Bolle : public Component {
 public:
  Asset<Material> materialeBolle;
  std::vector<Ref<Object>> bolle;
};

/// Carries a bubble upwards with a gentle sway; one that floats off the top starts again from below.
class Risalita : public Component {
 public:
  float velocita = 1;
  float oscillazione = 0.3f;
  float periodo = 3;
  float cima = 6.2f;

 private:
  void onStart() override { fase_ = rng().range(0.f, 6.28f); }

  void onUpdate() override {
    Vec3 at = object()->position();
    const float t = float(Time::now());
    at.y += velocita * Time::delta();
    at.x += oscillazione * std::cos(t * 6.28f / periodo + fase_) * Time::delta();
    if (at.y > cima) at = {rng().range(-kRestartHalfWidth, kRestartHalfWidth), kRestartY, 0};
    object()->setPosition(at);
  }

  float fase_ = 0;
};

CALM_COMPONENT(Bolla) {
  FIELDS(velocitaAnimazione, tempoAnimazione, treshold, suoni, col, _renderer, gocce, scalaIniziale);
  HANDLERS(Scompari, Scomparsa);
}
CALM_COMPONENT(Bolle) { FIELDS(materialeBolle, bolle); }
CALM_COMPONENT(Risalita) { FIELDS(velocita, oscillazione, periodo, cima); }

}  // namespace calm
