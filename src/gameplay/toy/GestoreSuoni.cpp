#include "gameplay/toy/GestoreSuoni.h"

#include "engine/math/Random.h"
#include "shell/MyGameManager.h"

namespace calm {

CALM_COMPONENT(GestoreSuoni) { FIELDS(canali); }

void GestoreSuoni::Play(const Asset<Clip>& clip, float pitch, float randomPitch, float volume, int channel,
                        bool waitForComplete) {
  AudioPlayer& player = *canali.at(channel);
  if (waitForComplete && player.isPlaying()) return;
  player.pitch = pitch + rng().range(-randomPitch, randomPitch);
  player.volume = volume;
  player.clip = clip;
  if (MyGameManager::IsOpenSound()) player.play();
}

void GestoreSuoni::stopAll() {
  for (const Ref<AudioPlayer>& player : canali) {
    if (player) player->stop();
  }
}

}  // namespace calm
