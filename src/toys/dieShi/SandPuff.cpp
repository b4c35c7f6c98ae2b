#include "engine/effects/Particles.h"
#include "engine/physics3d/Collider.h"

namespace calm {

/// A little sand kicked up where a stone lands on the beach: the harder it lands, the more.
class SandPuff : public Component, public ContactHandler {
 public:
  Ref<Particles> polvere;
  /// Slower landings raise nothing.
  float sogliaVelocita = 1.2f;
  int granelli = 8, granelliMassimi = 24;
  /// How far before the stones, towards the camera, the sand flies up.
  float davanti = 1;

  void onContactBegin(const Contact& contact) override {
    const float speed = glm::length(contact.relativeVelocity);
    if (!polvere || speed < sogliaVelocita) return;
    polvere->emitAt(contact.point - Vec3(0, 0, davanti),
                    std::min(granelliMassimi, int(float(granelli) * speed / sogliaVelocita)));
  }
};

CALM_COMPONENT(SandPuff) { FIELDS(polvere, sogliaVelocita, granelli, granelliMassimi, davanti); }

}  // namespace calm
