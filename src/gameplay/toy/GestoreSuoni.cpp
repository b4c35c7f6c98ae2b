/*
 * Plays toy sounds on the scene's channels, where a new clip takes over its channel's player.
 */
#include "gameplay/toy/GestoreSuoni.h"

#include "engine/math/Random.h"
#include "shell/MyGameManager.h"

namespace calm {

CALM_COMPONENT(GestoreSuoni) { FIELDS(canali); }

void GestoreSuoni::Play(const Asset<Clip>& clip, const PlayOptions& options) {
  AudioPlayer& player = channel(options.channel);
  if (options.waitForComplete && player.isPlaying()) return;
  player.pitch = options.pitch + rng().range(-options.randomPitch, options.randomPitch);
  player.volume = options.volume;
  player.clip = clip;
  // With sound off the player still takes the new settings and clip, but is not started.
  if (MyGameManager::IsOpenSound()) player.play();
}

AudioPlayer& GestoreSuoni::channel(SoundChannel which) const { return *canali.at(std::size_t(which)); }

void GestoreSuoni::stopAll() {
  for (const Ref<AudioPlayer>& player : canali) {
    // An empty slot is skipped here, whereas channel dereferences its slot.
    if (player) player->stop();
  }
}

}  // namespace calm
