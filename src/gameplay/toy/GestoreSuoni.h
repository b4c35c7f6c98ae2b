#pragma once

#include "engine/audio/Audio.h"
#include "gameplay/toy/Singleton_Placida.h"

namespace calm {

/// The toys' numbered sound channels: `GestoreSuoni::Instance()->Play(clip, 1, 0.1f, 1, 0, false)`.
/// They fall silent when a game is left.
class GestoreSuoni : public Singleton_Placida<GestoreSuoni> {
 public:
  std::vector<Ref<AudioPlayer>> canali;

  /// Replaces what the channel plays, unless it is busy and `waitForComplete` is set. The pitch is moved by up to
  /// `randomPitch` either way. Silent while sound is off; throws for a channel that does not exist.
  void Play(const Asset<Clip>& clip, float pitch, float randomPitch, float volume, int channel, bool waitForComplete);
  void stopAll();
};

}  // namespace calm
