/*
 * Animates sprites: ghosts that trail a moving sprite, picture sequences, pooled ripples and a
 * repeated slide. MotionBlurSprite compares its pose with the one remembered from the last frame
 * and spreads its ghosts between the two. CreatoreOnde adds up the distance travelled and switches
 * on a hidden ripple from its pool, which becomes free again when the ripple hides itself.
 */
#include "gameplay/effects/SpriteEffects.h"

#include "engine/math/Random.h"
#include "engine/tween/Tween.h"
#include "gameplay/toy/GestoreSuoni.h"

namespace calm {

CALM_COMPONENT(MotionBlurSprite) { FIELDS(tempoScia, samples); }
CALM_COMPONENT(Onda) { FIELDS(velocita, loop, sprites); }
CALM_COMPONENT(SpriteSheet) { FIELDS(sprites, index, velocita); }
CALM_COMPONENT(CreatoreOnde) {
  FIELDS(distanzaOnde, numeroPool, onda, parent, suoniAcqua);
  HANDLERS(AttivaOnda);
}
CALM_COMPONENT(RiflessoAcqua) { FIELDS(posFinale, velocita); }

void MotionBlurSprite::onStart() {
  spriteRenderer = get<SpriteRenderer>();
  // A sibling, not a child: ghosts under the sprite's own object would move along with it.
  // onDestroy therefore has to remove it.
  spriteContainer = Object::create(object()->name + " ghosts", object()->parent());
  rememberPose();
  for (int i = 0; i < samples; ++i) {
    const Ref<Object> ghost = Object::create(format("Ghost{}", i), spriteContainer);
    ghost->layer = object()->layer;
    ghost->setActive(false);
    samplesSprite.push_back(ghost->add<SpriteRenderer>([&](SpriteRenderer& copy) {
      copy.sprite = spriteRenderer->sprite;
      copy.pixelsPerUnit = spriteRenderer->pixelsPerUnit;
      copy.size = spriteRenderer->size;
      copy.sortingLayer = spriteRenderer->sortingLayer;
      copy.sortingOrder = spriteRenderer->sortingOrder - 1 - i;
    }));
  }
  isFading.resize(samplesSprite.size());
}

void MotionBlurSprite::rememberPose() {
  posizioneVecchia = object()->position();
  scalaVecchia = object()->localScale();
  rotazioneVecchia = object()->rotation();
}

void MotionBlurSprite::onUpdate() {
  const bool moved = object()->position() != posizioneVecchia || object()->localScale() != scalaVecchia ||
                     object()->rotation() != rotazioneVecchia;
  if (moved) {
    // Stops running Disattiva tasks first, or one of them could later hide a ghost that is shown
    // again here. showGhost then cancels the fades they left behind.
    stopTasks();
    for (int i = 0; i < int(samplesSprite.size()); ++i) showGhost(i);
  } else {
    hideGhosts();
  }
  // Last, because both the comparison and the ghosts need the pose of the frame before.
  rememberPose();
}

void MotionBlurSprite::showGhost(int i) {
  // Serves as both place and opacity: five ghosts get 0.01, 0.21, 0.41, 0.61 and 0.81, from the
  // old pose towards the new one. The 0.01 keeps the first from being wholly transparent.
  const float share = float(i) / float(samplesSprite.size()) + 0.01f;
  const Ref<Object> ghost = samplesSprite[i]->object();
  if (isFading[i]) toyTweens.cancel(ghost);
  isFading[i] = false;
  ghost->setPosition(lerp(posizioneVecchia, object()->position(), share));
  ghost->setLocalScale(lerp(scalaVecchia, object()->localScale(), share));
  ghost->setRotation(lerp(rotazioneVecchia, object()->rotation(), share));
  samplesSprite[i]->color = spriteRenderer->color.withAlpha(share);
  ghost->setActive(true);
}

void MotionBlurSprite::hideGhosts() {
  for (std::size_t i = 0; i < samplesSprite.size(); ++i) {
    // A fading ghost is left to Disattiva, which hides it when its fade ends.
    if (samplesSprite[i] && !isFading[i]) samplesSprite[i]->object()->setActive(false);
  }
}

Task MotionBlurSprite::Disattiva(int i) {
  isFading.at(i) = true;
  co_await toyTweens.fade(samplesSprite[i], 0, tempoScia);
  samplesSprite[i]->object()->setActive(false);
  isFading[i] = false;
}

void MotionBlurSprite::onDestroy() {
  if (spriteContainer) spriteContainer->destroy();
}

void Onda::onEnable() {
  // Being shown again restarts the sequence from its first picture, with no older run beside it.
  stopTasks();
  run(Animazione());
}

Task Onda::Animazione() {
  do {
    for (std::size_t i = 0; i < sprites.size(); ++i) {
      get<SpriteRenderer>()->sprite = sprites[i];
      co_await waitSeconds(velocita);
    }
  } while (loop && !sprites.empty());
  object()->setActive(false);
}

Task SpriteSheet::flip() {
  while (!sprites.empty()) {
    co_await waitSeconds(velocita);
    index = index + 1 < int(sprites.size()) ? index + 1 : 0;
    get<SpriteRenderer>()->sprite = sprites.at(index);
  }
}

void CreatoreOnde::onWake() {
  CreaPool();
  // Otherwise the first update would count the way from the origin to here as travelled.
  oldPos = object()->position();
}

void CreatoreOnde::CreaPool() {
  for (int i = 0; i < numeroPool; ++i) {
    poolOnde.push_back(instantiate(onda, {parent, object()->position(), fromEuler({})}));
    poolOnde.back()->setActive(false);
  }
}

void CreatoreOnde::onUpdate() {
  const Vec3 position = object()->position();
  // Sums the path, not the straight distance, so moving to and fro also makes ripples. The surplus
  // is dropped: with distanzaOnde 1, a leap of 2.5 in one frame makes one ripple and starts again
  // from 0.
  distanza += glm::distance(position, std::exchange(oldPos, position));
  if (distanza <= distanzaOnde) return;
  distanza = 0;
  AttivaOnda();
}

void CreatoreOnde::AttivaOnda() {
  const auto ripple = std::ranges::find_if(poolOnde, [](Ref<Object> each) { return each && !each->activeSelf(); });
  if (ripple == poolOnde.end()) return;
  (*ripple)->setPosition(object()->position());
  (*ripple)->setActive(true);
  if (!suoniAcqua.empty())
    GestoreSuoni::Instance()->Play(rng().pick(suoniAcqua), {.randomPitch = 0.1f, .waitForComplete = true});
}

void CreatoreOnde::onDestroy() {
  // The copies hang under parent, not under this object, and so would outlive it.
  for (const Ref<Object>& ripple : poolOnde) {
    if (ripple) ripple->destroy();
  }
}

void RiflessoAcqua::onStart() {
  posIniziale = object()->position();
  Anima();
}

void RiflessoAcqua::Anima() {
  object()->setPosition(posIniziale);
  // Completion calls Anima again, which jumps back to the start before the next slide.
  toyTweens.move(object(), posFinale, velocita).ownedBy(this).onComplete([this] { Anima(); });
}

}  // namespace calm
