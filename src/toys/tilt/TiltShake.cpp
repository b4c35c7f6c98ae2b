/*
 * Turns accelerometer readings into two kinds of push: a steady tilt force and a random kick for a
 * shake. A toy calls startFilter once, then filterStep to learn whether a frame shakes, and
 * tiltForce for the push. The free functions hold the arithmetic, so that a toy with its own
 * fields can share it. The contact handler is separate, and turns impact speed into volume.
 */
#include "toys/tilt/TiltShake.h"

#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "gameplay/toy/GestoreSuoni.h"
#include "shell/MyGameManager.h"

namespace calm {

// Draws again when the point is within 0.001 of the centre, where normalizing would divide by
// almost nothing.
Vec2 TiltShake::randomDirection() {
  for (;;) {
    const Vec2 direction(rng().range(-1, 1), rng().range(-1, 1));
    if (length(direction) > 1e-3f) return normalize(direction);
  }
}

// With the default fields the factor is (1/60) / 1, about 0.017 a step. The threshold is squared
// in place, 2 becoming 4, to match the squared length in lowPassStep; a second call would square
// it again, to 16.
void TiltShake::startFilter(bool fromRest) {
  lowPassFilterFactor = accelerometerUpdateInterval / lowPassKernelWidthInSeconds;
  shakeDetectionThreshold *= shakeDetectionThreshold;
  lowPassValue = fromRest ? Vec3(0) : Input::acceleration();
  potenzaInclinazioneIniziale = potenzaInclinazione;
}

// Moves the average first, then measures what is left. From rest, with factor 1/60 and a reading
// of 3 along x, lowPass becomes 0.05 and delta 2.95; its square, about 8.7, passes a threshold of
// 4. A tilt that is held is absorbed into lowPass, so it stops counting as a shake.
bool lowPassStep(float factor, float squaredThreshold, Vec3& lowPass, Vec3& acceleration, Vec3& delta) {
  acceleration = Input::acceleration();
  lowPass += (acceleration - lowPass) * std::clamp(factor, 0.f, 1.f);
  delta = acceleration - lowPass;
  return dot(delta, delta) >= squaredThreshold;
}

// An exactly zero reading stands for no sensor. The dead zone looks at x and y alone, before
// sidewaysOnly drops y, so a reading of (0, 0.5) then yields a zero force rather than none. When
// none is returned, inclinazione keeps its last value.
std::optional<Vec2> tiltOf(float power, bool sidewaysOnly, Vec3& inclinazione) {
  const Vec3 reading = Input::acceleration();
  if (reading == Vec3(0)) return std::nullopt;
  if (length(Vec2(reading)) < TiltShake::kDeadZone) return std::nullopt;
  inclinazione = Vec3(reading.x, sidewaysOnly ? 0 : reading.y, 0) * power;
  return Vec2(inclinazione);
}

bool TiltShake::filterStep() {
  return lowPassStep(lowPassFilterFactor, shakeDetectionThreshold, lowPassValue, acceleration, deltaAcceleration);
}

std::optional<Vec2> TiltShake::tiltForce(bool sidewaysOnly) {
  return tiltOf(potenzaInclinazione, sidewaysOnly, inclinazione);
}

void wakeAll(const std::vector<Ref<Body2D>>& bodies) {
  for (const Ref<Body2D>& body : bodies) {
    if (body && body->isSleeping()) body->wakeUp();
  }
}

void kickAll(const std::vector<Ref<Body2D>>& bodies, float strength) {
  for (const Ref<Body2D>& body : bodies) {
    if (body) body->addImpulse(TiltShake::randomDirection() * strength);
  }
}

// At the default fields a speed of 2.5 plays at half volume, and 5 or more at full. A contact at
// or below sogliaRumore, or an empty suoni, ends here without vibrating either.
void Rintocco2D::onContactBegin(const Contact2D& contact) {
  const float speed = length(contact.relativeVelocity);
  if (speed <= sogliaRumore || suoni.empty()) return;
  GestoreSuoni::Instance()->Play(
      takes_.next(suoni),
      {.channel = SoundChannel::Tap, .randomPitch = randomPitch, .volume = std::min(1.f, speed / pienoVolume)});
  if (vibrazione > 0) MyGameManager::Vibrate(vibrazione);
}

CALM_COMPONENT(TiltShake) {
  FIELDS(accelerometerUpdateInterval, lowPassKernelWidthInSeconds, shakeDetectionThreshold, lowPassFilterFactor,
         lowPassValue, acceleration, deltaAcceleration, inclinazione, potenzaInclinazione, potenzaInclinazioneIniziale,
         potenzaShake);
}
CALM_COMPONENT(Rintocco2D) { FIELDS(suoni, sogliaRumore, pienoVolume, randomPitch, vibrazione); }

}  // namespace calm
