/*
 * Turns touches into strokes through two shared fields, toccato and sciaAttuale. A press sets
 * toccato, the first move after it makes the stroke and clears it, and the lift hands the stroke
 * to a task of its own for the rest of the glide. From then on oldScia holds the stroke for Undo,
 * while Cancella goes by the children of containerScie.
 */
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "gameplay/toy/GestoreSuoni.h"
#include "gameplay/toy/VintaroFramework.h"

namespace calm {
namespace {

constexpr float kRayLength = 20;
constexpr float kBrushFadeSeconds = 0.1f;
/// A finishing stroke's head stops within this distance of where the finger lifted.
constexpr float kCloseEnough = 1;

// Drops the depth, so that closeness is judged by x and y alone.
Vec3 flat(Vec3 point) { return {point.x, point.y, 0}; }

}  // namespace

/// Ink drawn with a brush whose head trails the finger: it goes a share of the way there every frame, and glides on
/// to where the finger lifted. Undo takes back the last finished stroke, clear takes them all.
class SmoothInk : public Component {
 public:
  LayerMask layerMask;
  int tocchiMassimi = 1;
  float velocitaLerp = 10;
  Ref<Object> templateTocco, templateToccoMirror;
  Ref<SpriteRenderer> pennello;
  Ref<Object> sciaAttuale, containerScie;
  std::vector<Asset<Clip>> suoni;
  Ref<Object> oldScia;
  Ref<Object> pulsanteUndo, pulsanteCancella;
  Ref<Camera> teleCamera;
  // True from a press until the first move begins a stroke, which is why a plain tap leaves no
  // ink.
  bool toccato = false;

  void Undo() {
    if (oldScia) oldScia->destroy();
    // One stroke is remembered, so after taking it back there is nothing more to undo until begin
    // shows the button again.
    pulsanteUndo->setActive(false);
  }

  void Cancella() {
    for (const Ref<Object>& stroke : containerScie->children()) stroke->destroy();
    pulsanteUndo->setActive(false);
  }

  void TogglePennello() { pennello->object()->setActive(!pennello->object()->activeSelf()); }

 private:
  void onStart() override { teleCamera = Camera::main(); }

  void onUpdate() override {
    const Ref<Object> brush = pennello->object();
    brush->setLocalScale({0.5f, VintaroFramework::Map(brush->position().y, -5, 5, 0.35f, 0.5f), 0.5f});
    const std::span<const Touch> touches = Input::touches();
    // A negative limit is raised to 0 before the cast, which would otherwise turn it into a huge
    // count and let all touches through.
    for (std::size_t i = 0; i < std::min(std::size_t(std::max(tocchiMassimi, 0)), touches.size()); ++i) {
      follow(touches[i]);
    }
  }

  void follow(const Touch& touch) {
    const std::optional<RayHit> hit = Physics::raycast(teleCamera->screenRay(touch.position), kRayLength, layerMask);
    if (!hit) return;
    if (touch.phase == TouchPhase::Began) toccato = true;
    // After begin the code runs on, so the brush is put on the new stroke in the same frame. A
    // finger that is down but has not moved yet leaves here.
    if (touch.phase == TouchPhase::Moved && toccato)
      begin(hit->point);
    else if (toccato)
      return;
    if (sciaAttuale) {
      const Vec3 at = sciaAttuale->position();
      // The share grows with the frame time: 0.02 seconds at a speed of 10 makes a fifth of the
      // way. The clamp keeps a long frame from carrying the head past the finger.
      sciaAttuale->setPosition(at + (hit->point - at) * std::clamp(Time::delta() * velocitaLerp, 0.f, 1.f));
      pennello->object()->setPosition(sciaAttuale->position());
    }
    if (touch.phase == TouchPhase::Ended && !toccato && sciaAttuale) {
      // The task gets its own reference to the stroke, so sciaAttuale can be emptied at once and
      // the next press can begin another stroke while this one still glides.
      run(FinisciTratto(hit->point, sciaAttuale));
      oldScia = sciaAttuale;
      sciaAttuale = nullptr;
      ScompariPennello();
    }
  }

  void begin(Vec3 point) {
    AppariPennello();
    if (!suoni.empty()) {
      GestoreSuoni::Instance()->Play(rng().pick(suoni), {.randomPitch = 0.1f, .volume = 0.5f, .waitForComplete = true});
    }
    pulsanteUndo->setActive(true);
    pulsanteCancella->setActive(true);
    sciaAttuale = instantiate(templateTocco, {.position = point, .rotation = Quat(1, 0, 0, 0)});
    // Cancella finds the strokes as children of this container, so one kept elsewhere would
    // outlast it.
    sciaAttuale->setParent(containerScie, true);
    sciaAttuale->setActive(true);
    // Without this the next move would begin another stroke instead of drawing this one on.
    toccato = false;
  }

  /// Ends by itself as soon as the stroke is undone or cleared.
  Task FinisciTratto(Vec3 target, Ref<Object> stroke) {
    // Any start above kCloseEnough will do; it gets the loop to its first measurement.
    float distance = 1000;
    while (distance > kCloseEnough && stroke) {
      const Vec3 at = stroke->position();
      // Measured before the step, so the head takes one more step after it is found close enough.
      // It closes in at twice the share used while drawing.
      distance = glm::distance(flat(at), flat(target));
      stroke->setPosition(at + (target - at) * std::clamp(Time::delta() * velocitaLerp * 2, 0.f, 1.f));
      pennello->object()->setPosition(stroke->position());
      co_await nextFrame();
    }
  }

  void AppariPennello() {
    // A fade-out left over from the last stroke would otherwise go on pulling the alpha down
    // against this one.
    toyTweens.cancel(pennello->object());
    toyTweens.fade(pennello, 1, kBrushFadeSeconds);
  }

  void ScompariPennello() {
    toyTweens.cancel(pennello->object());
    toyTweens.fade(pennello, 0, kBrushFadeSeconds);
  }
};

CALM_COMPONENT(SmoothInk) {
  FIELDS(layerMask, tocchiMassimi, velocitaLerp, templateTocco, templateToccoMirror, pennello, sciaAttuale,
         containerScie, suoni, oldScia, pulsanteUndo, pulsanteCancella, teleCamera, toccato);
  HANDLERS(Undo, Cancella, TogglePennello);
}

}  // namespace calm
