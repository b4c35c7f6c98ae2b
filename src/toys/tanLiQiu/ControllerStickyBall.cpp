#include "engine/physics3d/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/Takes.h"
#include "gameplay/toy/GestoreSuoni.h"
#include "shell/MyGameManager.h"
#include "toys/tilt/TiltShake.h"

namespace calm {
namespace {

const Vec3 kStartGravity{0, -17, 0};

}  // namespace

/// Rubber balls in a box that stands on its edge: the tilt turns the gravity that they fall by, and a shake sends
/// them bouncing. The gravity stays where the tilt last left it.
class ControllerStickyBall : public TiltShake {
 public:
  float modificatoreGravita = 0;
  std::vector<Ref<Body>> palleRigid;

  void InputMio(Vec2 force) { Physics::setGravity(Vec3(force, 0) * modificatoreGravita); }
  void SvegliaPalle() {
    for (const Ref<Body>& body : palleRigid) {
      if (body->isSleeping()) body->wakeUp();
    }
  }

 private:
  void onStart() override {
    startFilter();
    Physics::setGravity(kStartGravity);
  }

  void onUpdate() override {
    if (!filterStep()) return;
    for (const Ref<Body>& body : palleRigid) body->addImpulse(Vec3(randomDirection(), 0) * potenzaShake);
    MyGameManager::Vibrate(kKickMilliseconds);
  }

  void onPhysicsStep() override {
    if (const std::optional<Vec2> force = tiltForce()) {
      InputMio(*force);
      SvegliaPalle();
    }
  }
};

/// One rubber ball: a colour of its own, and a knock as hard as it lands.
class PallaGommosa : public Component, public ContactHandler {
 public:
  std::vector<Asset<Clip>> suoni;
  float sogliaRumore = 1;
  std::vector<Color> colori;
  Ref<MeshRenderer> material;

  static constexpr float kLoudestSpeed = 5;

  void onContactBegin(const Contact& contact) override {
    const float speed = length(contact.relativeVelocity);
    if (speed <= sogliaRumore || suoni.empty()) return;
    GestoreSuoni::Instance()->Play(takes_.next(suoni), {.randomPitch = 0.28f, .volume = speed / kLoudestSpeed});
    MyGameManager::Vibrate(TiltShake::kKickMilliseconds);
  }

 private:
  void onStart() override {
    if (!material) material = get<MeshRenderer>();
    if (!colori.empty()) material->color = rng().pick(colori);
  }

  Takes takes_;
};

CALM_COMPONENT(ControllerStickyBall) {
  BASE(TiltShake);
  FIELDS(modificatoreGravita, palleRigid);
  HANDLERS(SvegliaPalle);
}
CALM_COMPONENT(PallaGommosa) { FIELDS(suoni, sogliaRumore, colori, material); }

}  // namespace calm
