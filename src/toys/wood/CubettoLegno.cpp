/*
 * Gives a wooden piece its sounds, vibration and share of the progress bar. Physics callbacks
 * measure impacts and add up sliding time in slideTime; the frame update turns enough of that time
 * into a rustle and keeps the companion object in place. Knock and rustle work together through
 * rustling_, which lets an impact cut short a rustle still sounding. Which sounds count as
 * progress depends on the game that is running.
 */
#include "toys/wood/CubettoLegno.h"

#include "gameplay/MiniGame.h"
#include "gameplay/SpeedSound.h"
#include "gameplay/toy/GestoreSuoni.h"
#include "shell/MyGameManager.h"
#include "shell/newUI_mainUI.h"
#include "toys/muKuai/enterGame_muKuai.h"

namespace calm {

CALM_COMPONENT(CubettoLegno) {
  FIELDS(circleCollider2d, rigid, parent, trans, noVibrazione, distanza, suonoCubetto, suonoSlide, slideTime,
         sogliaSlide, sogliaRumore, liesOnTable, enterGame_MuKuai_1);
}

namespace {

constexpr const char *kSlidingTiles = "enterGame_shuZi", *kBlocks = "enterGame_muKuai", *kTangram = "enterGame_qiQiao",
                     *kFuzzBalls = "enterGame_maoQiu";
constexpr ProgressStep kSoundProgress{.step = 0.5f};
constexpr float kKnockPitchSpread = 0.28f, kLoudestKnockSpeed = 5;
constexpr float kRustlePitchSpread = 0.2f;
/// A piece that barely slides whispers; one pushed along briskly rustles a little louder and higher.
constexpr SpeedCurve kRustle{
    .quiet = 0, .loud = 8, .leastVolume = 0.25f, .mostVolume = 0.4f, .lowPitch = 0.95f, .highPitch = 1.1f};
constexpr int kKnockMilliseconds = 10;
constexpr float kLeastSlidingSpeed = 1, kMostSlidingDegreesPerSecond = 1;
constexpr float kCompanionDepth = 0.2f;

}  // namespace

// Sliding time has two sources, and liesOnTable picks one: the physics step here, or a lasting
// contact in onContactStay. A piece with the flag set therefore rubs without touching a collider.
void CubettoLegno::onPhysicsStep() {
  if (liesOnTable) rub();
}

void CubettoLegno::onUpdate() {
  // Runs down even while progress is interrupted, and may go below zero; knock asks just whether
  // it is above.
  rustling_ -= Time::delta();
  if (Progress::interrupted()) return;
  // Follows while the body is awake, and leaves a resting piece's companion where it is.
  if (trans && !rigid->isSleeping()) trans->setPosition(parent->position() + Vec3(0, distanza, kCompanionDepth));
  if (slideTime > sogliaSlide) rustle();
}

void CubettoLegno::onContactBegin(const Contact2D& contact) {
  const float speed = glm::length(contact.relativeVelocity);
  if (speed > sogliaRumore) knock(speed);
  // Even a contact too soft to knock starts the sliding time afresh.
  slideTime = 0;
}

void CubettoLegno::onContactStay(const Contact2D&) {
  if (!liesOnTable) rub();
}

// Turning or slowing down pauses the count without clearing it. A contact that begins or ends
// clears it, as does a rustle.
void CubettoLegno::rub() {
  const bool turning = std::abs(rigid->angularVelocity()) >= kMostSlidingDegreesPerSecond;
  if (!turning && rigid->speed() > kLeastSlidingSpeed) slideTime += Time::kPhysicsStep;
}

void CubettoLegno::knock(float speed) {
  GestoreSuoni& sounds = *GestoreSuoni::Instance();
  if (sounds.canali.empty()) {
    Log::error("音频丢失");
  } else {
    // It has run into something, so its rustle ends here rather than trailing after it.
    if (std::exchange(rustling_, 0.f) > 0 && sounds.channel(SoundChannel::Stroke).clip == suonoSlide) {
      sounds.channel(SoundChannel::Stroke).stop();
    }
    // A hit at speed 1.5 plays at 0.3, one at 4 at 0.8.
    sounds.Play(suonoCubetto, {.randomPitch = kKnockPitchSpread, .volume = speed / kLoudestKnockSpeed});
  }
  if (!noVibrazione) MyGameManager::Vibrate(kKnockMilliseconds);
  if (knocksCount()) Progress::report(kSoundProgress);
}

// Clearing slideTime makes the next rustle wait for a full sogliaSlide of sliding again. Without a
// clip, rustling_ is 0 and a later knock has nothing to stop.
void CubettoLegno::rustle() {
  slideTime = 0;
  rustling_ = suonoSlide ? suonoSlide->length() : 0;
  GestoreSuoni::Instance()->Play(suonoSlide, {.channel = SoundChannel::Stroke,
                                              .pitch = kRustle.pitchAt(rigid->speed()),
                                              .randomPitch = kRustlePitchSpread,
                                              .volume = kRustle.volumeAt(rigid->speed())});
  if (newUI_mainUI::runs(kFuzzBalls)) Progress::report(kSoundProgress);
}

// In the box of blocks the game's own flag decides, so enterGame_MuKuai_1 must be set there. It is
// not touched in other games, where it may stay empty.
bool CubettoLegno::knocksCount() const {
  if (newUI_mainUI::runs(kBlocks)) return enterGame_MuKuai_1->canCheckAddJieYaZhi;
  return newUI_mainUI::runs(kSlidingTiles) || newUI_mainUI::runs(kTangram) || newUI_mainUI::runs(kFuzzBalls);
}

}  // namespace calm
