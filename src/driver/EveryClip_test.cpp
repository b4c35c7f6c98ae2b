#include <filesystem>
#include <numbers>

#include "driver/Testing.h"
#include "engine/audio/Audio.h"

namespace calm {
namespace {

namespace fs = std::filesystem;

/// Peaks stay under -3 dBFS.
const float kCeiling = std::pow(10.f, -3 / 20.f);
/// A first or last sample further from zero than this (-48 dBFS) is a step from or to silence: a click.
constexpr float kStep = 0.004f;
/// Music loops for at least this long.
constexpr float kShortestMusicSeconds = 30;
/// A loop's level may differ across its seam by so much, since a sustained sound has its own swells.
constexpr float kLevelJumpDecibels = 6;

float levelOf(std::span<const float> samples) {
  double sum = 0;
  for (float sample : samples) sum += sample * sample;
  return float(std::sqrt(sum / std::max<std::size_t>(samples.size(), 1)));
}

/// What is wrong with a clip. A clip that does not end in silence is a loop, and must join its start without a step
/// or a jump in level; music loops are named `music`.
std::vector<std::string> faultsOf(const Clip& clip, bool isMusic) {
  std::vector<std::string> faults;
  const int channels = clip.channels(), frames = clip.sampleCount();
  const std::vector<float> samples = clip.samples(0, frames);
  if (frames < 2) return {"is empty"};
  const float peak = std::max(std::ranges::max(samples), -std::ranges::min(samples));
  if (peak >= kCeiling) faults.push_back(format("peaks at {:.1f} dBFS", 20 * std::log10(peak)));
  if (isMusic && clip.length() < kShortestMusicSeconds) faults.push_back(format("is music of {:.1f} s", clip.length()));

  const auto at = [&](int frame, int channel) { return samples[std::size_t(frame) * channels + channel]; };
  const int near = std::min(frames / 2, Audio::kMixRate / 200), around = std::min(frames / 2, Audio::kMixRate / 20);
  bool loops = false;
  for (int channel = 0; channel < channels; ++channel) {
    const float first = at(0, channel), last = at(frames - 1, channel);
    if (std::abs(first) > kStep) faults.push_back(format("starts with a step of {:.4f}", first));
    if (std::abs(last) <= kStep) continue;
    loops = true;
    // A loop: the seam may be no larger a step than the largest within five milliseconds of it.
    float largest = 0;
    for (int i = 1; i < near; ++i) {
      largest = std::max({largest, std::abs(at(i, channel) - at(i - 1, channel)),
                          std::abs(at(frames - i, channel) - at(frames - i - 1, channel))});
    }
    if (std::abs(last - first) > std::max(kStep, 1.5f * largest)) {
      faults.push_back(format("ends with a step of {:.4f}, where a loop's seam would be {:.4f}", last, last - first));
    }
  }
  // Music may begin on a beat after a quiet bar, but a sustained loop is as loud on either side of its seam.
  if (loops && !isMusic) {
    const std::span<const float> all(samples);
    const float before = levelOf(all.last(std::size_t(around) * channels)),
                after = levelOf(all.first(std::size_t(around) * channels));
    const float jump = 20 * std::log10(std::max(before, 1e-6f) / std::max(after, 1e-6f));
    if (std::abs(jump) > kLevelJumpDecibels) faults.push_back(format("jumps by {:.1f} dB at its seam", jump));
  }
  return faults;
}

std::vector<std::string> bakedClips() {
  std::vector<std::string> paths;
  const fs::path root = fs::path(executableFolder()) / "resources";
  for (const fs::path& file : fs::recursive_directory_iterator(root)) {
    if (file.extension() == ".flac") paths.push_back(file.lexically_relative(root).replace_extension().string());
  }
  std::ranges::sort(paths);
  return paths;
}

bool isMusic(const std::string& path) { return fs::path(path).filename() == "music"; }

TEST(EveryClip, PeaksUnderMinusThreeDecibelsNeverClicksAndLoopsWithoutASeam) {
  Fixture game;
  const std::vector<std::string> paths = bakedClips();
  ASSERT_GT(paths.size(), 100);
  int music = 0;
  for (const std::string& path : paths) {
    const Asset<Clip> clip = Resources::require<Clip>(path);
    EXPECT_THAT(faultsOf(*clip, isMusic(path)), testing::IsEmpty()) << path;
    music += isMusic(path);
  }
  EXPECT_GE(music, 2) << "the menu and the kaleidoscope have music";
}

TEST(EveryClip, CheckFindsEachKindOfFault) {
  Fixture game;
  constexpr int kRate = Audio::kMixRate;
  // `shape` of the time in seconds and the fraction of the clip gone.
  const auto make = [](float seconds, auto shape) {
    std::vector<float> samples(std::size_t(seconds * kRate));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = shape(float(i) / kRate, float(i) / samples.size());
    return Clip::create("made", std::move(samples), kRate);
  };
  const auto tone = [](float t, float hertz = 440) { return std::sin(2 * std::numbers::pi_v<float> * hertz * t); };
  const auto swell = [](float along) { return std::sin(std::numbers::pi_v<float> * along); };

  struct Case {
    const char* name;
    Asset<Clip> clip;
    bool music;
    const char* fault;
  };
  const Case cases[] = {
      {"a clean note", make(0.5f, [&](float t, float along) { return 0.5f * tone(t) * swell(along); }), false, ""},
      {"a seamless loop",
       make(2, [&](float t,
                   float) { return 0.3f * tone(t, 1000) * (0.8f + 0.2f * std::cos(std::numbers::pi_v<float> * t)); }),
       false, ""},
      {"too loud", make(0.5f, [&](float t, float along) { return 0.8f * tone(t) * swell(along); }), false, "peaks"},
      {"cut in", make(0.5f, [&](float t, float along) { return 0.3f * tone(t + 0.0006f) * (1 - along); }), false,
       "starts with a step"},
      {"cut off", make(0.5f, [&](float t, float along) { return 0.3f * tone(t, 440.5f) * along; }), false,
       "ends with a step"},
      {"a loop that fades", make(2, [&](float t, float along) { return tone(t, 1000) * (0.5f - 0.4f * along); }), false,
       "jumps by"},
      {"short music", make(10, [&](float t, float along) { return 0.3f * tone(t) * swell(along); }), true,
       "is music of 10.0 s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> faults = faultsOf(*c.clip, c.music);
    if (*c.fault) {
      EXPECT_THAT(faults, testing::Contains(testing::HasSubstr(c.fault)));
    } else {
      EXPECT_THAT(faults, testing::IsEmpty());
    }
  }
}

}  // namespace
}  // namespace calm
