#pragma once

#include <future>

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"

namespace calm {

struct Clip::State {
  /// Null without a sound device, and while a long clip is still being decoded for a sound device; the simulated mix
  /// waits for it, so that it sounds the same in every run.
  std::shared_ptr<Mixer::Buffer> buffer(bool reversed);
  /// Begins decoding a long clip on the side, so that it is ready, or nearly, by the time that it is first heard.
  void prepare(bool reversed);
  /// For a mono clip that is being recorded.
  void write(int position, float sample);

  int sampleRate = Audio::kMixRate, channels = 1, sampleCount = 0;
  /// The clip's file, and its path, for one that was loaded.
  std::string encoded, name;
  /// Interleaved. A recording holds only as much as was written; the rest of it is silence.
  std::vector<float> samples;
  /// Forwards and backwards. Last, so that a decoding is waited for before `encoded` goes.
  std::shared_future<std::shared_ptr<Mixer::Buffer>> buffers[2];
};

}  // namespace calm
