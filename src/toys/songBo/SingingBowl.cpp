/*
 * Turns one finger's press, circling and release into the mallet's movement, the bowl's strikes
 * and its song. Each frame reads the touch, then runs the press, the rub and the release in that
 * order, and fades the volume last. Only a press that meets the bowl sets `toccato`, which the
 * other two steps depend on. The time held, against `sogliaTap`, decides between a strike and a
 * rub.
 */
#include "toys/songBo/SingingBowl.h"

#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "gameplay/toy/OneTouch.h"
#include "shell/MyGameManager.h"

namespace calm {

CALM_COMPONENT(SingingBowl) {
  FIELDS(puntatore, collisore, mazza, toccato, pernoMazza, pernoCamera, lerpSpeed, angolo, volume, modificatoreVolume,
         velocitaFadeOutVolume, volumeLerpSpeed, oldAngolo, posizioneNormalizzataPuntatore,
         posizioneNormalizzataCollisore, suono, suonoDong, suonoDongClip, timerInputGiu, sogliaTap, numTocchi, inputGiu,
         inputSu, inputOn, inputPosition, teleCamera, layerMask, layerMask2, colpi);
}

namespace {

constexpr float kRayLength = 100;
constexpr std::int64_t kStrikeMilliseconds = 4;
/// The mallet is lifted off the rim, then laid on it.
constexpr float kMalletLifted = -40, kMalletOnRim = -20, kMalletDipSeconds = 0.1f;

Vec3 flat(Vec3 point) { return {point.x, 0, point.z}; }

}  // namespace

void SingingBowl::CalcolaAngolo() {
  posizioneNormalizzataPuntatore = flat(puntatore->position());
  posizioneNormalizzataCollisore = flat(collisore->position());
  const Vec3 towardsMiddle = posizioneNormalizzataCollisore - posizioneNormalizzataPuntatore;
  // This angle has no sign and stays within 0 to 180, so the one to the right tells the sides
  // apart. A middle lying due left is 90 from forward and 180 from right, which makes 360 - 90 =
  // 270.
  angolo = angleBetween(kForward, towardsMiddle);
  if (angleBetween(kRight, towardsMiddle) > 90) angolo = 360 - angolo;
}

void SingingBowl::onUpdate() {
  readOneTouch(inputGiu, inputOn, inputSu, inputPosition);
  if (inputGiu) press();
  if (inputOn) rub();
  if (inputSu && toccato) release();
  fadeVolume();
}

std::optional<RayHit> SingingBowl::cast(LayerMask layers) const {
  if (!teleCamera) return std::nullopt;
  return Physics::raycast(teleCamera->screenRay({inputPosition.x, inputPosition.y}), kRayLength, layers);
}

void SingingBowl::press() {
  const std::optional<RayHit> hit = cast(layerMask);
  if (!hit) return;
  toccato = true;
  puntatore->setPosition(hit->point);
  timerInputGiu = 0;
  CalcolaAngolo();
  Vec3 pivot = pernoMazza->localEuler();
  // `angolo` points from the finger to the middle; half a turn less points from the middle out to
  // the finger, where the mallet belongs.
  pivot.y = angolo - 180;
  pernoMazza->setLocalEuler(pivot);
  // The first rub then adds only the degrees travelled since this press, not the gap from where
  // the last one ended.
  oldAngolo = angolo;
  Vec3 mallet = mazza->localEuler();
  mallet.x = kMalletLifted;
  // A dip still running from an earlier press would otherwise go on turning the mallet after it is
  // lifted.
  toyTweens.cancel(mazza);
  mazza->setLocalEuler(mallet);
  toyTweens.rotateLocal(mazza, Axis::X, kMalletOnRim, kMalletDipSeconds);
}

void SingingBowl::rub() {
  timerInputGiu += Time::delta();
  if (timerInputGiu <= sogliaTap || !toccato) return;
  const std::optional<RayHit> hit = cast(layerMask2);
  if (!hit) return;
  puntatore->setPosition(hit->point);
  CalcolaAngolo();
  Vec3 pivot = pernoMazza->localEuler();
  // Turns the shorter way round. At a `lerpSpeed` of 10 a frame of 0.02 s covers a fifth of the
  // gap, and the clamp stops a long frame from overshooting.
  pivot.y += deltaAngle(pivot.y, angolo - 180) * clamp01(Time::delta() * lerpSpeed);
  pernoMazza->setLocalEuler(pivot);
  // Measured without unwrapping, so the step across north counts as the long way round.
  volume += modificatoreVolume * std::abs(angolo - oldAngolo);
  oldAngolo = angolo;
}

// Rubbing starts only above `sogliaTap` and a strike needs a press no longer than it, so one hold
// never does both.
void SingingBowl::release() {
  toccato = false;
  if (timerInputGiu <= sogliaTap) {
    if (suonoDong) suonoDong->playOneShot(suonoDongClip);
    MyGameManager::Vibrate(kStrikeMilliseconds);
    ++colpi;
  }
  timerInputGiu = 0;
}

void SingingBowl::fadeVolume() {
  if (volume > 0) volume -= Time::delta() * velocitaFadeOutVolume;
  // Rubbing adds without a limit, so the upper bound is enforced here, before the player's volume
  // moves towards it.
  volume = clamp01(volume);
  if (suono) suono->volume = lerp(suono->volume, volume, Time::delta() * volumeLerpSpeed);
}

}  // namespace calm
