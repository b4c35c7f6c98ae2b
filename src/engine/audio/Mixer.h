#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

// The engine's private face of OpenAL.
namespace calm::Mixer {

struct Device;
using StereoFrame = std::array<std::int16_t, 2>;

/// Opens the sound device or, when `simulated`, a mixer that runs only in render(). Without one, nothing sounds.
void open(bool simulated);
void close();
/// Null when there is nothing to play on. The simulated mixer is set up when this is first asked.
std::shared_ptr<Device> currentDevice();
/// Once a frame: frees the channels that have fallen silent.
void sweep();
/// Fills interleaved stereo with the next part of the simulated mix. False, with nothing written, for silence.
bool render(std::span<float> stereo);

/// Samples in the mixer's memory.
class Buffer {
 public:
  /// Null for no samples. Safe on any thread. Stereo goes to the speakers as it is, where mono would be placed
  /// in space and lose level.
  static std::shared_ptr<Buffer> create(std::shared_ptr<Device> owner, std::span<const StereoFrame> frames,
                                        int sampleRate);
  Buffer(const Buffer&) = delete;
  ~Buffer();

 private:
  friend class Channel;
  Buffer() = default;

  std::shared_ptr<Device> device_;
  unsigned id_ = 0;
  float seconds_ = 0;
};

/// One buffer being played. Destroying it fades the sound out within milliseconds, where a plain stop would click.
class Channel {
 public:
  struct Settings {
    float gain, pitch;
    bool loop;
    bool operator==(const Settings&) const = default;
  };

  /// Silent when there is no buffer or the mixer is full.
  Channel(std::shared_ptr<Buffer> buffer, float fromSeconds, Settings settings);
  Channel(const Channel&) = delete;
  ~Channel();

  bool started() const { return source_ != 0; }
  void set(Settings settings);
  /// Lets it play to its end when destroyed: the device runs a little behind the frames.
  void ringOut() { ringsOut_ = true; }

 private:
  std::shared_ptr<Buffer> buffer_;
  unsigned source_ = 0;
  Settings settings_{-1};
  bool ringsOut_ = false;
};

}  // namespace calm::Mixer
