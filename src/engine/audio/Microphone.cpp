/*
 * Records from capture devices into clips, a little in each frame. start() checks the request,
 * opens the device and files a Recording under the device's name; from then on the frame hook has
 * each Recording fetch what was heard and write it into its clip. A Recording owns its capture
 * device, so erasing it from the map, by end(), a restart, a full clip or shutdown, also closes
 * the device. A simulated sound takes the place of real devices while one is set.
 */
#include "engine/audio/Microphone.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cstring>

#include "engine/audio/ClipState.h"
#include "engine/host/Options.h"

namespace calm::Microphone {
namespace {

using Capture = std::shared_ptr<ALCdevice>;

/// Null when the device cannot be opened. It keeps a second of sound between two readings.
Capture openCapture(const std::string& name, int sampleRate) {
  ALCdevice* device = alcCaptureOpenDevice(name.c_str(), sampleRate, AL_FORMAT_MONO16, sampleRate);
  return device ? Capture(device, alcCaptureCloseDevice) : nullptr;
}

struct Recording {
  /// What the device has heard since the last frame.
  std::vector<float> listen();
  /// False when the clip is full.
  bool advance();

  Asset<Clip> clip;
  bool loop;
  /// Null for the simulated device.
  Capture device;
  // Counts on without wrapping when looping; the place in the clip is this modulo the clip's
  // length.
  std::int64_t samplesHeard = 0;
  double seconds = 0;
};

std::function<float(double)> simulatedSound;
std::map<std::string, Recording> recordings;
/// Looking for devices is slow, so it is done when a recording starts and not in every query.
std::string defaultDevice;

// Only start() sets the default, so before the first start an empty name finds no recording.
const std::string& nameOf(const std::string& device) { return device.empty() ? defaultDevice : device; }

std::vector<float> Recording::listen() {
  std::vector<float> heard;
  if (!device) {
    seconds += Time::unscaledDelta();
    // The total time is rounded, not each frame's share, so no fractions are lost: at 16000 Hz,
    // 0.1 s in all with 1000 samples heard yields samples 1000 to 1599.
    for (auto i = samplesHeard; simulatedSound && i < std::llround(seconds * clip->sampleRate()); ++i) {
      heard.push_back(simulatedSound(double(i) / clip->sampleRate()));
    }
    return heard;
  }
  ALCint count = 0;
  alcGetIntegerv(device.get(), ALC_CAPTURE_SAMPLES, 1, &count);
  std::vector<std::int16_t> captured(count);
  if (count > 0) alcCaptureSamples(device.get(), captured.data(), count);
  for (std::int16_t sample : captured) heard.push_back(sample / 32768.f);
  return heard;
}

bool Recording::advance() {
  for (float sample : listen()) {
    clip->state().write(int(samplesHeard++ % clip->sampleCount()), sample);
    // Samples heard beyond the end are dropped, and the caller then erases this recording.
    if (!loop && samplesHeard == clip->sampleCount()) return false;
  }
  return true;
}

void advanceRecordings() {
  for (auto at = recordings.begin(); at != recordings.end();)
    at = at->second.advance() ? std::next(at) : recordings.erase(at);
}

const FrameHook listenHook(Phase::Services, advanceRecordings);
const FrameHook shutdownHook(Phase::Shutdown, [] { recordings.clear(); });

}  // namespace

std::vector<std::string> devices() {
  if (simulatedSound) return {"Simulated microphone"};
  std::vector<std::string> names;
  if (options().simulated) return names;
  // The names lie one after another, each closed by a zero, and an empty one ends the list. A
  // device that is recording counts as present without being opened a second time.
  for (const char* name = alcGetString(nullptr, ALC_CAPTURE_DEVICE_SPECIFIER); name && *name;) {
    // The sound system lists a default device even on a machine that has none.
    if (recordings.contains(name) || openCapture(name, Audio::kMixRate)) names.emplace_back(name);
    name += std::strlen(name) + 1;
  }
  return names;
}

Asset<Clip> start(const std::string& device, bool loop, float seconds, int sampleRate) {
  // Listed before the old recording is erased, since that recording vouches for its own device.
  const std::vector<std::string> known = devices();
  defaultDevice = known.empty() ? "" : known.front();
  const std::string name = nameOf(device);
  recordings.erase(name);

  const double samples = double(seconds) * sampleRate;
  // At least one sample keeps the modulo by the clip's length valid, and the upper bound lets the
  // rounded count fit an int.
  const bool possible = std::ranges::count(known, name) > 0 && sampleRate > 0 && samples >= 1 && samples < INT32_MAX;
  Recording recording{.loop = loop};
  if (possible && !simulatedSound) recording.device = openCapture(name, sampleRate);
  if (!possible || (!simulatedSound && !recording.device)) {
    Log::error("cannot record {} s at {} Hz from the microphone \"{}\"", seconds, sampleRate, name);
    return {};
  }
  if (recording.device) alcCaptureStart(recording.device.get());
  recording.clip = Clip::create("Microphone", {}, sampleRate);
  recording.clip->state().sampleCount = int(std::lround(samples));
  return recordings.emplace(name, std::move(recording)).first->second.clip;
}

void end(const std::string& device) { recordings.erase(nameOf(device)); }

bool isRecording(const std::string& device) { return recordings.contains(nameOf(device)); }

int position(const std::string& device) {
  const auto found = recordings.find(nameOf(device));
  return found == recordings.end() ? 0 : int(found->second.samplesHeard % found->second.clip->sampleCount());
}

void simulate(std::function<float(double)> sound) { simulatedSound = std::move(sound); }

}  // namespace calm::Microphone
