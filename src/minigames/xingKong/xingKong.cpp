/*
 * Turns the view of a night sky in one of two ways, chosen by draggedHere(): a finger or the arrow
 * keys turn cameraTrans, or the motion sensor turns pernoCamera. The first component decides once
 * in onStart through canExecute and then turns by one degree a frame. The second runs a short
 * calibration, one step a frame, and only then follows the acceleration or the turn rate. Both
 * report the same progress step for looking about: the first while input is held, the second while
 * the pitch was found to be changing.
 */
#include "minigames/xingKong/xingKong.h"

#include "engine/input/Input.h"
#include "platform/PlatUtils.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace {

constexpr ProgressStep kLookingProgress{.step = 0.1f};
constexpr float kHandSway = 200, kHandSeconds = 1, kListenAfter = 0.3f;
constexpr float kHintHangsAfter = 2, kMoveCheckSeconds = 0.5f, kMovingDegrees = 2;

float sign(float value) { return float((value > 0) - (value < 0)); }
// std::fmod keeps the sign of its input, so one call is not enough: -10 stays -10, becomes 350 by
// the addition, and the outer call brings sums such as 370 back to 10.
float degrees360(float angle) { return std::fmod(std::fmod(angle, 360.f) + 360.f, 360.f); }

/// The desktop's stand-in for the web player: no sensor to turn the sky with, so a finger and the keys do.
bool draggedHere() { return PlatUtils::isWebPlayer() || !Input::hasMotionSensor(); }

}  // namespace

CALM_COMPONENT(enterGame_xingKong) { FIELDS(canExecute, teachHand, lastMousePos, cameraTrans, canCheckUpdate); }

// Takes off at most one turn before clamping: -400 becomes -40, which then lies within -90 to 90.
// `min` must not exceed `max`, as std::clamp requires.
float enterGame_xingKong::ClampAngle(float angle, float min, float max) {
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return std::clamp(angle, min, max);
}

float enterGame_xingKong::ClampPitch(float pitch) {
  // Looking up counts down from 360 and looking down counts up from 0, so the allowed range is in
  // two pieces. The gap between them is split at 200: 199 goes back to 20, and 200 goes on to 300.
  const float p = degrees360(pitch);
  if ((p >= 0 && p <= 20) || (p >= 300 && p <= 360)) return p;
  return p >= 200 ? std::clamp(p, 300.f, 360.f) : std::clamp(p, 0.f, 20.f);
}

void enterGame_xingKong::onStart() {
  if (!MyGameManager::IsOpenSound() && PlatUtils::isWebPlayer()) {
    if (const Ref<AudioPlayer> sky = get<AudioPlayer>()) sky->stop();
  }
  canExecute = draggedHere();
  if (!canExecute) {
    if (teachHand) teachHand->setActive(false);
    return;
  }
  teachHand->setActive(true);
  const float from = teachHand->localPosition().x;
  // The hand sweeps and jumps back without end; onUpdate kills the tween at the first press or
  // arrow key.
  teachTween = tweens.moveLocal(teachHand, Axis::X, from + kHandSway, kHandSeconds)
                   .ease(Ease::InOutSine)
                   .loops(-1, Loop::Restart)
                   .in(allTweens);
  // The parent comes first because setRotation is not relative to it: a child straightened earlier
  // would be carried off again when its parent turned.
  for (const Ref<Object>& part : {cameraTrans->parent(), cameraTrans, cameraTrans->child(0)}) {
    if (!part) continue;
    part->setLocalPosition(Vec3(0));
    part->setRotation(Quat(1, 0, 0, 0));
  }
  after(kListenAfter, [this] { canCheckUpdate = true; });
}

void enterGame_xingKong::turn(Vec2 signs) {
  if (signs != Vec2(0)) {
    // The axis lies across the drag, so a pull to the left, signs (-1, 0), gives (0, 1, 0) and
    // turns the view right. Normalizing makes a diagonal drag turn one degree as well; a zero
    // vector cannot be normalized, hence the check above.
    const Vec3 axis = normalize(Vec3(signs.y, -signs.x, 0));
    cameraTrans->setLocalRotation(cameraTrans->localRotation() * glm::angleAxis(glm::radians(1.f), axis));
  }
  // Turns about the camera's own axes add up to a roll, so the roll is set to 0 each time, along
  // with holding the pitch in its range.
  const Vec3 euler = cameraTrans->localEuler();
  cameraTrans->setLocalEuler({ClampPitch(euler.x), euler.y, 0});
}

void enterGame_xingKong::onUpdate() {
  if (!canExecute || !canCheckUpdate) return;
  if (Input::pressed() && !MyTool::isTouchGameUIBtn(Input::pointer()) && teachTween.active()) {
    teachTween.kill();
    teachTween = {};
    teachHand->setActive(false);
  }
  if (Input::held()) {
    // Only the signs of the difference are used: 3 pixels or 300 turn the view by the same degree,
    // which also bounds the jump from the end of one drag to the start of the next.
    const Vec2 delta = Input::pointer() - lastMousePos;
    lastMousePos = Input::pointer();
    turn({sign(delta.x), sign(delta.y)});
    Progress::report(kLookingProgress);
    return;
  }
  // On a desktop the arrow keys look round as a finger would.
  if (!PlatUtils::isWebPlayer()) {
    // Opposite keys held together cancel to 0 and count as no key.
    const Vec2 keys(Input::keyHeld("Right") - Input::keyHeld("Left"), Input::keyHeld("Up") - Input::keyHeld("Down"));
    if (keys != Vec2(0)) {
      if (teachTween.active()) {
        teachTween.kill();
        teachHand->setActive(false);
      }
      // A finger drags the sky, so the keys turn the other way: Right looks right, Up looks up.
      turn(-keys);
      Progress::report(kLookingProgress);
    }
  }
}

CALM_COMPONENT(CameraGyroController) {
  FIELDS(sensibilita, pernoCamera, telecameraTrans, useOnlyAccelerometer, smoothnessAccelerazione, rotazioneYaw,
         useCompass, secondiStabilizzazioneBussola, erroreGradiAllowed, initialOrientationX, initialOrientationY,
         initialOrientationZ, txt, txtOriginPar, mainCamera, objectRenderer);
  FIELDS(accelerazione, accelerazioneSmooth, hasBussola, bussola, bussolaOttenuta, timerStabilizzazioneBussola, hasGyro,
         deltaTime, canCheck, canCheckCamIsMoving, camIsMoving);
}

bool CameraGyroController::sensorsTurnTheCamera() const { return !draggedHere(); }

void CameraGyroController::onStart() { started_ = true; }

// Works like a coroutine: true means call again next frame, and step_ remembers where to go on.
// With a compass, the first call sets up, the second reads a first heading, and later ones time
// how long it stays steady.
bool CameraGyroController::initialStep() {
  switch (step_) {
    case 0: {
      if (PlatUtils::isWebPlayer()) return false;
      txt->setActive(true);
      MyTool::DelayToDo(whileAlive([this] {
                          if (txt && txtOriginPar) txt->setParent(txtOriginPar, true);
                          // Until this runs, the hint cannot be hidden and no camera movement is
                          // counted.
                          canCheck = true;
                        }),
                        kHintHangsAfter, &allTweens);
      // A desktop has neither sensor: the keys and a finger turn the sky there instead.
      hasBussola = Input::hasMotionSensor();
      hasGyro = Input::hasMotionSensor();
      if (!hasBussola || !hasGyro) useOnlyAccelerometer = true;
      if (hasGyro) {
        const Vec3 rate = Input::turnRate();
        // The casts cut towards zero, so a rate of 0.6 at the start is kept as 0.
        initialOrientationX = std::int32_t(rate.x);
        initialOrientationY = std::int32_t(rate.y);
        initialOrientationZ = std::int32_t(-rate.z);
      }
      step_ = 1;
      return true;
    }
    case 1: {
      if (useOnlyAccelerometer || !hasBussola || !useCompass) {
        if (sensorsTurnTheCamera()) {
          const Vec3 euler = pernoCamera->euler();
          pernoCamera->setEuler({Input::acceleration().z * -90, euler.y, euler.z});
        }
        return false;
      }
      step_ = 2;
      [[fallthrough]];
    }
    case 2:
      // -999 marks that no heading has been read; the first one is stored and compared from the
      // next frame on.
      if (bussola == -999) {
        bussola = Input::compassHeading();
        return true;
      }
      step_ = 3;
      [[fallthrough]];
    case 3: {
      if (timerStabilizzazioneBussola < secondiStabilizzazioneBussola) {
        const float heading = Input::compassHeading();
        const float difference = std::abs(heading - bussola);
        // Each heading is compared with the last frame's. A jump from 90 to 0 exceeds the allowed
        // 45 and starts the wait over.
        if (difference > erroreGradiAllowed) timerStabilizzazioneBussola = 0;
        Log::info("Differenza {} Stabilizzazione: {}", difference, timerStabilizzazioneBussola);
        timerStabilizzazioneBussola += Time::delta();
        bussola = heading;
        return true;
      }
      Vec3 euler = pernoCamera->euler();
      pernoCamera->setEuler({Input::acceleration().z * -90, euler.y, euler.z});
      Log::info("Bussola calibrata!");
      bussolaOttenuta = true;
      // The angles are read again so that setting the heading keeps the pitch set just before.
      euler = pernoCamera->euler();
      pernoCamera->setEuler({euler.x, Input::compassHeading(), euler.z});
      return false;
    }
    default:
      return false;
  }
}

// Takes the pitch now and compares it half a second later. canCheckCamIsMoving keeps a second
// comparison from starting meanwhile, and camIsMoving holds its last result, reported every frame
// until the next one.
void CameraGyroController::CheckCameraMove() {
  if (canCheckCamIsMoving && canCheck) {
    canCheckCamIsMoving = false;
    const float pitch = pernoCamera->localEuler().x;
    MyTool::DelayToDo(whileAlive([this, pitch] {
                        camIsMoving = std::abs(pitch - pernoCamera->localEuler().x) >= kMovingDegrees;
                        canCheckCamIsMoving = true;
                      }),
                      kMoveCheckSeconds, &allTweens);
  }
  if (camIsMoving) Progress::report(kLookingProgress);
}

void CameraGyroController::onUpdate() {
  // This stands above the early return, so the calibration goes on while progress is interrupted.
  if (started_ && !initialStep()) started_ = false;
  if (Progress::interrupted() || PlatUtils::isWebPlayer()) return;
  if (canCheck && txt && txt->activeSelf() && objectRenderer && !mainCamera->sees(objectRenderer->bounds())) {
    txt->setActive(false);
  }
  deltaTime = Time::delta();
  if (PlatUtils::isWechat()) return;
  CheckCameraMove();

  // Closes a share of the gap to the reading: about 0.08 in a frame of 1/60 second at the default
  // 5. The clamp keeps a frame longer than 0.2 seconds from overshooting.
  const float t = std::clamp(deltaTime * smoothnessAccelerazione, 0.f, 1.f);
  accelerazione = Input::acceleration();
  accelerazioneSmooth += (accelerazione - accelerazioneSmooth) * t;
  // Without a sensor the reading is the keys' pretend tilt, which would only tip the sky over.
  if (!sensorsTurnTheCamera()) return;

  if (useOnlyAccelerometer) {
    // A smoothed reading of (0, -1, 0) looks along -z, and (0, 0, -1) looks straight down. The
    // sideways part is left to telecameraTrans, which rolls by it below.
    const Vec3 look = normalize(Vec3(0, accelerazioneSmooth.z, accelerazioneSmooth.y));
    const Vec3 point = glm::angleAxis(glm::radians(rotazioneYaw), kUp) * look;
    pernoCamera->lookAt(pernoCamera->position() + point, accelerazioneSmooth.y < 0 ? kUp : -kUp);
    const Vec3 euler = telecameraTrans->localEuler();
    telecameraTrans->setLocalEuler({euler.x, euler.y, accelerazioneSmooth.x * -90});
    return;
  }
  if (useCompass && !bussolaOttenuta) return;
  const Vec3 rate = Input::turnRate();
  // At the default sensibilita of 60, a rate of 0.6 turns the pivot 36 degrees in a second.
  const float gain = deltaTime * sensibilita;
  pernoCamera->rotateLocal({float(initialOrientationX) - rate.x * gain, float(initialOrientationY) - rate.y * gain,
                            float(initialOrientationZ) + rate.z * gain});
}

}  // namespace calm
