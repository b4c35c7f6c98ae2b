/*
 * Scatters a heap of envelopes with one special letter among them, and shows a copy of that letter
 * at a spot of its own. A find lifts the letter and starts a renewal, which after a pause swaps
 * the letter and its copy for new ones and scatters the plain envelopes again. The special letter
 * keeps the last place in the list and the greatest depth throughout. A single flag, held for the
 * whole renewal, turns away further finds and resets. The shake script is handed the list again
 * after each change to it.
 */
#include "toys/xunXin/EnvelopeController.h"

#include "engine/math/Random.h"
#include "engine/physics3d/Body.h"
#include "engine/physics3d/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "gameplay/touch/Touchable.h"
#include "gameplay/toy/GestoreSuoni.h"

namespace calm {

CALM_COMPONENT(EnvelopeController) {
  FIELDS(bustePrefab, busteSpecialiPrefab, busteDaCreare, listaBusteObj, bustaScelta, limiteSu, limiteGiu, limiteDx,
         limiteSx, z, postoLetteraDaCercare, letteraDaCercare, shakeScript, suonoTrovato, suonoShake, container,
         bloccoIsResetting, suoniSfiora, scintille);
  HANDLERS(Trovato, Reset, RumoreShake, Sfiora);
}

namespace {

// Longer than the 0.35 seconds of the lift, so the found letter is seen at its full size before it
// is destroyed.
constexpr float kResetSeconds = 1;
constexpr float kShakePitchJitter = 0.1f, kShakeVolume = 0.5f;
constexpr float kSlidePitchJitter = 0.12f, kSlideVolume = 0.6f;
/// The found letter rises over the heap towards the camera and swells a little.
constexpr float kLiftDepth = -1, kLiftScale = 1.3f, kLiftSeconds = 0.35f;

}  // namespace

// The four limit objects bound x and y, while the depth is the current z. Crea alone advances z,
// so a place drawn during a renewal has the depth of the deepest envelope.
Vec3 EnvelopeController::randomPlace() const {
  return {rng().range(limiteSx->position().x, limiteDx->position().x),
          rng().range(limiteGiu->position().y, limiteSu->position().y), z};
}

Quat EnvelopeController::randomTurn() { return fromEuler({0, 0, rng().range(0.0f, 360.0f)}); }

// Writes to the last slot, so the list must not be empty and bustaScelta must be drawn beforehand.
// It overwrites the references to the old letter and its copy without destroying them; that is
// left to the caller.
void EnvelopeController::makeSpecial(Vec3 at) {
  const Ref<Object> original = busteSpecialiPrefab.at(bustaScelta);
  const Ref<Object> special = instantiate(original, {.parent = container});
  special->setPosition(at);
  special->setRotation(randomTurn());
  // Crea switches the originals off once the heap is made, so the copies are switched on
  // explicitly.
  special->setActive(true);
  listaBusteObj.back() = special;

  // The copy to find only shows which one is meant. A copy keeps the original's touch, and with it the find, so
  // both are taken from it: touching the sample must not win.
  letteraDaCercare = instantiate(original, {.parent = postoLetteraDaCercare});
  letteraDaCercare->setPosition(postoLetteraDaCercare->position());
  letteraDaCercare->setLocalRotation(Quat(1, 0, 0, 0));
  letteraDaCercare->setLocalScale(1);
  // Kinematic, so that gravity and pushes do not carry the sample away from its spot.
  letteraDaCercare->get<Body>()->setKinematic(true);
  for (const Ref<Touchable>& touch : letteraDaCercare->getAllBelow<Touchable>(true)) touch->setEnabled(false);
  for (const Ref<Collider>& collider : letteraDaCercare->getAllBelow<Collider>(true)) collider->setEnabled(false);
  letteraDaCercare->setActive(true);
}

void EnvelopeController::Crea() {
  bustaScelta = rng().below(int(busteSpecialiPrefab.size()));
  // At least one slot, so that the special letter has a place: a count of 0 gives a heap of that
  // letter alone.
  listaBusteObj.assign(std::size_t(std::max(busteDaCreare, 1)), Ref<Object>());
  for (int i = 0; i < std::ssize(listaBusteObj); ++i) {
    const int plain = rng().below(int(bustePrefab.size()));
    // Stepped before the place is drawn, which reads z: starting from 0, the first envelope lies
    // at 0.005 and the thirtieth at 0.15.
    z += kDepthStep;
    const Vec3 at = randomPlace();
    if (i == std::ssize(listaBusteObj) - 1) {
      makeSpecial(at);
      break;
    }
    const Ref<Object> envelope = instantiate(bustePrefab.at(std::size_t(plain)), {.parent = container});
    envelope->setPosition(at);
    envelope->setRotation(randomTurn());
    envelope->setActive(true);
    listaBusteObj.at(std::size_t(i)) = envelope;
  }
  shakeScript->SetRigidbody(listaBusteObj);
  // The originals are switched off only now, after the loop has finished copying from them.
  for (const Ref<Object>& each : bustePrefab) each->setActive(false);
  for (const Ref<Object>& each : busteSpecialiPrefab) each->setActive(false);
}

void EnvelopeController::Trovato() {
  // Keeps a second touch during the pause from sounding and lifting again. The flag is not set
  // here, because Reset would then return without starting the renewal.
  if (resetting_) return;
  Log::info("Trovato!");
  GestoreSuoni::Instance()->Play(suonoTrovato, {.channel = SoundChannel::Tap});
  liftFound();
  Reset();
}

void EnvelopeController::liftFound() {
  const Ref<Object> found = listaBusteObj.back();
  if (!found) return;
  // Out of the hands of physics, so that the heap cannot push the letter while it is shown.
  found->get<Body>()->setKinematic(true);
  const Vec3 at = found->position();
  found->setPosition({at.x, at.y, kLiftDepth});
  toyTweens.scale(found, kLiftScale, kLiftSeconds).ease(Ease::OutBack);
  if (scintille) {
    scintille->object()->setPosition({at.x, at.y, kLiftDepth - 0.5f});
    scintille->play();
  }
}

void EnvelopeController::Sfiora() {
  if (suoniSfiora.empty()) return;
  GestoreSuoni::Instance()->Play(
      rng().pick(suoniSfiora),
      {.channel = SoundChannel::Finger, .randomPitch = kSlidePitchJitter, .volume = kSlideVolume});
}

void EnvelopeController::Reset() {
  if (resetting_) return;
  run(ResetSequence());
}

Task EnvelopeController::ResetSequence() {
  resetting_ = true;
  bloccoIsResetting->setActive(true);
  co_await waitRealSeconds(kResetSeconds);

  // Both go before makeSpecial, which replaces the only references kept to them here.
  if (listaBusteObj.back()) listaBusteObj.back()->destroy();
  if (letteraDaCercare) letteraDaCercare->destroy();
  bustaScelta = rng().below(int(busteSpecialiPrefab.size()));
  makeSpecial(randomPlace());
  // Stops short of the last slot, which holds the special letter just placed.
  for (std::size_t i = 0; i + 1 < listaBusteObj.size(); ++i) {
    const Ref<Object>& envelope = listaBusteObj[i];
    if (!envelope) continue;
    const Vec3 at = randomPlace();
    // Each envelope keeps its own depth, so the layering of the heap survives the new scatter.
    envelope->setPosition({at.x, at.y, envelope->position().z});
    const Ref<Body> body = envelope->get<Body>();
    // Without this an envelope would carry the speed of the last shake or push into its new place.
    body->setVelocity(Vec3(0));
    body->setAngularVelocity(Vec3(0));
  }
  // The last entry is a new object now, and the shake script was last given the destroyed one.
  shakeScript->SetRigidbody(listaBusteObj);
  bloccoIsResetting->setActive(false);
  resetting_ = false;
}

void EnvelopeController::RumoreShake() {
  GestoreSuoni::Instance()->Play(suonoShake, {.channel = SoundChannel::Stroke,
                                              .randomPitch = kShakePitchJitter,
                                              .volume = kShakeVolume,
                                              .waitForComplete = true});
}

}  // namespace calm
