/*
 * Opens sound files from memory and turns them into samples for callers and buffers for the mixer.
 * Loading reads the encoded bytes and the header; decoding waits until samples() or a buffer asks
 * for it. A State holds a future for each direction, filled on a second thread for long files and
 * in the calling thread otherwise. Clips made in code have samples and no encoded bytes, and the
 * two kinds are told apart by that.
 */
#include <sndfile.h>

#include <mutex>
#include <set>

#include "engine/audio/ClipState.h"
#include "engine/host/Options.h"

namespace calm {
namespace {

// Counts frames, about 67 million, which also keeps the count within the int of sampleCount.
constexpr sf_count_t kMostSamples = 1 << 26;
/// Decoding a longer clip would cost a frame, so it is done on the side, and the sound joins in when it is ready.
constexpr float kLongestPromptSeconds = 8;

std::vector<Mixer::StereoFrame> asStereo(const std::vector<float>& mono) {
  std::vector<Mixer::StereoFrame> frames(mono.size());
  for (std::size_t i = 0; i < mono.size(); ++i) frames[i].fill(std::int16_t(std::clamp(mono[i], -1.f, 1.f) * 32767));
  return frames;
}

/// Says once a run, with the clip's name, that it could not be read whole: what it lacks is heard as silence.
void reportShortRead(const std::string& name, sf_count_t read, sf_count_t frames) {
  static std::mutex guard;  // long clips are decoded on the side
  static std::set<std::string> reported;
  if (read >= frames) return;
  const std::lock_guard lock(guard);
  if (!reported.insert(name).second) return;
  Log::error("The sound \"{}\" is damaged: only {} of its {} frames could be read, and the rest is silent", name,
             std::max<sf_count_t>(read, 0), frames);
}

/// A sound file in memory.
class Decoder {
 public:
  Decoder(std::string_view bytes, std::string name) : bytes_(bytes), name_(std::move(name)) {
    static SF_VIRTUAL_IO io{.get_filelen = size, .seek = seek, .read = read, .tell = tell};
    // libsndfile keeps `this` for its callbacks, so a decoder must stay at its address while the
    // file is open.
    file_.reset(sf_open_virtual(&io, SFM_READ, &info, this));
    if (!file_ || info.channels > 2 || info.frames > kMostSamples) throw DataError("not a mono or stereo clip");
  }

  /// Interleaved. What a damaged file lacks is silence.
  std::vector<float> samples() {
    std::vector<float> samples(info.frames * info.channels);
    reportShortRead(name_, sf_readf_float(file_.get(), samples.data(), info.frames), info.frames);
    return samples;
  }

  std::vector<Mixer::StereoFrame> stereo() {
    // A stereo frame is two 16-bit samples side by side, which matches interleaved stereo but not
    // mono.
    if (info.channels == 1) return asStereo(samples());
    std::vector<Mixer::StereoFrame> frames(info.frames);
    reportShortRead(name_, sf_readf_short(file_.get(), reinterpret_cast<short*>(frames.data()), info.frames),
                    info.frames);
    return frames;
  }

  SF_INFO info{};

 private:
  static Decoder& of(void* self) { return *static_cast<Decoder*>(self); }
  static sf_count_t size(void* self) { return std::ssize(of(self).bytes_); }
  static sf_count_t tell(void* self) { return of(self).at_; }
  static sf_count_t seek(sf_count_t offset, int whence, void* self) {
    const sf_count_t origin = whence == SEEK_CUR ? tell(self) : whence == SEEK_END ? size(self) : 0;
    return of(self).at_ = std::clamp<sf_count_t>(origin + offset, 0, size(self));
  }
  static sf_count_t read(void* into, sf_count_t count, void* self) {
    // copy() throws when the position is past the end; seek() keeps it within the bytes, and at
    // the end 0 is copied, which libsndfile takes as the end of the file.
    const auto copied = sf_count_t(of(self).bytes_.copy(static_cast<char*>(into), count, tell(self)));
    of(self).at_ += copied;
    return copied;
  }

  // A view: the encoded bytes must outlive the decoder.
  std::string_view bytes_;
  std::string name_;
  sf_count_t at_ = 0;
  std::unique_ptr<SNDFILE, decltype(&sf_close)> file_{nullptr, sf_close};
};

}  // namespace

Clip::Clip() : state_(std::make_unique<State>()) {}
Clip::~Clip() = default;

std::shared_ptr<Clip> Clip::load(const std::string& path) {
  std::shared_ptr<Clip> clip(new Clip);
  State& state = clip->state();
  state.encoded = Resources::readFile(path + ".flac");
  state.name = path;
  // Opened for its header alone; it throws for a file that is no clip, before the clip is handed
  // out.
  const Decoder decoder(state.encoded, path);
  state.sampleRate = decoder.info.samplerate;
  state.channels = decoder.info.channels;
  state.sampleCount = int(decoder.info.frames);
  return clip;
}

Asset<Clip> Clip::create(std::string name, std::vector<float> samples, int sampleRate) {
  if (sampleRate <= 0) throw std::invalid_argument("a clip's sample rate must be above 0");
  std::shared_ptr<Clip> clip(new Clip);
  clip->path = std::move(name);
  clip->state() = {.sampleRate = sampleRate, .sampleCount = int(samples.size()), .samples = std::move(samples)};
  return clip;
}

float Clip::length() const { return float(double(sampleCount()) / sampleRate()); }
int Clip::sampleRate() const { return state_->sampleRate; }
int Clip::channels() const { return state_->channels; }
int Clip::sampleCount() const { return state_->sampleCount; }

std::vector<float> Clip::samples(int first, int count) const {
  std::vector<float>& stored = state_->samples;
  // Decoded at the first call and kept for the next ones.
  if (stored.empty() && !state_->encoded.empty()) stored = Decoder(state_->encoded, state_->name).samples();
  std::vector<float> result(std::size_t(std::max(count, 0)) * channels());
  // Without samples the remainder below would divide by 0.
  for (std::size_t i = 0; i < result.size() && sampleCount() > 0; ++i) {
    const std::size_t at =
        (std::size_t(std::max(first, 0)) * channels() + i) % (std::size_t(sampleCount()) * channels());
    // Skipped places stay 0: a clip's count may exceed the samples stored, as in a recording that
    // has not been filled.
    if (at < stored.size()) result[i] = stored[at];
  }
  return result;
}

void Clip::State::prepare(bool reversed) {
  auto& made = buffers[reversed];
  // Short clips and those made in code are left to buffer(), which makes theirs on demand.
  if (made.valid() || encoded.empty() || sampleCount <= kLongestPromptSeconds * sampleRate) return;
  const std::shared_ptr<Mixer::Device> device = Mixer::currentDevice();
  if (!device) return;
  // The task reads `encoded` and `name` through `this`, so they must not change or go while it
  // runs.
  made = std::async(std::launch::async, [this, device, reversed] {
    std::vector<Mixer::StereoFrame> frames = Decoder(encoded, name).stereo();
    if (reversed) std::ranges::reverse(frames);
    return Mixer::Buffer::create(device, frames, sampleRate);
  });
}

std::shared_ptr<Mixer::Buffer> Clip::State::buffer(bool reversed) {
  // The simulated mix would wait for it at once, so it decodes it itself, as it would a short clip.
  if (!options().simulated) prepare(reversed);
  auto& made = buffers[reversed];
  if (!made.valid()) {
    const std::shared_ptr<Mixer::Device> device = Mixer::currentDevice();
    if (!device) return nullptr;
    made = std::async(std::launch::deferred, [this, device, reversed] {
      std::vector<Mixer::StereoFrame> frames = encoded.empty() ? asStereo(samples) : Decoder(encoded, name).stereo();
      if (reversed) std::ranges::reverse(frames);
      return Mixer::Buffer::create(device, frames, sampleRate);
    });
  }
  if (options().simulated) return made.get();
  // A deferred task reports `deferred`, so get() decodes it here and now; one still running on the
  // side gives null, and the voice asks again the next frame.
  return made.wait_for(std::chrono::seconds(0)) == std::future_status::timeout ? nullptr : made.get();
}

void Clip::State::write(int position, float sample) {
  if (position >= std::ssize(samples)) samples.resize(position + 1);
  samples[position] = sample;
  // Buffers made earlier lack the new sample, so the next request builds them again.
  buffers[0] = buffers[1] = {};
}

}  // namespace calm
