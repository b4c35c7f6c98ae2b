#include "engine/effects/Particles.h"
#include "engine/input/Input.h"
#include "gameplay/SpeedSound.h"
#include "gameplay/toy/GestoreSuoni.h"
#include "toys/taoYi/Pottery.h"

namespace calm {
namespace {

/// The share of the way that the sponge goes in a frame.
constexpr float kReachRate = 0.45f, kReturnRate = 0.14f;
/// Degrees from the vase's outline towards the viewer.
constexpr float kContactAngle = 32;
/// From the sponge's middle to the clay.
constexpr float kStandOff = 0.22f;
/// Pixels a frame at which the finger counts as pressing hardest.
constexpr float kBriskPixels = 7;
constexpr float kEffortPerSecond = 6, kRestingEffort = 0.3f;
constexpr int kDropsOnTouch = 9;

}  // namespace

/// Shows where the clay is worked: it leaves the bench for the ring that is held, and there hisses and throws off slip.
class PotterSponge : public Component {
 public:
  Ref<Pottery> wheel;
  Ref<Particles> slip;
  Ref<SpeedSound> rubbing;
  std::vector<Asset<Clip>> dabs;

 private:
  void onStart() override {
    restPosition = object()->position();
    restRotation = object()->rotation();
  }

  void onLateUpdate() override {
    const bool wasWorking = std::exchange(working, wheel->colliderPremuto && Input::held());
    const float pace = lerp(kRestingEffort, 1, glm::length(Input::pointerDelta()) / kBriskPixels);
    effort = moveTowards(effort, working ? pace : 0, kEffortPerSecond * Time::delta());
    rubbing->follow(effort);
    object()->setLocalScale({1 + 0.12f * effort, 1 - 0.3f * effort, 1 + 0.12f * effort});
    if (working) {
      work(!wasWorking);
    } else {
      approach(restPosition, restRotation, kReturnRate);
    }
  }

  void work(bool justTouched) {
    const Ref<Object> ring = wheel->colliders.at(wheel->indiceCollider);
    if (justTouched) side = ring->get<Touchable>()->tocco.posizioneWorld.x >= 0 ? 1 : -1;
    const Vec3 outwards = rotationAround(kUp, side * kContactAngle) * kRight * side;
    const Vec3 contact = kUp * ring->position().y + outwards * radiusAt(ring->localPosition().y);
    approach(contact + outwards * kStandOff, lookRotation(kUp, outwards), kReachRate);

    slip->direction = normalized(outwards + kUp * 0.5f);
    slip->emitAt(contact, justTouched ? kDropsOnTouch : rng().range(0.f, 1.f) < effort * effort);
    if (justTouched && !dabs.empty()) GestoreSuoni::Instance()->Play(rng().pick(dabs), {.randomPitch = 0.08f});
  }

  void approach(Vec3 position, Quat rotation, float rate) {
    object()->setPosition(lerp(object()->position(), position, rate));
    object()->setRotation(lerp(object()->rotation(), rotation, rate));
  }

  /// Of the outer wall as it is shaped now, at a height above the vase's foot.
  float radiusAt(float height) const {
    const Mesh& clay = *wheel->mesh->mesh;
    const auto misfit = [&](Vec3 at) { return std::abs(at.y - height) - glm::length(Vec2(at.x, at.z)); };
    const std::size_t vertex = std::ranges::min_element(clay.positions, {}, misfit) - clay.positions.begin();
    Vec3 at = clay.positions.at(vertex);
    for (int shape = 0; shape < wheel->blendShapeCount; ++shape) {
      at += clay.blendShapes.at(shape).positionOffsets.at(vertex) * wheel->blendShapes.at(shape) / 100.f;
    }
    return glm::length(Vec2(at.x, at.z));
  }

  Vec3 restPosition;
  Quat restRotation;
  bool working = false;
  /// 1 on the vase's right, -1 on its left.
  float side = 1;
  float effort = 0;
};

CALM_COMPONENT(PotterSponge) { FIELDS(wheel, slip, rubbing, dabs); }

}  // namespace calm
