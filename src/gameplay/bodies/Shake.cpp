/*
 * Detects shaking and answers it with movement. In each update ShakeTrigger compares the
 * acceleration with a smoothed copy of it; a jolt calls Shake, and a quiet spell after the last
 * jolt calls FineShake. Shake::Scuoti gives its bodies random velocities, while Shaker works alone
 * on a timer.
 */
#include "gameplay/bodies/Shake.h"

#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "platform/PlatUtils.h"

namespace calm {

CALM_COMPONENT(Shake) {
  FIELDS(potenzaShake, rigid);
  HANDLERS(Scuoti);
}
CALM_COMPONENT(ShakeTrigger) {
  FIELDS(callbackShake, callbackFineShake, tempoPrimaDiConsiderareConclusoLoShake, hasShaken,
         accelerometerUpdateInterval, lowPassKernelWidthInSeconds, shakeDetectionThreshold);
  HANDLERS(Shake, FineShake);
}
CALM_COMPONENT(Shaker) { FIELDS(raggio, tempo); }

namespace {

float eitherWay(float reach) { return rng().range(-reach, reach); }

}  // namespace

void Shake::SetRigidbody(const std::vector<Ref<Object>>& objects) {
  rigid.clear();
  // An object without a Body leaves an empty reference, which Scuoti skips.
  for (const Ref<Object>& each : objects) rigid.push_back(each->get<Body>());
}

void Shake::Scuoti() {
  for (const Ref<Body>& body : rigid) {
    if (body) body->setVelocity({eitherWay(potenzaShake), eitherWay(potenzaShake), 0});
  }
}

// Starting from the present reading keeps gravity itself from looking like a jolt in the first
// frames.
void ShakeTrigger::onStart() { lowPassValue = PlatUtils::isWebPlayer() ? Vec3(0) : Input::acceleration(); }

void ShakeTrigger::onUpdate() {
  // On WeChat the sensor is not consulted here, so a shake begins only when something calls the
  // handler.
  if (!PlatUtils::isWechat() && feelsJolt()) Shake();
  if (!hasShaken) return;
  // Each jolt sets the timer back to 0, so the wait runs from the last one. Unscaled time keeps
  // its length the same in slow motion.
  timerShake += Time::unscaledDelta();
  if (timerShake > tempoPrimaDiConsiderareConclusoLoShake) FineShake();
}

bool ShakeTrigger::feelsJolt() {
  const Vec3 acceleration = Input::acceleration();
  // By default the filter moves a sixtieth of the way per update. As it moves before the
  // comparison, a sudden change of 2.03 leaves 1.996 and is not felt, while 2.1 leaves 2.065 and
  // is.
  lowPassValue = lerp(lowPassValue, acceleration, accelerometerUpdateInterval / lowPassKernelWidthInSeconds);
  return glm::distance(acceleration, lowPassValue) >= shakeDetectionThreshold;
}

void ShakeTrigger::Shake() {
  // Listeners run before the flag is set, so in the first frame of a shake they still see
  // hasShaken as false.
  callbackShake();
  hasShaken = true;
  timerShake = 0;
}

void ShakeTrigger::FineShake() {
  callbackFineShake();
  hasShaken = false;
}

void Shaker::onUpdate() {
  timer += Time::delta();
  // The slack makes up for rounding in the summed frame times, which could otherwise delay a jump
  // by a frame.
  if (timer + Time::kSlack < tempo) return;
  // Measured from the starting place and not the present one, so the jumps never add up to a
  // drift.
  object()->setPosition(posizioneIniziale + Vec3{eitherWay(raggio.x), eitherWay(raggio.y), eitherWay(raggio.z)});
  timer = 0;
}

}  // namespace calm
