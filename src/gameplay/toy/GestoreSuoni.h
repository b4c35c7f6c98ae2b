#pragma once

#include "engine/audio/Audio.h"
#include "gameplay/toy/Singleton_Placida.h"

namespace calm {

/// The toys' sound channels, one for each kind of voice, so that a toy's sounds of one kind replace each other while
/// those of another kind play on. The scene's `canali` hold them in this order.
enum class SoundChannel {
  /// Taps, knocks, clicks and presses.
  Tap,
  /// Strokes, slides and a toy's second voice.
  Stroke,
  /// What goes on under a finger beside the other two: a rub, a fingertip's touch.
  Finger,
};
CALM_ENUM(SoundChannel, Tap, Stroke, Finger);

/// How `GestoreSuoni::Play` plays a clip.
struct PlayOptions {
  SoundChannel channel = SoundChannel::Tap;
  float pitch = 1;
  /// The pitch moves by up to this much either way, so that a sound heard again is never quite the same.
  float randomPitch = 0;
  float volume = 1;
  /// Leaves a channel that is still playing alone, and drops this sound. Only for a sound that is meant to be
  /// skipped so: everywhere else a new sound replaces the old one.
  bool waitForComplete = false;
};

/// The toys' sound channels: `GestoreSuoni::Instance()->Play(clip, {.randomPitch = 0.1f})`. They fall silent when a
/// game is left.
class GestoreSuoni : public Singleton_Placida<GestoreSuoni> {
 public:
  std::vector<Ref<AudioPlayer>> canali;

  /// Replaces what the channel plays, unless it is busy and `waitForComplete` is set. Silent while sound is off;
  /// throws for a channel that the scene lacks.
  void Play(const Asset<Clip>& clip, const PlayOptions& options = {});
  AudioPlayer& channel(SoundChannel which) const;
  void stopAll();
};

}  // namespace calm
