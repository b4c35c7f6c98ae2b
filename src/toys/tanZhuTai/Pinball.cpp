/*
 * Runs a pinball table: touches raise the flippers, bumpers and the goal add points, and a ball
 * below the death line costs points and is launched again. Each frame `onUpdate` turns touches
 * into two flags, the flags into motor speeds, and then looks for a lost ball. Score changes go
 * through `AddPunti` and `TogliPunti`, which rewrite the text and make it pulse. The small
 * components at the end swell the bumpers and drive two lights from the bumper's scale and the
 * ball's movement.
 */
#include "toys/tanZhuTai/Pinball.h"

#include "engine/host/Options.h"
#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace {

constexpr int kDrainPoints = 10, kGoalPoints = 10;
constexpr float kLeastLaunch = 25, kMostLaunch = 30;
constexpr std::int64_t kFlipperBuzzMilliseconds = 10;
constexpr float kPulseScale = 1.5f, kPulseSeconds = 0.1f;
constexpr float kBrightestFlash = 0.85f;
/// How near the launch point a ball that has just been put there lies, and how far it was a frame before.
constexpr float kLaunchReach = 0.7f, kLaunchJump = 1.5f;

// The toy speaks on the second and third of the scene's channels: the table's own clacks and scores on one, the
// ball's fate on the other.
constexpr SoundChannel kTableChannel = SoundChannel::Stroke, kBallChannel = SoundChannel::Finger;

}  // namespace

void Pinball::onStart() {
  // The resting place that every shake is measured from and returns to, so it has to be stored
  // before the first `Tilt`.
  if (telecamera) posTelecameraIniziale = telecamera->position();
  SpawnaPallina();
  SpawnaObiettivo();
}

void Pinball::onUpdate() {
  const std::span<const Touch> touches = Input::touches();
  if (touches.empty()) {
    // With no finger on the screen both flippers drop, even if a lift was never reported.
    toccoSx = toccoDx = false;
  } else {
    for (const Touch& touch : touches) {
      // The exact middle counts as left: on a screen 1080 wide, 540 raises the left flipper and
      // 541 the right.
      const Braccio side = touch.position.x / float(Screen::width()) > 0.5f ? Braccio::Dx : Braccio::Sx;
      if (touch.phase == TouchPhase::Began) Premi(side, true);
      // A finger that is taken away from the screen lifts as one that leaves it.
      if (touch.lifted()) Premi(side, false);
    }
  }

  if (braccioSx) braccioSx->motorSpeed = toccoSx ? potenzaAlzata : potenzaRitorno;
  // The right flipper mirrors the left, so the same two strengths serve both with the sign turned.
  if (braccioDx) braccioDx->motorSpeed = -(toccoDx ? potenzaAlzata : potenzaRitorno);

  // The launch point has to lie above the line. `Perdi` puts the ball back there, which keeps one
  // fall from being charged again on the next frame.
  if (pallina && lineaMorte && pallina->position().y < lineaMorte->position().y) Perdi();
}

void Pinball::Premi(Braccio braccio, bool alzato) {
  (braccio == Braccio::Sx ? toccoSx : toccoDx) = alzato;
  // Sounds and buzzes on the lift as well as on the press, since both come through here.
  GestoreSuoni::Instance()->Play(suonoBraccio, {.channel = kTableChannel, .randomPitch = 0.1f, .volume = 0.4f});
  MyGameManager::Vibrate(kFlipperBuzzMilliseconds);
}

void Pinball::SpawnaPallina() {
  GestoreSuoni::Instance()->Play(suonoLancio, {.channel = kTableChannel});
  if (!pallina || !pallinaRigid || !spawner) {
    Log::error("the pinball table has no ball or no launch point");
    return;
  }
  pallina->setPosition(spawner->position());
  pallinaRigid->setVelocity({0, 0});
  // The ball leans left or right with equal chance, always at sideways speed 1, while its upward
  // speed varies from 25 to 30.
  const float side = rng().below(2) == 0 ? -1.f : 1.f;
  pallinaRigid->setVelocity({side, rng().range(kLeastLaunch, kMostLaunch)});
  // Cleared after the move, so that no streak is drawn from where the ball was lost to the launch
  // point.
  if (const Ref<Trail> trail = pallina->get<Trail>()) trail->clear();
}

void Pinball::SpawnaObiettivo() {
  // With a single place the loop below could draw the current index for ever, so fewer than two
  // are refused.
  if (!obiettivo || posizioniObiettivo.size() < 2) {
    Log::error("the pinball table's goal needs at least two places");
    return;
  }
  // Starts equal to the current index so that the loop draws at least once. If the goal is at 2, a
  // draw of 2 is thrown away and any other is taken, so the goal changes place each time.
  int indice = indiceObiettivo;
  while (indice == indiceObiettivo) indice = rng().below(int(posizioniObiettivo.size()));
  indiceObiettivo = indice;
  if (const Ref<Object> posto = posizioniObiettivo.at(std::size_t(indice))) obiettivo->setPosition(posto->position());
}

void Pinball::Perdi() {
  GestoreSuoni::Instance()->Play(suonoMorte, {.channel = kBallChannel, .volume = 0.8f});
  TogliPunti(kDrainPoints);
  SpawnaPallina();
}

void Pinball::AddPunti(int punti) {
  GestoreSuoni::Instance()->Play(suonoBumper, {.channel = kTableChannel, .randomPitch = 0.07f});
  punteggio += punti;
  if (scrittaPunti) scrittaPunti->text = std::to_string(punteggio);
  AnimazioneScritta();
}

void Pinball::TogliPunti(int punti) {
  // The score stops at zero: losing 10 from 4 leaves 0, not -6.
  punteggio = std::max(punteggio - punti, 0);
  if (scrittaPunti) scrittaPunti->text = std::to_string(punteggio);
  AnimazioneScritta();
}

void Pinball::AnimazioneScritta() {
  if (!scrittaPunti) return;
  const Ref<Object> scritta = scrittaPunti->object();
  // Scores can come faster than the 0.2 s pulse lasts. Cancelling the old one keeps two from
  // pulling at the same scale, and the new one still ends at 1.
  toyTweens.cancel(scritta);
  toyTweens.scale(scritta, Axis::Y, kPulseScale, kPulseSeconds)
      .append(toyTweens.scale(scritta, Axis::Y, 1, kPulseSeconds));
}

void Pinball::PrendiObiettivo() {
  GestoreSuoni::Instance()->Play(suonoObiettivo, {.channel = kBallChannel, .volume = 0.4f});
  // Plays the bumper's sound too, on the table's channel, while the goal's own sound has the
  // ball's channel.
  AddPunti(kGoalPoints);
  if (particelle) particelle->play();
  SpawnaObiettivo();
}

void Pinball::Tilt() {
  GestoreSuoni::Instance()->Play(suonoShake, {.channel = kTableChannel, .randomPitch = 0.07f});
  run(Scuoti());
}

Task Pinball::Scuoti() {
  for (int frame = 0; frame < frameShake; ++frame) {
    const Vec3 scossa{rng().range(-potenzaShake, potenzaShake), rng().range(-potenzaShake, potenzaShake), 0};
    // Each offset is added to the stored resting place, not to the last position, so the shakes do
    // not pile up and carry the camera away.
    if (telecamera) telecamera->setPosition(posTelecameraIniziale + scossa);
    co_await nextFrame();
  }
  if (telecamera) telecamera->setPosition(posTelecameraIniziale);
}

void Pinball_Bumper::onTriggerEnter(Ref<Collider2D> /*other*/) {
  // Jumps to full size at once, and `onUpdate` then eases it back. A second hit during the return
  // starts again from full size.
  scala = scalaGigante;
  applyScale();
  if (pinballScript) pinballScript->AddPunti(punteggio);
}

void Pinball_Bumper::onUpdate() {
  // Covers a share of what is left each frame: a share of 0.1 takes 1.5 to 1.45. The clamp makes a
  // very long frame land on 1 instead of passing it.
  scala = std::lerp(scala, 1.f, std::clamp(Time::delta() * velocitaRitorno, 0.f, 1.f));
  applyScale();
}

void Pinball_Bumper::applyScale() {
  // Only x is negated, which mirrors a flipped bumper while it swells like the others.
  if (trans) trans->setLocalScale(Vec3(flipped ? -scala : scala, scala, scala));
}

void LuceBumper::onUpdate() {
  if (!bumper || !luce) return;
  // Measures how far the bumper is between rest and full size: at 1.25 of 1.5 the swell is 0.5 and
  // the light's alpha 0.425. A full size of 1 or less gives no swell, which also avoids dividing
  // by zero.
  const float swell = bumper->scalaGigante > 1 ? (bumper->scala - 1) / (bumper->scalaGigante - 1) : 0;
  luce->color.a = kBrightestFlash * std::clamp(swell, 0.f, 1.f);
}

void LuceLancio::onUpdate() {
  if (!pallina || !luce) return;
  const float distanza = glm::distance(Vec2(pallina->position()), Vec2(object()->position()));
  // The ball does not roll here from afar within one frame: it was put here.
  if (distanza < kLaunchReach && lontano_ > kLaunchJump) accesa_ = 1;
  // Stored after the test above, which needs the distance from the frame before.
  lontano_ = distanza;
  // Fades from 1 to 0 in `durata` seconds; the floor of 0.01 keeps a zero duration from dividing
  // by zero.
  accesa_ = std::max(0.f, accesa_ - Time::delta() / std::max(durata, 0.01f));
  luce->color.a = accesa_;
}

CALM_COMPONENT(Pinball) {
  FIELDS(punteggio, scrittaPunti, braccioSx, braccioDx, potenzaAlzata, potenzaRitorno, pallina, pallinaRigid, spawner,
         lineaMorte, telecamera, potenzaShake, frameShake, obiettivo, posizioniObiettivo, indiceObiettivo, particelle,
         posTelecameraIniziale, suonoBumper, suonoMorte, suonoLancio, suonoShake, suonoObiettivo, suonoBraccio, toccoSx,
         toccoDx);
  HANDLERS(AddPunti, PrendiObiettivo, Tilt, SpawnaPallina, SpawnaObiettivo, Perdi);
}
CALM_COMPONENT(Pinball_Obiettivo) { FIELDS(scriptPinball); }
CALM_COMPONENT(Pinball_Bumper) {
  FIELDS(pinballScript, punteggio, velocitaRitorno, scalaGigante, flipped, trans, scala);
}
CALM_COMPONENT(LuceBumper) { FIELDS(bumper, luce); }
CALM_COMPONENT(LuceLancio) { FIELDS(pallina, luce, durata); }

}  // namespace calm
