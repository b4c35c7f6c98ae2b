#pragma once

#include <span>

#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"

namespace calm {

class Clip : public Resource {
 public:
  /// The length is known at once; the samples are decoded when first played.
  static std::shared_ptr<Clip> load(const std::string& path);
  /// Mono samples in [-1, 1].
  static Asset<Clip> create(std::string name, std::vector<float> samples, int sampleRate);
  ~Clip() override;

  /// Seconds.
  float length() const;
  int sampleRate() const;
  int channels() const;
  /// Samples in each channel.
  int sampleCount() const;
  /// `count` samples of each channel, interleaved, wrapping round past the clip's end.
  std::vector<float> samples(int first, int count) const;

  struct State;
  State& state() const { return *state_; }

 private:
  Clip();
  std::unique_ptr<State> state_;
};

/// Plays one clip at a time, and any number of one-shots over it. Changes to the fields are heard from the end of
/// the frame. Position and isPlaying follow the frames, so they hold when muted and without a sound device.
/// Hiding or destroying the player stops all of its sound.
class AudioPlayer : public Component {
 public:
  AudioPlayer();
  ~AudioPlayer() override;

  Asset<Clip> clip;
  bool loop = false;
  bool playOnEnable = false;
  bool mute = false;
  /// Heard clamped to [0, 1].
  float volume = 1;
  /// Resamples; a negative pitch plays backwards.
  float pitch = 1;
  /// Fades with the distance from the main camera, between these two distances.
  bool fallsOff = false;
  float nearDistance = 1, farDistance = 500;

  /// From the start (backwards, from the end), or from where seek() has put a stopped player. A hidden or disabled
  /// player does not play, and one that is given another clip stops.
  void play();
  /// These three act on the one-shots too.
  void stop();
  void pause();
  void resume();
  void playOneShot(Asset<Clip> clip, float volumeScale = 1);
  /// The clip or a one-shot is sounding. False while the player is paused, but not while the listener is.
  bool isPlaying() const;
  /// Seconds into the clip.
  float position() const;
  void seek(float seconds);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend struct Listener;
  struct State;
  std::unique_ptr<State> state_;
};

/// The listener.
namespace Audio {

float volume();
void setVolume(float volume);
bool paused();
void setPaused(bool paused);
/// The paths of the clips that are sounding now.
std::vector<std::string> playing();

// For the driver, under which the mix is rendered in step with the frames.

inline constexpr int kMixRate = 44100;
/// The paths of the clips started, and the peak of the mix, since last asked.
std::vector<std::string> takeStarted();
float takePeak();
/// The last seconds of the mix (ten at most), as interleaved stereo.
std::vector<float> recentMix(float seconds);
bool writeRecentMix(const std::string& wavFile);

}  // namespace Audio
}  // namespace calm
