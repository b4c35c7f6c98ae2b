#include "engine/math/Random.h"
#include "engine/physics3d/Physics.h"

namespace calm {
namespace {

constexpr float kFlatWithin = 0.03f;
constexpr float kStuckSpeed = 0.2f, kStuckDegreesPerSecond = 15;
constexpr float kHopSpeed = 3, kAsideSpeed = 2.5f;

}  // namespace

/// A die that comes to lean on a wall or on its twin shows no face, so it is tipped off, towards the tray's middle.
class DieTipper : public Component {
 public:
  /// Of the middle of a die that lies flat.
  float restingHeight = 0;

 private:
  void onPhysicsStep() override {
    Body& body = *get<Body>();
    const Vec3 place = object()->position();
    const bool stuck = body.speed() < kStuckSpeed && glm::length(body.angularVelocity()) < kStuckDegreesPerSecond;
    if (!stuck || place.y < restingHeight + kFlatWithin) return;
    const Vec2 aside = normalized(rng().inCircle() - Vec2(place.x, place.z)) * kAsideSpeed;
    body.setVelocity({aside.x, kHopSpeed, aside.y});
  }
};

CALM_COMPONENT(DieTipper) { FIELDS(restingHeight); }

}  // namespace calm
