#pragma once

#include "engine/audio/Audio.h"

namespace calm {

/// How loud and how high a sound is at a speed: silent up to `quiet`, full from `loud`, and in between the volume
/// and the pitch rise together. Any unit of speed will do, as long as the caller keeps to it.
struct SpeedCurve {
  float quiet = 0, loud = 1;
  float leastVolume = 0, mostVolume = 1;
  float lowPitch = 1, highPitch = 1;

  float shareAt(float speed) const { return inverseLerp(quiet, loud, speed); }
  float volumeAt(float speed) const { return speed <= quiet ? 0 : lerp(leastVolume, mostVolume, shareAt(speed)); }
  float pitchAt(float speed) const { return lerp(lowPitch, highPitch, shareAt(speed)); }
};

/// A looping voice that follows a speed told to it every frame: a rustle, a hum, a rumble, a rub. It swells and dies
/// away instead of jumping, starts when it becomes audible, stops once it has faded out, and keeps silent while
/// sound is off. A frame in which it is told nothing counts as standing still. It plays the `AudioPlayer` beside it.
class SpeedSound : public Component {
 public:
  float quiet = 0, loud = 1;
  float leastVolume = 0, mostVolume = 1;
  float lowPitch = 1, highPitch = 1;
  /// How much of the full volume it gains or loses in a second.
  float fadePerSecond = 6;

  SpeedCurve curve() const { return {quiet, loud, leastVolume, mostVolume, lowPitch, highPitch}; }
  /// This frame's speed; several in one frame count as the fastest.
  void follow(float speed) { speed_ = std::max(speed_, speed); }
  /// The volume heard now, before the player's clamp.
  float level() const { return level_; }

 private:
  void onLateUpdate() override;
  void onDisable() override;

  float speed_ = 0, level_ = 0;
};

}  // namespace calm
