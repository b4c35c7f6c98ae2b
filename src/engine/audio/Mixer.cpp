#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/Audio.h"

namespace calm::Mixer {
namespace {

constexpr int kMostChannels = 96;
/// Long enough for a device to have mixed the end of a released channel.
constexpr int kReleaseFrames = 8;
constexpr int kCubicResampler = 2;

}  // namespace

struct Device {
  struct Released {
    ALuint source;
    std::shared_ptr<Buffer> buffer;
    int frames = 0;
  };

  ~Device() {
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (handle) alcCloseDevice(handle);
  }

  ALCdevice* handle = nullptr;
  ALCcontext* context = nullptr;
  int channels = 0;
  std::vector<Released> released;
  /// The limiter delays the mix a little, so it is rendered once more after the last channel has gone.
  bool draining = false;
};

namespace {

/// Buffers share it, so it lasts as long as any clip does.
std::shared_ptr<Device> device;
bool opensOnFirstUse = false;

void openDevice(bool simulated) {
  // The limiter keeps many sounds at once from clipping.
  std::vector<ALCint> attributes{ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
  if (simulated) {
    attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT, ALC_FREQUENCY, Audio::kMixRate});
  }
  attributes.push_back(0);
  auto opened = std::make_shared<Device>();
  opened->handle = simulated ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
  if (opened->handle) opened->context = alcCreateContext(opened->handle, attributes.data());
  if (opened->context && alcMakeContextCurrent(opened->context)) {
    device = std::move(opened);
  } else {
    Log::warning("there is no sound device: the game runs silently");
  }
}

}  // namespace

void open(bool simulated) {
  opensOnFirstUse = simulated;
  if (!simulated) openDevice(false);
}

std::shared_ptr<Device> currentDevice() {
  if (opensOnFirstUse) openDevice(true);
  opensOnFirstUse = false;
  return device;
}

void close() {
  opensOnFirstUse = false;
  if (!device) return;
  for (const Device::Released& released : device->released) alDeleteSources(1, &released.source);
  device->released.clear();
  device.reset();
}

void sweep() {
  if (!device) return;
  std::erase_if(device->released, [](Device::Released& released) {
    ALint state = AL_STOPPED;
    alGetSourcei(released.source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING && ++released.frames <= kReleaseFrames) return false;
    alDeleteSources(1, &released.source);
    --device->channels;
    return true;
  });
}

bool render(std::span<float> stereo) {
  if (!device || (device->channels == 0 && !device->draining)) return false;
  device->draining = device->channels > 0;
  alcRenderSamplesSOFT(device->handle, stereo.data(), ALCsizei(stereo.size() / 2));
  return true;
}

std::shared_ptr<Buffer> Buffer::create(std::shared_ptr<Device> owner, std::span<const StereoFrame> frames,
                                       int sampleRate) {
  if (frames.empty()) return nullptr;
  std::shared_ptr<Buffer> buffer(new Buffer);
  buffer->device_ = std::move(owner);
  buffer->seconds_ = float(frames.size()) / sampleRate;
  alGenBuffers(1, &buffer->id_);
  alBufferData(buffer->id_, AL_FORMAT_STEREO16, frames.data(), ALsizei(frames.size_bytes()), sampleRate);
  return buffer;
}

Buffer::~Buffer() { alDeleteBuffers(1, &id_); }

Channel::Channel(std::shared_ptr<Buffer> buffer, float fromSeconds, Settings settings) : buffer_(std::move(buffer)) {
  if (!buffer_ || !device || device->channels >= kMostChannels || fromSeconds >= buffer_->seconds_) return;
  alGenSources(1, &source_);
  if (!source_) return;
  ++device->channels;
  alSourcei(source_, AL_BUFFER, ALint(buffer_->id_));
  alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  alSourcei(source_, AL_SOURCE_RESAMPLER_SOFT, kCubicResampler);
  alSourcef(source_, AL_SEC_OFFSET, fromSeconds);
  set(settings);
  alSourcePlay(source_);
}

Channel::~Channel() {
  if (!source_) return;
  if (!device) {
    alDeleteSources(1, &source_);
    return;
  }
  if (!ringsOut_) alSourcef(source_, AL_GAIN, 0);
  device->released.push_back({source_, std::move(buffer_)});
}

void Channel::set(Settings settings) {
  if (!source_ || settings == settings_) return;
  settings_ = settings;
  alSourcef(source_, AL_GAIN, settings.gain);
  alSourcef(source_, AL_PITCH, settings.pitch);
  alSourcei(source_, AL_LOOPING, settings.loop);
}

}  // namespace calm::Mixer
