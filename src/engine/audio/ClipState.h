#pragma once

#include <future>

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"

namespace calm {

struct Clip::State {
  /// Null without a sound device, and while a long clip is still being decoded.
  std::shared_ptr<Mixer::Buffer> buffer(bool reversed);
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
