#pragma once

#include "engine/audio/Audio.h"
#include "engine/tween/Tween.h"

namespace calm {

/// The pool of sound-effect players, silent while sound is off and reset when a game closes.
class MyAudios : public Component {
 public:
  static Ref<MyAudios> Instance();

  /// A player is idle while it has no clip.
  std::vector<Ref<AudioPlayer>> audioSources;
  Ref<AudioPlayer> btnAudioSource;
  Asset<Clip> paiShouSussClip, paiShouSussClipShort, hoNoFailClip, GameBtnCommonSoundClip_1, daoJiShiClip, bodyBreak;
  TweenList allTweens{this};

  /// Plays on the first idle player, or not at all when every one is busy. A loop lasts until Reset.
  void PlaySound(const Asset<Clip>& clip, bool loop = false, float volume = 1, float pitch = 1);
  void PlayPaiShouSussSound() { PlaySound(paiShouSussClip); }
  void PlayPaiShouSussSoundShort() { PlaySound(paiShouSussClipShort); }
  void PlayOhNoFail() { PlaySound(hoNoFailClip); }
  void PlayGameBtnCommonSound_1() { PlaySound(GameBtnCommonSoundClip_1); }
  void PlayMuOuBdoyBreak(float volume) { PlaySound(bodyBreak, false, volume); }
  void PlayCommonDaoJiShi(float volume) { PlaySound(daoJiShiClip, false, volume); }
  void PlayBtnSound();
  void PlayGameBtnCommonSound_SquicGame() { PlayBtnSound(); }
  /// Starts a player of the caller's own unless it is playing, and notes it in the caller's list.
  void AudioSouecePlay(Ref<AudioPlayer> player, std::vector<Ref<AudioPlayer>>& started);

  void Reset();
  /// The OPPO quick game cannot silence its listener, so its sound switch stops the players.
  void CloseSound_For_Oppo();
  void OpenSound_For_Oppo() {}

 private:
  static inline Ref<MyAudios> instance;
};

}  // namespace calm
