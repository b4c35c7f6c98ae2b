#include <cmath>
#include <numbers>

#include "driver/Looks.h"
#include "engine/audio/Audio.h"

namespace calm {
namespace {

const std::vector<std::string> kChannels = {"Rain", "Stream", "Wind", "Birds", "Waves", "Fire", "Chimes"};

/// The first channel's samples of a clip, from `first` for `count`, wrapping round its end as a loop does.
std::vector<float> waveOf(const Clip& clip, int first, int count) {
  const std::vector<float> interleaved = clip.samples(first, count);
  std::vector<float> wave;
  for (int i = 0; i < count; ++i) wave.push_back(interleaved[std::size_t(i * clip.channels())]);
  return wave;
}

float levelOf(const std::vector<float>& wave, std::size_t from, std::size_t count) {
  double sum = 0;
  for (std::size_t i = from; i < from + count; ++i) sum += wave[i] * wave[i];
  return float(10 * std::log10(sum / double(count) + 1e-12));
}

/// How loud a clip is at a dozen frequencies from 100 Hz to 10 kHz over its first seconds, in decibels from its
/// loudest: the shape of its sound, whatever its level.
std::vector<float> colourOf(const Clip& clip) {
  const int rate = clip.sampleRate(), window = rate / 10, windows = 30;
  const std::vector<float> wave = waveOf(clip, 0, window * windows);
  std::vector<float> colour;
  for (int band = 0; band < 12; ++band) {
    const double hertz = 100 * std::pow(100.0, band / 11.0),
                 coefficient = 2 * std::cos(2 * std::numbers::pi * hertz / rate);
    double power = 0;
    for (int w = 0; w < windows; ++w) {
      double last = 0, beforeLast = 0;
      for (int i = w * window; i < (w + 1) * window; ++i)
        beforeLast = std::exchange(last, wave[std::size_t(i)] + coefficient * last - beforeLast);
      power += last * last + beforeLast * beforeLast - coefficient * last * beforeLast;
    }
    colour.push_back(float(10 * std::log10(power + 1e-12)));
  }
  const float loudest = std::ranges::max(colour);
  for (float& level : colour) level -= loudest;
  return colour;
}

class Mixer : public testing::Test {
 protected:
  explicit Mixer(Options options = {}) : game(std::move(options)) {
    game.launch("enterGame_shengYin");
    game.wait(3);  // the unlock's toast is gone by then
  }

  std::string fader(const std::string& channel) { return "*/Mixer/" + channel + "/Fader"; }
  float slider(const std::string& channel) { return game.field(fader(channel), "Slider", "value").asFloat(); }
  float volume(const std::string& channel) {
    return game.field("*/Loops/" + channel, "AudioPlayer", "volume").asFloat();
  }
  float bar() { return game.state()["bar"].asFloat(); }
  /// Where a fader's cap comes to rest for `value`, with the finger on the cap.
  Vec2 at(const std::string& channel, float value) {
    const Ref<Object> track = game.find(fader(channel));
    const Vec2 middle = game.pointOf(track);
    return {middle.x, middle.y + (value - 0.5f) * track->rect().height};
  }
  Vec2 cap(const std::string& channel) { return game.pointOf(fader(channel) + "/Handle"); }

  Play game;
};

using MixerLooks = InEveryLook<Mixer>;
CALM_IN_EVERY_LOOK(MixerLooks);

TEST_P(MixerLooks, EachFaderSetsTheLoudnessOfItsOwnLoopAndEveryMoveFeedsTheBar) {
  gallery("shengYin-start");
  EXPECT_FLOAT_EQ(volume("Rain"), 0.5f);
  EXPECT_FLOAT_EQ(volume("Birds"), 0);

  const std::vector<float> heights = {0.8f, 0.35f, 0.6f, 0.9f, 0.2f, 0.5f, 0.7f};
  for (std::size_t i = 0; i < kChannels.size(); ++i) {
    game.drag(cap(kChannels[i]), at(kChannels[i], heights[i]), 0.4f);
    game.frames(2);
  }
  for (std::size_t i = 0; i < kChannels.size(); ++i) {
    SCOPED_TRACE(kChannels[i]);
    EXPECT_NEAR(slider(kChannels[i]), heights[i], 0.02f);
    EXPECT_FLOAT_EQ(volume(kChannels[i]), slider(kChannels[i]));
  }
  const float fed = bar();
  EXPECT_GT(fed, 2);
  gallery("shengYin-play");

  // One fader pushed up and down fills the bar, a tenth at each step of the way.
  for (int sweep = 0; sweep < 80 && !game.state()["popup"].asBool(); ++sweep) {
    game.drag(cap("Waves"), at("Waves", sweep % 2 ? 0.1f : 0.95f), 0.5f);
  }
  game.wait(2);
  EXPECT_TRUE(game.state()["popup"].asBool());
  gallery("shengYin-end");
  game.closePopup();
  EXPECT_EQ(bar(), 0);
  // The spare that the lists keep in their first place is never driven.
  EXPECT_FLOAT_EQ(game.field("*/Loops/Spare", "AudioPlayer", "volume").asFloat(), 1);
}

TEST_F(Mixer, AFaderDraggedSlowlyReportsATenthForEachChange) {
  game.down(0, cap("Fire"));
  game.frames(2);
  const float before = bar();
  for (int step = 1; step <= 10; ++step) {
    game.move(0, at("Fire", 0.05f * float(step)));
    game.frames(4);
  }
  game.up(0);
  game.frames(2);
  EXPECT_NEAR(bar() - before, 1, 0.05f);
  EXPECT_NEAR(volume("Fire"), 0.5f, 0.02f);
}

TEST_F(Mixer, TheSevenLoopsSoundUnlikeEachOtherAndJoinTheirStartsWithoutASeam) {
  std::vector<std::vector<float>> colours;
  std::set<std::string> clips;
  for (const std::string& channel : kChannels) {
    SCOPED_TRACE(channel);
    const std::string path = game.field("*/Loops/" + channel, "AudioPlayer", "clip").asText();
    clips.insert(path);
    const Asset<Clip> clip = Resources::require<Clip>(path);
    EXPECT_TRUE(game.field("*/Loops/" + channel, "AudioPlayer", "loop").asBool());
    EXPECT_GE(clip->length(), 20);

    // Across the seam, neither a step larger than the loop's own nor a change of level larger than it has between
    // any other two half seconds.
    const int rate = clip->sampleRate(), frames = clip->sampleCount();
    const std::size_t half = std::size_t(rate / 2), halves = std::size_t(frames) / half;
    const std::vector<float> whole = waveOf(*clip, frames - int(half), int(half * (halves + 1)));
    float largestJump = 0;
    for (std::size_t h = 1; h < halves; ++h) {
      largestJump =
          std::max(largestJump, std::abs(levelOf(whole, h * half, half) - levelOf(whole, (h + 1) * half, half)));
    }
    const std::vector<float> seam = waveOf(*clip, frames - rate / 2, rate);
    std::vector<float> steps;
    for (std::size_t i = 1; i < seam.size(); ++i) steps.push_back(std::abs(seam[i] - seam[i - 1]));
    const float atSeam = steps[std::size_t(rate / 2 - 1)];
    std::ranges::sort(steps);
    EXPECT_LE(atSeam, steps[steps.size() * 99 / 100]);
    EXPECT_LE(std::abs(levelOf(whole, 0, half) - levelOf(whole, half, half)), largestJump);
    colours.push_back(colourOf(*clip));
  }
  EXPECT_EQ(clips.size(), kChannels.size());
  for (std::size_t a = 0; a < colours.size(); ++a) {
    for (std::size_t b = a + 1; b < colours.size(); ++b) {
      float apart = 0;
      for (std::size_t band = 0; band < colours[a].size(); ++band) {
        apart = std::max(apart, std::abs(colours[a][band] - colours[b][band]));
      }
      EXPECT_GT(apart, 6) << kChannels[a] << " and " << kChannels[b] << " have the same colour of sound";
    }
  }
}

}  // namespace
}  // namespace calm
