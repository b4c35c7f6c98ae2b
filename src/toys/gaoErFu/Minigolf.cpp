/*
 * Turns one finger's press, pull and release into a putt. A press on the green puts the ball back
 * on the tee and raises isOnObject; while that flag is up, OnKeep turns the pull into
 * direzioneLancio and potenza, and Lancia makes the ball's velocity from the two and lowers the
 * flag. Buca scores, puts the ball back through ResetPalla and moves the hole on.
 */
#include "toys/gaoErFu/Minigolf.h"

#include "gameplay/toy/GestoreSuoni.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace {

constexpr float kRestArea = 40, kAimingArea = 80;
constexpr float kLeastStrength = 5, kMostStrength = 8, kLongestArrow = 7;
constexpr float kTopSpeed = 70, kHoleSpeed = 200;
constexpr std::int64_t kPuttMilliseconds = 10;

}  // namespace

CALM_COMPONENT(Minigolf) {
  FIELDS(pallina, spawer, sciaPallina, freccia, traiettoria, particelleVittoria, scrittaPunti, punti, direzioneLancio,
         potenza, applauso, colpo, buca, posizioniBuche, indiceBuca, isOnObject, trigger);
  HANDLERS(OnPress, OnKeep, Lancia, TriggerBuca, ResetPalla, Buca);
}

void Minigolf::OnPress(const Tocco& tocco) {
  if (!tocco.isOnObject) return;
  trigger->setLocalScale(Vec3(kAimingArea));
  isOnObject = true;
  ResetPalla();
}

void Minigolf::OnKeep(const Tocco& tocco) {
  if (!isOnObject) return;
  if (!traiettoria->activeSelf()) traiettoria->setActive(true);
  direzioneLancio = spawer->position() - tocco.posizioneWorld;
  // The strength is 0.6 times the pull plus 5, capped at 8 from a pull of 5 on. A pull of 2 gives
  // 6.2, and the band below becomes 1.2 / 3 * 6 + 1 = 3.4 long.
  potenza = std::min(kMostStrength, 2 * glm::length(direzioneLancio) / 10 * 3 + kLeastStrength);
  freccia->setLocalScale({1, 1, (potenza - kLeastStrength) / 3 * (kLongestArrow - 1) + 1});
  const float length = glm::length(direzioneLancio);
  if (length <= 0) return;
  const Vec3 n = direzioneLancio / length;
  if (Vec3 back{-n.x, 0, -n.z}; glm::length(back) > 0) freccia->setRotation(lookRotation(back));
  if (Vec3 ahead{n.x, 0, n.z}; glm::length(ahead) > 0) traiettoria->setRotation(lookRotation(ahead));
}

void Minigolf::Lancia(const Tocco& tocco) {
  if (!tocco.isOnObject || !isOnObject) return;
  trigger->setLocalScale(Vec3(kRestArea));
  isOnObject = false;
  freccia->setActive(false);
  traiettoria->setActive(false);
  // The direction is not normalized, so the pull counts twice: a pull of 2 gives a speed of 6.2 *
  // 2 = 12.4.
  pallina->setVelocity(potenza * direzioneLancio);
  GestoreSuoni::Instance()->Play(colpo,
                                 {.channel = SoundChannel::Stroke,
                                  .randomPitch = 0.08f,
                                  .volume = std::clamp(potenza * glm::length(direzioneLancio) / 30, 0.3f, 1.0f)});
  MyGameManager::Vibrate(kPuttMilliseconds);
}

void Minigolf::onPhysicsStep() {
  if (pallina && pallina->speed() > kTopSpeed) pallina->setVelocity(glm::normalize(pallina->velocity()) * kTopSpeed);
}

void Minigolf::TriggerBuca(const std::string&) {
  if (pallina->speed() < kHoleSpeed) Buca();
}

void Minigolf::Buca() {
  GestoreSuoni::Instance()->Play(applauso, {.channel = SoundChannel::Tap});
  // The burst stays where the ball dropped, though the hole moves on.
  particelleVittoria->object()->setPosition(buca->position());
  particelleVittoria->play();
  ResetPalla();
  scrittaPunti->text = std::to_string(++punti);
  // After the last place comes the first again; with no places the index stays 0 and the hole
  // stays put.
  if (++indiceBuca >= int(posizioniBuche.size())) indiceBuca = 0;
  if (!posizioniBuche.empty()) buca->setPosition(posizioniBuche.at(std::size_t(indiceBuca))->position());
}

void Minigolf::ResetPalla() {
  freccia->setActive(true);
  freccia->setLocalScale(Vec3(1));
  pallina->object()->setPosition(spawer->position());
  pallina->object()->setRotation(Quat());
  pallina->stop();
  run(ResetScia());
}

Task Minigolf::ResetScia() {
  // The ball has just jumped to the tee; the second clear, a frame later, drops what the trail
  // recorded in between.
  sciaPallina->clear();
  co_await nextFrame();
  sciaPallina->clear();
}

}  // namespace calm
