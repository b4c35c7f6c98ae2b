/*
 * Keeps fish swimming between two walls and lets a finger either knock on the glass or pour food.
 * A fish is known by its index, which is the same in the lists of objects, walks, darts, movements
 * and flags. Its walk is a task that starts its own successor; a knock replaces it with a dart,
 * which hands over to a walk again. Pouring pauses the movement of the fish near the finger but
 * leaves their tasks running. The touch is read once a frame, and press, feed and the release work
 * from that reading.
 */
#include "toys/shuiZu/Acquario.h"

#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics3d/Physics.h"
#include "engine/scene/Time.h"
#include "gameplay/toy/GestoreSuoni.h"
#include "gameplay/toy/OneTouch.h"
#include "shell/MyGameManager.h"

namespace calm {

namespace aquarium {

// The time falls as the distance grows, so it is longest close to a wall, where a full crossing is
// the limit.
float dartSeconds(float distance, float crossing) {
  // Right at a wall the quotient has no end, and close to one it would keep the fish darting for minutes.
  if (distance <= 0) return crossing;
  return std::min(kDartSpan / distance, crossing);
}

}  // namespace aquarium

namespace {

constexpr std::int64_t kKnockMilliseconds = 7;
constexpr float kKnockPitchJitter = 0.15f, kPourPitchJitter = 0.1f;

/// A ripple weight from 0 to 100.
float wave(double radians) { return float((std::sin(radians) + 1) * 50); }

}  // namespace

void Acquario::onStart() {
  teleCamera = Camera::main();
  ciboParticle = ciboTrans->get<Particles>();
  const std::size_t count = pesci.size();
  // The lists must have their full size before the loop below, as Cammina looks up its entry by
  // index.
  camminate.assign(count, {});
  fughe.assign(count, {});
  movimenti.assign(count, {});
  isFleeing.assign(count, false);
  for (int n = 0; n < int(count); ++n) {
    if (rng().value() > 0.5f) {
      Cammina(n, -1);
    } else {
      // Cammina does not turn the fish, so one that sets off to the right has to be mirrored
      // first.
      CambiaScala(n, -1);
      Cammina(n, 1);
    }
    if (!materiali.empty()) pesciSkin.at(std::size_t(n))->material = rng().pick(materiali);
  }
}

void Acquario::CambiaScala(int n, int d) {
  const Ref<Object> fish = pesci.at(std::size_t(n));
  Vec3 scale = fish->localScale();
  // Taking the size without its sign makes repeated calls harmless: 0.8 and -0.8 both become -0.8
  // for a d of -1.
  scale.x = std::abs(scale.x) * (d < 0 ? -1.f : 1.f);
  fish->setLocalScale(scale);
}

void Acquario::Cammina(int n, int d) {
  RunningTask& walk = camminate.at(std::size_t(n));
  // Stopping the old walk first keeps a fish from having two, which would send it both ways at
  // once.
  walk.stop();
  walk = run(Camminata(n, d));
}

Task Acquario::Camminata(int n, int d) {
  const Ref<Object> fish = pesci.at(std::size_t(n));
  const float seconds = crossing(n);
  movimenti.at(std::size_t(n)) = toyTweens.move(fish, Axis::X, float(d) * wallX(), seconds);
  // Waits for the time, not for the movement to arrive. A fish that Mangia has paused therefore
  // still turns and sets off the other way once these seconds are over.
  co_await waitSeconds(seconds);
  CambiaScala(n, d);
  // This stops the very task that is running and starts the next, so it comes last.
  Cammina(n, -d);
}

void Acquario::Scappa(int n, float x0) {
  RunningTask& dart = fughe.at(std::size_t(n));
  dart.stop();
  dart = run(Fuga(n, x0));
}

Task Acquario::Fuga(int n, float x0) {
  const Ref<Object> fish = pesci.at(std::size_t(n));
  isFleeing.at(std::size_t(n)) = true;
  // Both have to end before the dart: the walk would wake up midway and turn the fish round, and
  // the old tween would pull on the same axis.
  camminate.at(std::size_t(n)).stop();
  toyTweens.cancel(fish);
  const float x = fish->position().x, right = limiteDx->position().x, left = limiteSx->position().x;
  const float distance = std::min(std::abs(right - x), std::abs(left - x));
  // The fish flees from the knock, and one exactly level with it goes right.
  const int side = x >= x0 ? 1 : -1;
  // Heading right the fish is drawn mirrored: CambiaScala(n, -1) gives it a scale of -1.
  CambiaScala(n, -side);
  const float seconds = aquarium::dartSeconds(distance, crossing(n));
  movimenti.at(std::size_t(n)) = toyTweens.move(fish, Axis::X, side > 0 ? right : left, seconds);
  co_await waitSeconds(seconds);
  Cammina(n, side);
  // Until this point press passes the fish over, so further knocks do not restart its dart.
  isFleeing.at(std::size_t(n)) = false;
}

void Acquario::Mangia(int n, float x) {
  const Ref<Object> fish = pesci.at(std::size_t(n));
  // Turns the fish towards the food: with the food to its left the scale is positive, which is how
  // a fish heading left is drawn.
  CambiaScala(n, fish->position().x >= x ? 1 : -1);
  movimenti.at(std::size_t(n)).pause();
}

void Acquario::onUpdate() {
  readOneTouch(inputGiu, inputOn, inputSu, inputPosition);
  const Vec3 world = teleCamera->screenToWorld(inputPosition);
  // Comes before feed, so that the frame in which the food is touched already pours.
  if (inputGiu) press(world);
  if (inputOn && isFeeding) feed(world);
  // A release after a knock on the glass finds isFeeding false and leaves the particles alone.
  if (inputSu && isFeeding) {
    isFeeding = false;
    ciboParticle->stop();
  }
  ripple();
}

void Acquario::press(Vec3 world) {
  const Ray ray = teleCamera->screenRay(Vec2(inputPosition));
  // The glass is tried first, so where both layers lie under the finger the press counts as a
  // knock.
  if (Physics::raycast(ray, aquarium::kRayLength, layerMaskVetro)) {
    MyGameManager::Vibrate(kKnockMilliseconds);
    GestoreSuoni::Instance()->Play(suonoTap, {.channel = SoundChannel::Tap, .randomPitch = kKnockPitchJitter});
    for (int n = 0; n < int(pesci.size()); ++n) {
      const Vec3 at = pesci.at(std::size_t(n))->position();
      // The knock is given the fish's own depth, so distance is measured in x and y alone.
      if (isFleeing.at(std::size_t(n)) || glm::distance(at, Vec3(world.x, world.y, at.z)) >= aquarium::kStartleReach)
        continue;
      Scappa(n, world.x);
    }
  } else if (Physics::raycast(ray, aquarium::kRayLength, layerMaskCibo)) {
    isFeeding = true;
    ciboParticle->play();
  }
}

void Acquario::feed(Vec3 world) {
  Vec3 stream = ciboTrans->position();
  // Goes half of what is left in each frame: towards a finger at 4 the stream moves from 0 to 2, 3
  // and 3.5.
  stream.x += (world.x - stream.x) / 2;
  ciboTrans->setPosition(stream);
  GestoreSuoni::Instance()->Play(
      suonoCibo, {.channel = SoundChannel::Stroke, .randomPitch = kPourPitchJitter, .waitForComplete = true});
  const Vec3 box = ciboScatola->localPosition();
  // The height is worked out afresh from the clock and swings by kShake about kBoxHeight, so the
  // shaking can't add up and carry the box away.
  ciboScatola->setLocalPosition(
      {box.x, aquarium::kBoxHeight + aquarium::kShake * std::sin(aquarium::kShakeRate * float(Time::now())),
       ciboScatola->position().z});
  for (int n = 0; n < int(pesci.size()); ++n) {
    // Only the sideways distance counts, so fish at any height come under the stream.
    if (std::abs(pesci.at(std::size_t(n))->position().x - world.x) <= aquarium::kFeedingReach) Mangia(n, world.x);
  }
}

void Acquario::ripple() {
  // Kept as a double, since a float would lose the fine steps of the sine once the clock has run
  // for long.
  const double t = Time::now();
  acquarioOndoso->setBlendWeight(0, wave(t * velocitaOnde));
  for (std::size_t i = 0; i < pesciSkin.size(); ++i) {
    pesciSkin[i]->setBlendWeight(0, wave(t * velocitaPesci.at(i) * 0.7));
  }
}

CALM_COMPONENT(Acquario) {
  FIELDS(pesci, pesciSkin, velocitaPesci, materiali, limiteDx, limiteSx, acquarioOndoso, velocitaOnde, ciboTrans,
         ciboScatola, ciboParticle, isFeeding, suonoTap, suonoCibo, isFleeing, inputGiu, inputSu, inputOn,
         inputPosition, layerMaskVetro, layerMaskCibo);
}

}  // namespace calm
