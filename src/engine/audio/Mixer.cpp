#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <mutex>
#include <unordered_map>

#include "engine/audio/Audio.h"

namespace calm::Mixer {
namespace {

constexpr int kMostChannels = 96;
/// Long enough for a device to have mixed the end of a released channel.
constexpr int kReleaseFrames = 8;
constexpr int kCubicResampler = 2;

/// The mix of many sounds at once stays under this, a little below -3 dBFS, though one clip alone is never turned down.
constexpr float kCeiling = 0.67f;
/// Frames of a buffer whose peak is kept, and of the mix that is foreseen at a time.
constexpr int kBlockFrames = 256;
/// Longer than a frame and the device's own delay together, so that the mix is turned down before a peak arrives.
constexpr int kForeseenBlocks = 18;
/// Of the way back to full level, in each frame after a peak: back within about half a second.
constexpr float kRecoveryPerFrame = 0.06f;

/// The peak of each block of a buffer, by which the loudest moment of a mix is bounded without its samples.
struct Envelope {
  int sampleRate;
  std::vector<float> blocks;

  /// Of the frames from `first` to `last`, which wrap round when looping and are silent past the ends when not.
  float peakBetween(double first, double last, bool loop) const {
    const auto count = std::ptrdiff_t(blocks.size());
    auto from = std::ptrdiff_t(std::floor(first / kBlockFrames)), to = std::ptrdiff_t(std::floor(last / kBlockFrames));
    if (!loop) from = std::max<std::ptrdiff_t>(from, 0), to = std::min(to, count - 1);
    if (loop && to - from >= count) return *std::ranges::max_element(blocks);
    float peak = 0;
    for (std::ptrdiff_t block = from; block <= to; ++block)
      peak = std::max(peak, blocks[(block % count + count) % count]);
    return peak;
  }
};

std::shared_ptr<const Envelope> envelopeOf(std::span<const StereoFrame> frames, int sampleRate) {
  auto envelope = std::make_shared<Envelope>(Envelope{sampleRate, {}});
  envelope->blocks.resize((frames.size() + kBlockFrames - 1) / kBlockFrames);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    float& peak = envelope->blocks[i / kBlockFrames];
    for (std::int16_t sample : frames[i]) peak = std::max(peak, std::abs(sample) / 32767.f);
  }
  return envelope;
}

}  // namespace

struct Device {
  struct Released {
    ALuint source;
    std::shared_ptr<Buffer> buffer;
    bool ringsOut;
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
  /// Every source that may still be heard, with what the limiter needs to know of it.
  struct Sounding {
    ALuint source;
    std::shared_ptr<const Envelope> envelope;
    Channel::Settings settings;
    /// Where it begins, until the device has begun to play it.
    double firstFrame;
    /// A released source is still heard while the device fades it out, within the next frame.
    bool fading = false;
  };
  std::vector<Sounding> sounding;
  /// Buffers may be made on another thread.
  std::mutex envelopesLock;
  std::unordered_map<ALuint, std::shared_ptr<const Envelope>> envelopes;
  /// The listener's gain, which the limiter sets.
  float level = 1;
  /// Sources that are to begin, together, once the level is set for them. The device glides to a new gain across
  /// its next update, while a sound that begins in that update starts at the new gain at once: begun at the moment
  /// the level is turned down for it, a sound's first peak would meet the others still at the old level.
  std::vector<ALuint> waiting;
  /// By the device's clock, when the last turn down will have been heard in full.
  ALCint64SOFT settlesAt = 0, settleNanoseconds = 1;
  /// The limiter delays the mix a little, so it is rendered once more after the last channel has gone.
  bool draining = false;
};

namespace {

/// Buffers share it, so it lasts as long as any clip does.
std::shared_ptr<Device> device;
bool opensOnFirstUse = false;

ALCint64SOFT deviceClock() {
  ALCint64SOFT nanoseconds = 0;
  alcGetInteger64vSOFT(device->handle, ALC_DEVICE_CLOCK_SOFT, 1, &nanoseconds);
  return nanoseconds;
}

Device::Sounding* soundingOf(ALuint source) {
  const auto found = std::ranges::find(device->sounding, source, &Device::Sounding::source);
  return found == device->sounding.end() ? nullptr : &*found;
}

/// A master limiter that looks ahead: from where each source is and each buffer's envelope, it bounds the peak of the
/// mix to come by the sum of the sources' peaks, block by block, and turns the listener down as far as that bound
/// needs. Blocks next to each other are taken together, as the device's timing may differ from the frames' by that
/// much. Once a frame, it lets the level rise again where the bound allows.
void limit() {
  std::array<float, kForeseenBlocks> bound{};
  for (const Device::Sounding& sounding : device->sounding) {
    if (!sounding.envelope || sounding.settings.gain <= 0) continue;
    ALint state = AL_INITIAL, offset = 0;
    alGetSourcei(sounding.source, AL_SOURCE_STATE, &state);
    if (state == AL_STOPPED || state == AL_PAUSED) continue;
    alGetSourcei(sounding.source, AL_SAMPLE_OFFSET, &offset);
    const double start = state == AL_INITIAL ? sounding.firstFrame : offset;
    const double framesPerBlock =
        kBlockFrames * double(sounding.settings.pitch) * sounding.envelope->sampleRate / Audio::kMixRate;
    for (int block = 0; block < kForeseenBlocks; ++block) {
      const double first = start + block * framesPerBlock - kBlockFrames,
                   last = first + framesPerBlock + 2 * kBlockFrames;
      bound[block] += sounding.settings.gain * sounding.envelope->peakBetween(first, last, sounding.settings.loop);
    }
  }
  const float loudest = *std::ranges::max_element(bound), needed = loudest > kCeiling ? kCeiling / loudest : 1;
  const float level = std::min(device->level + (1 - device->level) * kRecoveryPerFrame, needed);
  if (level < device->level) device->settlesAt = deviceClock() + device->settleNanoseconds;
  if (level != device->level) alListenerf(AL_GAIN, device->level = level);
}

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
    // A change of gain has been heard in full after the next update. The simulated mix is rendered after the
    // frame, so that is its next call; a device may be partway through an update already, so it takes two.
    ALCint refresh = 0;
    alcGetIntegerv(opened->handle, ALC_REFRESH, 1, &refresh);
    if (!simulated) opened->settleNanoseconds = 2'000'000'000 / std::max(refresh, 1);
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
  device->waiting.clear();
  device->sounding.clear();
  device.reset();
}

void sweep() {
  if (!device) return;
  std::erase_if(device->released, [](Device::Released& released) {
    // One left to ring out is heard even when it has not begun yet.
    if (released.ringsOut && std::ranges::count(device->waiting, released.source)) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(released.source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING && ++released.frames <= kReleaseFrames) return false;
    alDeleteSources(1, &released.source);
    std::erase(device->waiting, released.source);
    std::erase_if(device->sounding, [&](const Device::Sounding& s) { return s.source == released.source; });
    --device->channels;
    return true;
  });
  // The level is set before the sounds begin, so that not even their first moment is too loud.
  limit();
  if (!device->waiting.empty() && deviceClock() >= device->settlesAt) {
    alSourcePlayv(ALsizei(device->waiting.size()), device->waiting.data());
    device->waiting.clear();
  }
  for (Device::Sounding& sounding : device->sounding) {
    if (std::exchange(sounding.fading, false)) sounding.settings.gain = 0;
  }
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
  if (buffer->device_) {
    // Measured before the lock is taken: a channel that starts meanwhile must not wait for a long clip's envelope.
    std::shared_ptr<const Envelope> envelope = envelopeOf(frames, sampleRate);
    const std::scoped_lock lock(buffer->device_->envelopesLock);
    buffer->device_->envelopes[buffer->id_] = std::move(envelope);
  }
  return buffer;
}

Buffer::~Buffer() {
  if (device_) {
    const std::scoped_lock lock(device_->envelopesLock);
    device_->envelopes.erase(id_);
  }
  alDeleteBuffers(1, &id_);
}

Channel::Channel(std::shared_ptr<Buffer> buffer, float fromSeconds, Settings settings) : buffer_(std::move(buffer)) {
  if (!buffer_ || !device || device->channels >= kMostChannels || fromSeconds >= buffer_->seconds_) return;
  alGenSources(1, &source_);
  if (!source_) return;
  ++device->channels;
  alSourcei(source_, AL_BUFFER, ALint(buffer_->id_));
  alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  alSourcei(source_, AL_SOURCE_RESAMPLER_SOFT, kCubicResampler);
  alSourcef(source_, AL_SEC_OFFSET, fromSeconds);
  {
    const std::scoped_lock lock(device->envelopesLock);
    const auto found = device->envelopes.find(buffer_->id_);
    const std::shared_ptr<const Envelope> envelope = found == device->envelopes.end() ? nullptr : found->second;
    const double firstFrame = envelope ? double(fromSeconds) * envelope->sampleRate : 0;
    device->sounding.push_back({source_, envelope, settings_, firstFrame});
  }
  set(settings);
  // One that begins in silence cannot be too loud, and it fades in with the frames, which it must not miss.
  if (settings.gain == 0) {
    alSourcePlay(source_);
  } else {
    device->waiting.push_back(source_);
  }
}

Channel::~Channel() {
  if (!source_) return;
  if (!device) {
    alDeleteSources(1, &source_);
    return;
  }
  if (!ringsOut_) {
    alSourcef(source_, AL_GAIN, 0);
    if (Device::Sounding* sounding = soundingOf(source_)) sounding->fading = true;
  }
  device->released.push_back({source_, std::move(buffer_), ringsOut_});
}

void Channel::set(Settings settings) {
  if (!source_ || settings == settings_) return;
  settings_ = settings;
  if (Device::Sounding* sounding = soundingOf(source_)) sounding->settings = settings;
  alSourcef(source_, AL_GAIN, settings.gain);
  alSourcef(source_, AL_PITCH, settings.pitch);
  alSourcei(source_, AL_LOOPING, settings.loop);
}

}  // namespace calm::Mixer
