#include "toys/miGongKuai/Labirinto.h"

#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "gameplay/toy/GestoreSuoni.h"

namespace calm {

void Labirinto::GeneraPuzzle() {
  if (pallina && partenzaPallina) {
    pallina->setPosition(partenzaPallina->position());
    if (const Ref<Body2D> body = pallina->get<Body2D>()) body->setVelocity({});
  }
  TogliPezzi();
  Random& random = rng();
  if (!pezziSopra.empty()) pezziSopra.at(std::size_t(random.below(int(pezziSopra.size()))))->setActive(true);
  if (!pezziSotto.empty()) pezziSotto.at(std::size_t(random.below(int(pezziSotto.size()))))->setActive(true);
}

void Labirinto::TogliPezzi() {
  for (std::size_t i = 0; i < pezziSopra.size(); ++i) {
    if (pezziSopra[i]->activeSelf()) pezziSopra[i]->setActive(false);
    if (i < pezziSotto.size() && pezziSotto[i]->activeSelf()) pezziSotto[i]->setActive(false);
  }
}

/// The goal: whatever comes into it sounds the win and has the maze draw a new layout.
class LabirintoCollider : public Component, public TriggerHandler2D {
 public:
  Ref<Labirinto> labirinto;
  Asset<Clip> suonoVittoria;

  void onTriggerEnter(Ref<Collider2D> /*other*/) override {
    GestoreSuoni::Instance()->Play(suonoVittoria, {.channel = SoundChannel::Stroke});
    if (labirinto) labirinto->GeneraPuzzle();
  }
};

/// Pulls the ball towards the finger like a magnet under the board, so that it rolls along the corridors and
/// slides along the walls. After the ball is put back at the start, the finger must lift before it pulls again.
class CalamitaDito : public Component {
 public:
  Ref<Camera> telecamera;
  /// Force for each unit between ball and finger, and the braking for each unit a second of speed.
  float forza = 60, frenata = 9;
  /// The finger pulls as if it were no farther than this.
  float portata = 1.6f;
  /// A move of more than this in one frame is the ball being put back.
  float salto = 1.5f;

 private:
  void onStart() override { last_ = object()->position(); }

  void onPhysicsStep() override {
    const Ref<Body2D> body = object()->get<Body2D>();
    const std::span<const Touch> touches = Input::touches();
    const Vec3 now = object()->position();
    if (distance(now, last_) > salto) waitForLift_ = true;
    last_ = now;
    if (touches.empty()) waitForLift_ = false;
    if (!body || !telecamera || touches.empty() || waitForLift_ || touches.front().lifted()) return;
    const Vec2 pixels = touches.front().position;
    const Vec3 finger = telecamera->screenToWorld({pixels.x, pixels.y, 0});
    Vec2 toward = Vec2(finger.x, finger.y) - Vec2(now.x, now.y);
    if (length(toward) > portata) toward *= portata / length(toward);
    body->addForce(toward * forza - body->velocity() * frenata);
  }

  Vec3 last_;
  bool waitForLift_ = false;
};

CALM_COMPONENT(Labirinto) {
  FIELDS(pezziSopra, pezziSotto, pallina, partenzaPallina);
  HANDLERS(GeneraPuzzle, TogliPezzi);
}
CALM_COMPONENT(LabirintoCollider) { FIELDS(labirinto, suonoVittoria); }
CALM_COMPONENT(CalamitaDito) { FIELDS(telecamera, forza, frenata, portata, salto); }

}  // namespace calm
