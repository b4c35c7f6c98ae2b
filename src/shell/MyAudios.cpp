/*
 * Plays sound effects through a fixed pool in which a player's clip marks it as taken. PlaySound
 * claims a player, and a timer or Reset frees it by clearing the clip. The button sound has a
 * player of its own, so it needs no free place in the pool.
 */
#include "shell/MyAudios.h"

#include "shell/MyGameManager.h"
#include "shell/ProjectStart.h"

namespace calm {

CALM_COMPONENT(MyAudios) {
  FIELDS(audioSources, btnAudioSource, paiShouSussClip, paiShouSussClipShort, hoNoFailClip, GameBtnCommonSoundClip_1,
         daoJiShiClip, bodyBreak);
  HANDLERS(PlayBtnSound, PlayGameBtnCommonSound_1);
}

Ref<MyAudios> MyAudios::Instance() {
  // Looked up on first use, and tried again at the next call while the scene root is missing.
  if (!instance && ProjectStart::Instance && ProjectStart::Instance->game_scene_root) {
    instance = ProjectStart::Instance->game_scene_root->find("myAudios")->get<MyAudios>();
  }
  return instance;
}

void MyAudios::PlaySound(const Asset<Clip>& clip, bool loop, float volume, float pitch) {
  if (!MyGameManager::IsOpenSound()) return;
  if (!clip) return Log::error("音频文件为空");
  const auto idle = std::ranges::find_if(audioSources, [](Ref<AudioPlayer> player) { return !player->clip; });
  if (idle == audioSources.end()) return;

  const Ref<AudioPlayer> player = *idle;
  player->clip = clip;
  player->loop = loop;
  player->volume = volume;
  player->pitch = pitch;
  player->play();
  if (!loop) tweens.after(player, clip->length(), [player] { player->clip = {}; }).in(allTweens);
}

void MyAudios::PlayBtnSound() {
  // Stopping first makes a quick second press start the sound from its beginning.
  btnAudioSource->stop();
  if (MyGameManager::IsOpenSound()) btnAudioSource->play();
}

void MyAudios::AudioSouecePlay(Ref<AudioPlayer> player, std::vector<Ref<AudioPlayer>>& started) {
  if (!MyGameManager::IsOpenSound()) return;
  if (!player->isPlaying()) player->play();
  // A player that was already playing is noted too, but only once.
  if (!std::ranges::count(started, player)) started.push_back(player);
}

void MyAudios::Reset() {
  for (const Ref<AudioPlayer>& player : audioSources) {
    player->stop();
    player->clip = {};
    player->loop = false;
    player->volume = 1;
  }
  // A timer left running would clear the clip of a player that has been claimed again since.
  allTweens.killAll();
}

void MyAudios::CloseSound_For_Oppo() {
  for (const Ref<Object>& group : {object(), object()->find("../OriginAudios")}) {
    for (const Ref<Object>& child : group->children()) {
      for (const Ref<AudioPlayer>& player : child->getAll<AudioPlayer>()) player->stop();
    }
  }
}

}  // namespace calm
