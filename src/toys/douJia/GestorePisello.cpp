#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "gameplay/toy/GestoreSuoni.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace {

constexpr int kSqueezeVibrateMs = 7;
constexpr float kSqueezePitchJitter = 0.1f;
constexpr float kPauseSeconds = 0.3f, kMoveSeconds = 0.3f;
/// Where the finished pod goes, and how far above its place the fresh one starts.
constexpr float kGoneY = -15, kDropHeight = 35;

}  // namespace

class Pisello;

/// A pea pod: each pea squeezed shoots out. When every pea of the pod is squeezed, the pod drops out of view, the
/// pod counter goes up and a fresh pod falls back into place.
class GestorePisello : public Component {
 public:
  std::vector<Ref<Pisello>> piselli;
  int premuti = 0;
  int baccelli = 0;
  Ref<Text> contatore;
  Vec3 startPosition;

  void PremiPisello() {
    if (++premuti == int(piselli.size())) Resetta();
  }

  void Resetta() { run(renew()); }

 private:
  void onStart() override { startPosition = object()->position(); }
  Task renew();
};

/// One pea: pressed, or passed over by a held finger, it is squeezed and a pea shoots out of it.
class Pisello : public Component, public PressHandler, public HoverHandler {
 public:
  bool premuto = false;
  Asset<Sprite> spriteAlzato, spritePremuto;
  Ref<SpriteRenderer> spriteRenderer;
  Ref<Object> piselloBullet, startPositionBullet, traiettoriaBullet;
  float velocitaBullet = 0.35f;
  Curve curvaAnimazione{{{0, 0}, {1, 1}}};
  Asset<Clip> suono;
  Ref<GestorePisello> gestorePisello;

  void Premuto() {
    premuto = true;
    spriteRenderer->sprite = spritePremuto;
    GestoreSuoni::Instance()->Play(suono, {.randomPitch = kSqueezePitchJitter});
    MyGameManager::Vibrate(kSqueezeVibrateMs);
    piselloBullet->setActive(true);
    // The flying pea and its landing place share the pod, so that a pea in flight goes with the pod.
    tweens.moveLocal(piselloBullet, traiettoriaBullet->localPosition(), velocitaBullet).ease(curvaAnimazione);
    gestorePisello->PremiPisello();
  }

  void Alza() {
    premuto = false;
    spriteRenderer->sprite = spriteAlzato;
    tweens.cancel(piselloBullet);
    piselloBullet->setPosition(startPositionBullet->position());
    piselloBullet->setActive(false);
  }

 private:
  void onStart() override { spriteRenderer = object()->get<SpriteRenderer>(); }

  void onPointerDown(const PointerEvent&) override {
    if (!premuto) Premuto();
  }
  void onPointerEnter(const PointerEvent&) override { over_ = true; }
  void onPointerExit(const PointerEvent&) override { over_ = false; }

  void onUpdate() override {
    if (over_ && Input::held() && !premuto) Premuto();
  }

  bool over_ = false;
};

Task GestorePisello::renew() {
  ++baccelli;
  co_await waitSeconds(kPauseSeconds);
  tweens.move(object(), Axis::Y, kGoneY, kMoveSeconds).ease(Ease::Linear);
  co_await waitSeconds(kMoveSeconds);
  contatore->text = std::to_string(std::stoi(contatore->text) + 1);
  object()->setPosition(object()->position() + Vec3(0, kDropHeight, 0));
  tweens.move(object(), Axis::Y, startPosition.y, kMoveSeconds).ease(Ease::Linear);
  premuti = 0;
  for (const Ref<Pisello>& pea : piselli) pea->Alza();
}

CALM_COMPONENT(GestorePisello) { FIELDS(piselli, premuti, baccelli, contatore, startPosition); }
CALM_COMPONENT(Pisello) {
  FIELDS(premuto, spriteAlzato, spritePremuto, spriteRenderer, piselloBullet, startPositionBullet, traiettoriaBullet,
         velocitaBullet, curvaAnimazione, suono, gestorePisello);
}

}  // namespace calm
