#pragma once

#include "engine/audio/Audio.h"
#include "engine/tween/Tween.h"
#include "shell/StagedGame.h"

namespace calm::TQ {

/// The base of the staged games: a result that is delivered once, the game's tweens, and a small clip player.
class BaseGameComponent : public Component {
 public:
  /// Set by the older six-game menu while it is up: takes the player back to it.
  static inline Action backToTestMenu;

  TweenList allTweens{this};
  /// The first source that played the doll's song.
  Ref<AudioPlayer> muTuoRenBgAudioSource;
  std::vector<Ref<AudioPlayer>> audioSources;
  /// The first clip plays on this child and later ones on copies of it.
  Ref<Object> t_templateObj;
  int m_PlayAudioIndex = 0, m_PlayAudioMaxCount = 20;
  /// Set by the first result; a revive clears it.
  bool IsGameOver = false;
  ResultCallback m_WinAction, m_Losection;
  Ref<AudioPlayer> m_CurrentAudioSource;

  void onInitAction(ResultCallback win, ResultCallback lose);
  void onResultCB(bool win, int gold);
  /// For run(): waits in game time, then acts.
  static Task DetimeFunc(Action action, float seconds);

  // These two start their clip 0.1 to 0.5 s later, so that a volley does not sound as one.
  void onPlayAudio(const std::string& name, float pitch = 1, float randomPitch = 0, float volume = 1);
  void onCreateAudioRes(const Asset<Clip>& clip, float pitch = 1, float randomPitch = 0, float volume = 1);
  /// On a source of its own, which is left alone while it plays.
  Ref<AudioPlayer> onPlaySigleSound(const Asset<Clip>& clip, float pitch = 1, float volume = 1);
  void PauseAllGameAudioSource();
  void ResumeAllGameAudioSource();
  /// Pauses a source; the web edition cannot, and stops it.
  static void silence(Ref<AudioPlayer> source);

  void onClickBackMenuCB();

 private:
  Ref<AudioPlayer> createPooledSource();
  Task detimeplayAudio(Ref<AudioPlayer> source, Asset<Clip> clip, float pitch, float volume, bool isCopy);
};

}  // namespace calm::TQ
