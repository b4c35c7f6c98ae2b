/*
 * Drives a button through press, release and cancel, playing a run of pictures for each. A press
 * sets premuto; lifting then counts as a release and fires evento, while leaving the button first
 * clears premuto, so a later lift does nothing. Each change stops the running animation before
 * starting its own.
 */
#include "gameplay/ui/Bottone.h"

#include "engine/tween/Tween.h"
#include "gameplay/toy/GestoreSuoni.h"
#include "shell/MyGameManager.h"

namespace calm {

CALM_COMPONENT(Bottone) {
  FIELDS(velocitaAnimazione, suonoPremuto, suonoLasciato, randomPitchPremuto, randomPitchLasciato, icona, curvaIcona,
         sfondo, spritePremuto, spriteRelease, spriteCancel, evento);
  HANDLERS(PrintaStatus);
}
CALM_COMPONENT(BottoneSwitch) {
  FIELDS(spriteOff, spriteOn, immagine);
  HANDLERS(CambiaSprite);
}

namespace {

constexpr float kPressedIconScale = 0.9f, kIconSeconds = 0.07f;
constexpr int kPressVibrationMilliseconds = 20;

// A button without a clip stays silent.
void sound(const Asset<Clip>& clip, float randomPitch) {
  if (clip) GestoreSuoni::Instance()->Play(clip, {.randomPitch = randomPitch});
}

}  // namespace

void Bottone::onPointerUp(const PointerEvent&) {
  if (premuto) Lasciato();
}

void Bottone::onPointerExit(const PointerEvent&) {
  if (premuto) Cancellato();
}

void Bottone::Premuto() {
  premuto = true;
  canPress = false;
  CancellaAnimazioni();
  run(animate(spritePremuto, &isPressing));
  if (icona) toyTweens.scale(icona, kPressedIconScale, kIconSeconds);
  sound(suonoPremuto, randomPitchPremuto);
  MyGameManager::Vibrate(kPressVibrationMilliseconds);
}

void Bottone::Lasciato() {
  letGo(spriteRelease, &isReleasing);
  sound(suonoLasciato, randomPitchLasciato);
  // Fired last, when the button's own state is already that of a released one.
  evento();
}

void Bottone::Cancellato() { letGo(spriteCancel, &isCancelling); }

void Bottone::letGo(const std::vector<Asset<Sprite>>& frames, bool* running) {
  CancellaAnimazioni();
  premuto = false;
  canPress = true;
  run(animate(frames, running));
  if (icona) toyTweens.scale(icona, 1, kIconSeconds).ease(curvaIcona);
}

// A stopped animate() does not reach the line that clears its flag, so the flags are cleared here.
void Bottone::CancellaAnimazioni() {
  stopTasks();
  isPressing = isReleasing = isCancelling = false;
}

// Takes the frames by value, because the task goes on after its caller has returned. With no
// frames the picture stays as it is.
Task Bottone::animate(std::vector<Asset<Sprite>> frames, bool* running) {
  *running = true;
  for (const Asset<Sprite>& frame : frames) {
    sfondo->sprite = frame;
    co_await waitRealSeconds(velocitaAnimazione);
  }
  *running = false;
  canPress = true;
}

void Bottone::PrintaStatus() {
  const auto word = [](bool flag) { return flag ? "True" : "False"; };
  Log::info("canPress={}   premuto={}isReleasing{}", word(canPress), word(premuto), word(isReleasing));
}

}  // namespace calm
