/*
 * Lays a staggered grid of sequins and turns those that a trigger object sweeps over as it trails
 * the finger. The touch handlers mostly set targets: onUpdate moves the trigger towards them, the
 * collider callbacks keep the list of sequins under it, and onPhysicsStep turns the distance
 * covered into a new pose for each listed one. A sequin takes its pose at once, while its face is
 * held back and eased over by turnFaces in later frames. Cancella has to come before a second
 * Genera, which only adds sequins to the container.
 */
#include "toys/linPian/ControllerPeliNuovo.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "gameplay/toy/VintaroFramework.h"
#include "platform/PlatUtils.h"
#include "shell/MyGameManager.h"
#include "shell/newUI_mainUI.h"

namespace calm {
namespace {

constexpr ProgressStep kStrokeProgress{.step = 2};
constexpr float kPitchJitter = 0.1f, kSampleSeconds = 0.5f;
/// How near the lift point the trigger's run ends.
constexpr float kFinishDistance = 1;
/// How steeply a sequin leans along the stroke.
constexpr float kLean = 4;
constexpr int kTurnVibrationMs = 8;

Vec3 flat(Vec3 point) { return {point.x, point.y, 0}; }

}  // namespace

CALM_COMPONENT(ControllerPeliNuovo) {
  FIELDS(templateSequin, listaSequinToccati, direzioneIniziale, myTrans, angoloAltoSx, angoloBassoDx, numeroSequin,
         listaSequin, gapTraRighe, distanzaTraFili, containerSequin, colore, coloriCausali, coloriSotto, stoffa);
  FIELDS(dampingRotazione, velocitaFinisciTratto, velocitaLerp, raggioSequin, oldPosizioneTocco, suonoSequin, fruscii,
         accelerazione, wantedPos, oldTransPosition, isTouching, diametroTrigger, vibra, timerVibra, sogliaVibra);
  FIELDS(sogliaY, toutail, canPlaySound, lastMousePos, timer, tempoGiro);
  HANDLERS(Genera, Rigenera, Cancella, OnPress, Tocca, FinisciTratto);
}

void ControllerPeliNuovo::Genera() {
  const int pick = rng().below(int(coloriCausali.size()));
  colore = coloriCausali.at(pick);
  // The index wraps when there are fewer undersides than board colours: with five and three, pick
  // 4 takes underside 1. With no undersides both faces share one colour.
  const Color underside = coloriSotto.empty() ? colore : coloriSotto.at(pick % int(coloriSotto.size()));
  if (const Ref<Camera> camera = Camera::main()) camera->background = colore;
  if (stoffa) stoffa->color = colore;

  const Vec3 topLeft = angoloAltoSx->position(), bottomRight = angoloBassoDx->position();
  const float across = distanzaTraFili + raggioSequin;
  // Both passes walk the same grid, so that the count is that of the sequins laid.
  const auto eachPlace = [&](auto&& lay) {
    // A step of zero or less would never reach the far corner, and the loops below would not end.
    if (gapTraRighe <= 0 || across <= 0) return;
    int row = 0;
    for (float y = topLeft.y; y > bottomRight.y; y -= gapTraRighe, ++row) {
      // The bound is tested before odd rows are shifted, so their last sequin may lie up to
      // raggioSequin beyond the right corner.
      for (float x = topLeft.x; x < bottomRight.x; x += across) lay(x + (row % 2 == 1 ? raggioSequin : 0), y);
    }
  };
  numeroSequin = 0;
  eachPlace([&](float, float) { ++numeroSequin; });
  listaSequin.assign(std::size_t(numeroSequin), {});

  std::size_t laid = 0;
  const float depth = containerSequin->position().z;
  eachPlace([&](float x, float y) {
    const Ref<Object> sequin = instantiate(templateSequin, {.parent = containerSequin});
    sequin->setPosition({x, y, depth});
    sequin->setRotation(direzioneIniziale->rotation());
    if (const Ref<Object> face = sequin->find("sprite")) {
      face->get<MeshRenderer>()->color = colore;
      if (const Ref<Object> back = face->find("Underside")) back->get<MeshRenderer>()->color = underside;
    }
    // Needed from the second board on, because the template is left switched off below.
    sequin->setActive(true);
    listaSequin.at(laid++) = sequin;
  });
  templateSequin->setActive(false);
}

void ControllerPeliNuovo::Rigenera() {
  Cancella();
  Genera();
}

void ControllerPeliNuovo::Cancella() {
  std::vector<Ref<Object>> sequins = containerSequin->children();
  for (auto it = sequins.rbegin(); it != sequins.rend(); ++it) (*it)->destroy();
  // Both lists point at sequins that are now destroyed, or at their faces. listaSequin is replaced
  // by the next Genera.
  listaSequinToccati.clear();
  turning.clear();
}

void ControllerPeliNuovo::OnPress(const Tocco& tocco) {
  myTrans->setPosition(flat(tocco.posizioneWorld));
  // Without this the jump from the last stroke's end to the new press would count as movement and
  // turn sequins.
  oldTransPosition = myTrans->position();
  wantedPos = tocco.posizioneWorld;
  isTouching = true;
}

void ControllerPeliNuovo::Tocca(const Tocco& tocco) { wantedPos = flat(tocco.posizioneWorld); }

void ControllerPeliNuovo::FinisciTratto(const Tocco& tocco) {
  if (Progress::interrupted()) return;
  isTouching = false;
  // The trigger still has ground to cover when a quick finger lifts, so onUpdate goes on moving it
  // towards this point.
  finishing = tocco.posizioneWorld;
  // The flag gates progress as well as sound: a stroke that ends before the last rustle's length
  // has passed still turns sequins but reports nothing. This holds with sound switched off too,
  // since the delay below comes from the clip.
  if (!canPlaySound) return;
  canPlaySound = false;
  if (!fruscii.empty()) suonoSequin->clip = rng().pick(fruscii);
  suonoSequin->pitch = 1 + rng().range(-kPitchJitter, kPitchJitter);
  suonoSequin->stop();
  if (MyGameManager::IsOpenSound()) suonoSequin->play();
  if (newUI_mainUI::runs("enterGame_linPian")) Progress::report(kStrokeProgress);
  after(suonoSequin->clip ? suonoSequin->clip->length() : 0, [this] { canPlaySound = true; });
}

void ControllerPeliNuovo::step(Vec3 to, float rate) {
  const Vec3 from = myTrans->position();
  const float distance = glm::distance(from, to);
  // With a width of 0.4, a gap of 1 shrinks to 0.6 and then 0.2. From there each frame closes only
  // a share of what is left, about a sixth at rate 10 and 60 frames a second.
  myTrans->setPosition(distance < diametroTrigger ? lerp(from, to, Time::delta() * rate)
                                                  : moveTowards(from, to, diametroTrigger));
}

void ControllerPeliNuovo::onUpdate() {
  if (isTouching) step(wantedPos, velocitaLerp);
  if (finishing) {
    const Vec3 target = *finishing;
    // Measured before the step, so the frame that ends the run still moves the trigger once more.
    const bool arrived = glm::distance(flat(myTrans->position()), flat(target)) <= kFinishDistance;
    step(target, velocitaFinisciTratto);
    if (arrived) finishing.reset();
  }
  sampleSound();

  if (toutail && toutail->activeSelf() && Input::pressed()) toutail->setActive(false);
  // The timer runs only while a pulse is wanted, so all the sequins turned in the meantime share
  // one vibration.
  if (vibra && (timerVibra += Time::delta()) > sogliaVibra) {
    MyGameManager::Vibrate(kTurnVibrationMs);
    vibra = false;
    timerVibra = 0;
  }
  turnFaces();
}

void ControllerPeliNuovo::sampleSound() {
  timer += Time::delta();
  if (timer < kSampleSeconds) return;
  // The pointer is compared with its place at the last sample, so the rustle is paused roughly
  // half a second to a second after movement ends.
  if (glm::distance(Input::pointer(), lastMousePos) == 0) {
    suonoSequin->pause();
    if (PlatUtils::isWebPlayer()) suonoSequin->stop();
  }
  timer = 0;
  lastMousePos = Input::pointer();
}

void ControllerPeliNuovo::onPhysicsStep() {
  const Vec3 position = myTrans->position();
  if (position == oldTransPosition) return;
  const Vec3 movement = position - oldTransPosition;
  for (const Ref<Object>& sequin : listaSequinToccati) {
    if (sequin) OrientaSequin(sequin, movement);
  }
  oldTransPosition = position;
}

void ControllerPeliNuovo::OrientaSequin(Ref<Object> sequin, Vec3 direzione) {
  const Vec3 n = normalized(direzione);
  // The direction is normalised first, so speed has no effect on the lean: a level stroke to the
  // right gives (1, 0, 4), about 14 degrees off the z axis.
  const Vec3 forward{n.x, n.y, kLean};
  const Vec3 up = normalized(Vec3(forward.x, forward.y, 0));
  const Ref<Object> face = sequin->find("sprite");
  // The face keeps the pose in which it is seen and turns over to the new one in its own time.
  const Quat seen = face ? face->rotation() : Quat();
  // Movement in depth alone leaves no direction in the plane, hence the fallback.
  sequin->setRotation(lookRotation(forward, glm::length(up) > 0 ? up : kUp));
  if (face) {
    face->setRotation(seen);
    // One entry per face: a face that is already turning starts again from the pose it shows now,
    // with its clock at zero.
    const auto it = std::ranges::find(turning, face, &Turn::face);
    if (it == turning.end()) {
      turning.push_back({face, face->localRotation()});
    } else {
      *it = {face, face->localRotation()};
    }
  }
  vibra = true;
}

void ControllerPeliNuovo::turnFaces() {
  for (Turn& turn : turning) {
    if (!turn.face) continue;
    turn.seconds += Time::delta();
    const float t = tempoGiro > 0 ? clamp01(turn.seconds / tempoGiro) : 1;
    // Eases in and out: a quarter of the time gives about 0.16 of the turn, half gives 0.5. The
    // end is the identity, where the face lies flush with its sequin.
    turn.face->setLocalRotation(lerp(turn.from, Quat(), t * t * (3 - 2 * t)));
  }
  // Runs after the loop, so a face gets its final pose before its entry goes.
  std::erase_if(turning, [this](const Turn& turn) { return !turn.face || turn.seconds >= tempoGiro; });
}

void ControllerPeliNuovo::onTriggerEnter(Ref<Collider> other) {
  const Ref<Object> sequin = other->object();
  if (std::ranges::find(listaSequinToccati, sequin) == listaSequinToccati.end()) listaSequinToccati.push_back(sequin);
}

void ControllerPeliNuovo::onTriggerExit(Ref<Collider> other) { std::erase(listaSequinToccati, other->object()); }

float ControllerPeliNuovo::CoordinataZ(Ref<Object> trans, bool invertita) const {
  const float v = clamp01(
      VintaroFramework::Map(trans->position().y, angoloBassoDx->position().y, angoloAltoSx->position().y, 0, 1));
  const float top = angoloAltoSx->position().z, bottom = angoloBassoDx->position().z;
  return invertita ? lerp(bottom, top, v) + 3 : lerp(top, bottom, v);
}

}  // namespace calm
