#include "toys/shaiZi/Dado.h"

#include "engine/math/Random.h"
#include "gameplay/SpeedSound.h"

namespace calm {
namespace {

constexpr float kStillSpeed = 0.05f, kStillRadiansPerSecond = 0.05f;
constexpr float kLowestMarker = -10;
constexpr float kLowestPitch = 0.9f, kHighestPitch = 1.25f;
/// A die that rolls over slowly only taps; one that is thrown at 6 units a second or faster knocks at full strength.
constexpr SpeedCurve kKnock{.quiet = 0, .loud = 6, .leastVolume = 0.2f};

}  // namespace

CALM_COMPONENT(Dado) { FIELDS(rigid, numeri, audioSource, knocks); }

int Dado::GetNumero() const {
  float best = kLowestMarker;
  int face = 0;
  for (int i = 0; i < int(numeri.size()); ++i) {
    const float height = numeri[i]->position().y;
    if (height <= best) continue;
    best = height;
    face = i;
  }
  return face + 1;
}

bool Dado::IsFermo() const {
  return glm::length(rigid->angularVelocity()) * kToRadians < kStillRadiansPerSecond && rigid->speed() < kStillSpeed;
}

void Dado::Rumore() {
  audioSource->pitch = rng().range(kLowestPitch, kHighestPitch);
  if (audioSource->isPlaying()) return;
  if (!knocks.empty()) audioSource->clip = takes_.next(knocks);
  audioSource->volume = kKnock.volumeAt(rigid->speed());
  audioSource->play();
}

/// A trigger on a die's corner, which makes it knock when the corner strikes something.
class ColliderDado : public Component, public TriggerHandler {
 public:
  Ref<Dado> dado;
  /// Both are the way made in a frame times that frame's milliseconds.
  float sogliaSuono = 0, velocita = 0;
  Vec3 oldPosition;

 private:
  void onStart() override { oldPosition = object()->position(); }

  // One frame in six has no physics step, and by the unsmoothed position the die would stand still in it.
  void onUpdate() override {
    const Vec3 position = smoothPosition(object());
    velocita = glm::distance(position, std::exchange(oldPosition, position)) * Time::delta() * 1000;
  }

  void onTriggerEnter(Ref<Collider>) override {
    if (velocita > sogliaSuono) dado->Rumore();
  }
};

CALM_COMPONENT(ColliderDado) { FIELDS(dado, sogliaSuono, velocita, oldPosition); }

}  // namespace calm
