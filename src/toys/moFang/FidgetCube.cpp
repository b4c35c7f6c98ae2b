/*
 * Turns touch events on the cube's controls into motion, sound and vibration. Buttons and the
 * switch run as tweens that go on after the touch, while the ball, wheels, stick and dial are
 * moved directly by each drag event. The stick, dial and pad also hum: an Entra handler marks the
 * control as held, the Keep handler sets the volume through `hum` while that mark stands, and the
 * Lascia handler silences the player and clears it. Handlers index their parts with `at`, so a
 * wrong number throws instead of touching another part's memory.
 */
#include "toys/moFang/FidgetCube.h"

#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "gameplay/toy/GestoreSuoni.h"
#include "shell/MyGameManager.h"

namespace calm {

namespace {

constexpr std::int64_t kClickMilliseconds = 15, kTickMilliseconds = 2;
constexpr float kHumPerMovement = 10;
constexpr float kSwitchOffDegrees = 100, kSwitchOnDegrees = 80;

/// Turns an object about a line through `pivot`.
void turnAbout(const Ref<Object>& object, Vec3 pivot, Vec3 axis, float degrees) {
  // `angleAxis` needs a unit axis and radians. A zero axis has no direction to normalise, so
  // callers must pass a real one.
  const Quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  // Swings the offset from the pivot round; when the pivot is the object's own position the offset
  // is zero and the object only spins in place.
  object->setPosition(pivot + turn * (object->position() - pivot));
  // Multiplying on the left applies the turn in world axes, after the rotation the object already
  // has.
  object->setRotation(turn * object->rotation());
}

}  // namespace

void FidgetCube::onStart() {
  if (!coloriCasuali.empty()) materialePlastica->color = rng().pick(coloriCasuali);
}

void FidgetCube::PremiBottone(int tasto) {
  const std::size_t i = std::size_t(tasto);
  // Ignores presses until the button is fully back. Both targets are worked out from the current
  // position, so a press taken midway would shift the place where the button comes to rest.
  if (isBottoneAnimating.at(i)) return;
  Vibra(kClickMilliseconds);
  isBottoneAnimating.at(i) = true;
  const Ref<Object> button = bottoni.at(i);
  // `velocitaBottoni` counts frames, so the current frame time turns it into seconds: 10 frames at
  // 1/60 s take about 0.17 s.
  toyTweens.moveLocal(button, Axis::X, button->localPosition().x - rientranzaBottoni, velocitaBottoni * Time::delta())
      .ease(Ease::InOutSine)
      .ownedBy(this)
      .onComplete([this, tasto] { RilasciaBottone(tasto); });
  GestoreSuoni::Instance()->Play(suonoBottone, {.channel = SoundChannel::Tap, .randomPitch = 0.1f});
}

void FidgetCube::RilasciaBottone(int tasto) {
  const Ref<Object> button = bottoni.at(std::size_t(tasto));
  // Runs once the inward move is complete, so adding the same distance leads back to the resting
  // place. Only the end of this move lets the button be pressed again.
  toyTweens.moveLocal(button, Axis::X, button->localPosition().x + rientranzaBottoni, velocitaBottoni * Time::delta())
      .ownedBy(this)
      .onComplete([this, tasto] { isBottoneAnimating.at(std::size_t(tasto)) = false; });
}

void FidgetCube::GiraSfera(const Tocco& tocco) {
  const float dt = Time::delta();
  turnAbout(sfera, sfera->position(), kUp, tocco.delta.x * velocitaRotazioneSferaY * dt);
  // Uses the centre of `sfera` as pivot for `sferaY` too, so that both turns go round the same
  // point.
  turnAbout(sferaY, sfera->position(), kRight, tocco.delta.y * velocitaRotazioneSferaX * dt);
  Vibra(kTickMilliseconds);
  GestoreSuoni::Instance()->Play(
      suonoSfera, {.channel = SoundChannel::Stroke, .randomPitch = 0.05f, .volume = 0.3f, .waitForComplete = true});
}

void FidgetCube::AzionaInterruttore() {
  // Flips first, because the colliders and the angle below follow the new state: from on, it
  // becomes false, enables the Su collider and heads for 100 degrees.
  interruttoreAcceso = !interruttoreAcceso;
  // Only the half that stands up can be pressed next.
  boxColliderInterruttoreGiu->setEnabled(interruttoreAcceso);
  boxColliderInterruttoreSu->setEnabled(!interruttoreAcceso);
  GestoreSuoni::Instance()->Play(suonoInterrutore, {.channel = SoundChannel::Tap, .randomPitch = 0.1f});
  Vibra(kClickMilliseconds);
  // A press on the other half can come before the last move has ended; cancelling it keeps two
  // tweens from driving the rocker at once.
  toyTweens.cancel(interruttore);
  toyTweens
      .rotateLocal(interruttore, {0, 0, interruttoreAcceso ? kSwitchOnDegrees : kSwitchOffDegrees},
                   velocitaInterruttore)
      .ease(Ease::OutBounce);
}

void FidgetCube::GiraIngranaggio(const Tocco& tocco) {
  // Turns whichever wheel `PrendiIngranaggio` chose last, so that handler has to run before the
  // drag.
  const Ref<Object> gear = ingranaggi.at(std::size_t(ingranaggioAttivo));
  turnAbout(gear, gear->position(), gear->up(), tocco.delta.x * velocitaIngranaggio * Time::delta());
  Vibra(kTickMilliseconds);
  GestoreSuoni::Instance()->Play(suonoIngranaggio,
                                 {.channel = SoundChannel::Stroke, .randomPitch = 0.08f, .waitForComplete = true});
}

void FidgetCube::GiraJoystick(const Tocco& tocco) {
  if (!tocco.isOnObject) return;
  // The stick points at a spot beside the centre beneath it, on the far side from the finger, so that its knob
  // leans towards the finger.
  const Vec3 centre = centroJoystick->position();
  const Vec3 d = centre - tocco.posizioneWorld;
  // A finger exactly on the centre gives no direction, and normalising a zero vector would divide
  // by zero.
  if (glm::length(d) <= 0) return;
  // Only the direction of the finger counts, not its distance: with a tilt of 0.3, a finger 2
  // units to the right puts the target 0.3 to the left.
  const Vec3 target = centre + glm::normalize(d) * inclinazioneJoystick;
  joystick->setRotation(lookRotation(target - joystick->position(), -centroJoystick->right()));
  Vibra(kTickMilliseconds);
}

void FidgetCube::LasciaJoystick() {
  // Once the control is no longer held, `hum` leaves the volume alone, so the last loudness would
  // go on sounding if it were not cleared here.
  audioSourceJoystick->volume = 0;
  joystick->setRotation(lookRotation(centroJoystick->position() - joystick->position(), -centroJoystick->right()));
  joystickToccato = false;
}

void FidgetCube::GiraGirello(const Tocco& tocco) {
  if (!tocco.isOnObject) return;
  // The angle is absolute, measured from the centre's up to the finger, so the dial goes straight
  // to the finger and gathers no error over a long drag.
  angoloGirello =
      signedAngle(centroGirello->up(), tocco.posizioneWorld - centroGirello->position(), centroGirello->forward());
  girello->setLocalEuler({0, 0, angoloGirello});
  Vibra(kTickMilliseconds);
}

void FidgetCube::LasciaGirello() {
  audioSourceGirello->volume = 0;
  girelloToccato = false;
}

void FidgetCube::Breathe(const Tocco& tocco) {
  if (tocco.isOnObject) Vibra(kTickMilliseconds);
}

void FidgetCube::LasciaBreathe() {
  audioSourceBreathe->volume = 0;
  breatheToccato = false;
}

void FidgetCube::Vibra(std::int64_t milli) { MyGameManager::Vibrate(milli); }

void FidgetCube::Prova() { Log::info("ok"); }

void FidgetCube::hum(const Ref<AudioPlayer>& player, bool held, const Tocco& tocco) {
  if (!held) return;
  // A movement of length 0.05 gives a volume of 0.5; a finger that is still or off the control
  // gives 0.
  player->volume = tocco.isOnObject ? glm::length(tocco.delta) * kHumPerMovement : 0;
}

CALM_COMPONENT(FidgetCube) {
  FIELDS(coloriCasuali, materialePlastica, bottoni, velocitaBottoni, rientranzaBottoni, suonoBottone, sfera, sferaY,
         velocitaRotazioneSferaY, velocitaRotazioneSferaX, suonoSfera, interruttore, velocitaInterruttore,
         interruttoreAcceso, suonoInterrutore, boxColliderInterruttoreSu, boxColliderInterruttoreGiu, ingranaggi,
         velocitaIngranaggio, ingranaggioAttivo, suonoIngranaggio, joystick, centroJoystick, inclinazioneJoystick,
         audioSourceJoystick, joystickToccato, girello, centroGirello, angoloGirello, audioSourceGirello,
         girelloToccato, audioSourceBreathe, breatheToccato);
  HANDLERS(PremiBottone, RilasciaBottone, GiraSfera, AzionaInterruttore, PrendiIngranaggio, GiraIngranaggio,
           EntraJoystick, KeepJoystick, GiraJoystick, LasciaJoystick, EntraGirello, KeepGirello, GiraGirello,
           LasciaGirello, EntraBreathe, KeepBreathe, Breathe, LasciaBreathe, Prova);
}

}  // namespace calm
