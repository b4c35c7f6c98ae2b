/*
 * Grows a lawn of blades over several frames, then lets a held finger steer the cutter while the
 * mower drives and turns after it. Input is ignored until `sow` sets `inizializzato`. `Cesoie`
 * reports each trigger it meets through `filiTagliati` and `Emetti`, which raise the counters,
 * pitch and spray; `onUpdate` then lets the engine settle, writes the score, and starts the
 * regrowth once the cuts reach `numeroFili`. Cut blades are hidden rather than destroyed, so the
 * same objects in `fili` come back.
 */
#include "toys/caoPing/TagliaErba.h"

#include "engine/math/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "gameplay/toy/VintaroFramework.h"
#include "shell/MyGameManager.h"

namespace calm {

void TagliaErba::onStart() {
  telecamera->setPosition(posizioneCameraIniziale->position());
  controller = Controller::Instance();
  GeneraPrato();
}

void TagliaErba::GeneraPrato() { run(sow()); }

Task TagliaErba::sow() {
  // A step of zero or less would keep the loops below from ever reaching the far corner.
  if (gapTraRighe <= 0 || distanzaTraFili <= 0) {
    Log::error("the lawn's rows and blades need a distance between them");
    co_return;
  }
  const Vec3 topLeft = angoloAltoSx->position(), bottomRight = angoloBassoDx->position();
  // Both walks step the same way, so that they meet the same points.
  numeroFili = 0;
  // Counting first gives `numeroFili` its full value before the coroutine first yields, so
  // `onUpdate` never compares the cuts with a half-sown total.
  for (float z = topLeft.z; z > bottomRight.z; z -= gapTraRighe) {
    for (float x = topLeft.x; x < bottomRight.x; x += distanzaTraFili) ++numeroFili;
  }
  fili.assign(std::size_t(numeroFili), {});
  std::size_t sown = 0;
  for (float z = topLeft.z; z > bottomRight.z; z -= gapTraRighe) {
    for (float x = topLeft.x; x < bottomRight.x; x += distanzaTraFili) {
      // Each blade lands at random within its own cell, up to one `distanzaTraFili` from the grid
      // point in x and z.
      const Vec3 at{x + rng().range(0, distanzaTraFili), containerFili->position().y,
                    z + rng().range(0, distanzaTraFili)};
      fili.at(sown) =
          instantiate(templateFilo, {.parent = containerFili, .position = at, .rotation = Quat(1, 0, 0, 0)});
      // Yielding spreads the work: 600 blades at 50 a frame take 12 frames.
      if (++sown % lawn::kBladesAFrame == 0) co_await nextFrame();
    }
  }
  toyTweens.move(telecamera, posizioneCameraFinale->position(), lawn::kCameraSeconds).ease(Ease::InOutQuad);
  inizializzato = true;
  co_await nextFrame();
}

void TagliaErba::Muovi(const Tocco& tocco) {
  if (!inizializzato) return;
  deltaTime = Time::delta();
  cesoie->setPosition(tocco.posizioneWorld);
  // A finger that moves 0.1 units in a frame of 0.02 s turns the wheels 0.02 * 20000 * 0.1 = 40
  // degrees.
  const float turn = deltaTime * lawn::kWheelTurn * glm::length(tocco.deltaWorld);
  for (const Ref<Object>& wheel : ruote) wheel->rotateLocal({turn, 0, 0});
  const Vec3 towards = cesoie->position() - mesh->position();
  const float distance = glm::length(towards);
  if (distance > lawn::kLeastDriveDistance) {
    // The direction is normalized, so the speed comes from the mapped distance alone.
    mesh->translateWorld(normalized(towards) * deltaTime * VintaroFramework::Map(distance, 0, 13, 0, 5) * 10.0f);
    altoparlante->volume = volumeMassimo;
  }
}

void TagliaErba::Emetti(int /*val*/) {
  isCutting = true;
  // A new cut restarts the countdown, so steady mowing keeps `isCutting` on without a gap.
  timerIsCutting = 0;
  particelleErba->play();
  altoparlante->pitch = lawn::kCuttingPitch;
  metriTagliati += lawn::kMetresPerBlade;
}

void TagliaErba::ResetPrato() {
  // Zeroed before the pause in `regrow`, or the next `onUpdate` would start a second regrowth.
  // `metriTagliati` is kept, so the score runs on from lawn to lawn.
  filiTagliati = 0;
  run(regrow());
}

Task TagliaErba::regrow() {
  co_await waitRealSeconds(lawn::kRegrowPause);
  const Vec3 at = containerFili->position();
  // The container drops first, so the blades reappear below ground and rise together with it.
  containerFili->setPosition({at.x, lawn::kRegrowDepth, at.z});
  for (const Ref<Object>& blade : fili) {
    if (blade) blade->setActive(true);
  }
  toyTweens.move(containerFili, Axis::Y, 0, lawn::kRegrowSeconds).ease(Ease::OutQuad);
}

void TagliaErba::onUpdate() {
  deltaTime = Time::delta();
  tickCutting(deltaTime);
  timerUpdateScritta += deltaTime;
  if (timerUpdateScritta >= intervalloUpdateScritta) {
    timerUpdateScritta = 0;
    // The cast drops the fraction: 1.9 metres reads as 1.
    scrittaPunti->text = std::to_string(int(metriTagliati));
  }
  settleEngine(deltaTime);
  faceCutter(deltaTime);
  if (numeroFili > 0 && filiTagliati >= numeroFili) ResetPrato();
}

void TagliaErba::tickCutting(float dt) {
  if (!isCutting) return;
  timerIsCutting += dt;
  if (timerIsCutting > lawn::kCuttingSeconds) {
    isCutting = false;
    timerIsCutting = 0;
  }
  // This timer is not reset between cuts, so a short cut can buzz early on time left from the one
  // before.
  timerVibrazione += dt;
  if (timerVibrazione > lawn::kBuzzSeconds) {
    MyGameManager::Vibrate(lawn::kBuzzMilliseconds);
    timerVibrazione = 0;
  }
}

void TagliaErba::settleEngine(float dt) {
  if (altoparlante->pitch >= 1) {
    altoparlante->pitch -= dt;
  } else {
    altoparlante->pitch = 1;
  }
  // Closes a fraction `dt` of the gap each frame: at 0.02 s, 0.7 goes to 0.69 on the way to 0.2.
  // `Muovi` lifts it back to the maximum while the mower drives.
  altoparlante->volume = std::lerp(altoparlante->volume, volumeMinimo, dt);
}

void TagliaErba::faceCutter(float dt) {
  const Vec3 towards = cesoie->position() - mesh->position();
  // With the cutter almost on top of the mower, the direction is too short to give a steady
  // heading.
  if (glm::length(towards) <= lawn::kLeastTurnDistance) return;
  mesh->setRotation(lerp(mesh->rotation(), lookRotation(towards), dt * damping * 2));
}

void Cesoie::onTriggerEnter(Ref<Collider> other) {
  ++scriptTagliaErba->filiTagliati;
  scriptTagliaErba->Emetti(0);
  // The lawn's own trigger is met again and again; it stays, and counts each time.
  if (other->object()->name != "Trigger") other->object()->setActive(false);
}

void GrassTuft::onWake() {
  if (const Ref<MeshRenderer> renderer = get<MeshRenderer>(); renderer && !shades.empty()) {
    renderer->color = rng().pick(shades);
  }
  const Vec3 scale = object()->localScale();
  // Multiplies the height the blade already has; the default range of 1 to 1 leaves it as it is.
  object()->setLocalScale({scale.x, scale.y * rng().range(shortest, tallest), scale.z});
}

CALM_COMPONENT(TagliaErba) {
  FIELDS(cesoie, mesh, damping, templateFilo, containerFili, angoloAltoSx, angoloBassoDx, gapTraRighe, distanzaTraFili,
         fili, filiTagliati, ruote, particelleErba, altoparlante, volumeMinimo, volumeMassimo, scrittaPunti,
         metriTagliati, timerUpdateScritta, intervalloUpdateScritta, inizializzato, posizioneCameraFinale,
         posizioneCameraIniziale, telecamera, controller, isCutting, timerIsCutting, timerVibrazione, deltaTime,
         numeroFili);
  HANDLERS(Muovi, ResetPrato, GeneraPrato);
}

CALM_COMPONENT(Cesoie) { FIELDS(scriptTagliaErba); }

CALM_COMPONENT(GrassTuft) { FIELDS(shades, shortest, tallest); }

}  // namespace calm
