#include "engine/physics3d/Collider.h"
#include "engine/ui/Text.h"
#include "gameplay/toy/GestoreSuoni.h"
#include "shell/MyGameManager.h"
#include "toys/tilt/TiltShake.h"

namespace calm {
namespace {

constexpr float kVictorySeconds = 0.5f;

}  // namespace

/// A ball, a cup and a shake: each shake kicks the ball, and each time it drops into the cup the count rises and the
/// cup moves on to its next place.
class GestoreCestinismo : public TiltShake, public TriggerHandler {
 public:
  Ref<Text> scritta;
  int buche = 0;
  Asset<Clip> suonoVittoria;
  int posCasuale = 0;
  /// Each place's position and rotation.
  std::vector<Ref<Object>> posizioni;
  Ref<Object> bicchiere, pallina, posPallinaIniziale;
  bool canScore = true;

  void Buca() {
    scritta->text = std::to_string(++buche);
    canScore = false;
    Vittoria();
  }

  void Vittoria() { run(victory()); }

  void onTriggerEnter(Ref<Collider> other) override {
    if (canScore && other->object()->tag == "Player") Buca();
  }

 private:
  void onStart() override { startFilter(); }

  Task victory() {
    GestoreSuoni::Instance()->Play(suonoVittoria, {.channel = SoundChannel::Stroke});
    co_await waitSeconds(kVictorySeconds);
    posCasuale = (posCasuale + 1) % int(posizioni.size());
    const Ref<Object> place = posizioni.at(std::size_t(posCasuale));
    bicchiere->setPosition(place->position());
    bicchiere->setRotation(place->rotation());
    pallina->setPosition(posPallinaIniziale->position());
    pallina->get<Body>()->setVelocity({});
    pallina->get<Body>()->setAngularVelocity({});
    canScore = true;
  }

  void onUpdate() override {
    if (!filterStep()) return;
    pallina->get<Body>()->addImpulse(Vec3(randomDirection(), 0) * potenzaShake);
    MyGameManager::Vibrate(kKickMilliseconds);
  }
};

CALM_COMPONENT(GestoreCestinismo) {
  BASE(TiltShake);
  FIELDS(scritta, buche, suonoVittoria, posCasuale, posizioni, bicchiere, pallina, posPallinaIniziale, canScore);
  HANDLERS(Buca, Vittoria);
}

}  // namespace calm
