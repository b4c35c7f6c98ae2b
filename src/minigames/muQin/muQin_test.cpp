/*
 * Plays the piano with simulated fingers and checks which notes sound, which keys look held and
 * how far the bar fills. Heard notes come from the driver's list of started clips, which each
 * request empties, so the tests ask once just before the part they measure. The last test examines
 * the clips themselves: `semitonesOf` gives the pitch a key should have, and `pitchNear` searches
 * the samples for the one it has.
 */
#include <cmath>
#include <numbers>

#include "driver/Looks.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"

namespace calm {
namespace {

// Ordered from low to high, because the sliding test goes from each entry to the next and expects
// the notes in this order.
const std::vector<std::string> kWhites = {"C4", "D4", "E4", "F4", "G4", "A4", "B4", "C5", "D5", "E5"};
const std::vector<std::string> kBlacks = {"Cs4", "Ds4", "Fs4", "Gs4", "As4", "Cs5", "Ds5"};

/// The key of the piano, counted in semitones from middle C.
int semitonesOf(const std::string& note) {
  static const std::map<char, int> kSteps = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
  // An `s` in second place marks a sharp and the last digit is the octave: Cs5 is 0 + 1 + 12 * (5
  // - 4) = 13.
  return kSteps.at(note[0]) + (note[1] == 's') + 12 * (note.back() - '4');
}

/// How strongly a clip sounds `hertz` over the stretch of it that it is given.
float strengthAt(const std::vector<float>& wave, int rate, float hertz) {
  // This is the Goertzel algorithm, which measures a single frequency. Its result is an unscaled
  // power, so it only compares pitches over the same samples.
  const double step = 2 * std::numbers::pi * hertz / rate, coefficient = 2 * std::cos(step);
  double last = 0, beforeLast = 0;
  for (float sample : wave) beforeLast = std::exchange(last, sample + coefficient * last - beforeLast);
  return float(last * last + beforeLast * beforeLast - coefficient * last * beforeLast);
}

/// The strongest pitch of a clip within half an octave either way of `near`: its fundamental, for a note that is
/// near the one it should be, since its next partial lies an octave higher.
float pitchNear(const Clip& clip, float near) {
  const int rate = clip.sampleRate(), channels = clip.channels(), count = rate * 2 / 5;
  // Skips the first twentieth of a second and takes two fifths: at a rate of 44100, 17640 frames
  // from frame 2205 on.
  const std::vector<float> interleaved = clip.samples(rate / 20, count);
  std::vector<float> wave;
  for (int i = 0; i < count; ++i) wave.push_back(interleaved[std::size_t(i * channels)]);
  // -1 lies below the power of silence, so a silent clip yields the bottom of the range, about
  // 0.71 of `near`, which the pitch test rejects.
  float best = 0, strongest = -1;
  // Steps of 0.2 percent are finer than the 0.5 percent that the pitch test allows.
  for (float hertz = near / std::numbers::sqrt2_v<float>; hertz < near * std::numbers::sqrt2_v<float>;
       hertz *= 1.002f) {
    if (const float strength = strengthAt(wave, rate, hertz); strength > strongest) {
      strongest = strength;
      best = hertz;
    }
  }
  return best;
}

// The constructor does not launch the game, so a test can store settings before it calls `start`.
class Piano : public testing::Test {
 protected:
  explicit Piano(Options options = {}) : game(std::move(options)) {}

  void start() {
    game.launch("enterGame_muQin");
    game.wait(1);
  }
  std::string key(const std::string& note) { return "*/Keys/" + note; }
  /// Low on a white key, clear of the black ones.
  Vec2 lowOn(const std::string& note) { return game.pointOf(key(note)) - Vec2(0, 200); }
  // A held key has an alpha of 80/255, about 0.31, and a key at rest has 1, so 0.5 tells them
  // apart.
  bool held(const std::string& note) { return game.field(key(note), "Image", "color")[3].asFloat() < 0.5f; }
  float bar() { return game.state()["bar"].asFloat(); }
  std::vector<std::string> notesHeard() {
    std::vector<std::string> notes;
    const Json started = game.run("sounds")["clips"];
    for (const Json& clip : started.items()) {
      if (clip.asText().starts_with("muQin/")) notes.push_back(clip.asText().substr(6));
    }
    return notes;
  }
  /// One finger from the lowest key to the highest and back.
  void glissando() { game.stroke({lowOn("C4"), lowOn("E5"), lowOn("C4")}, 1.2f); }

  Play game;
};

using PianoLooks = InEveryLook<Piano>;
CALM_IN_EVERY_LOOK(PianoLooks);

TEST_P(PianoLooks, PlaysATuneKeyByKeyAndFillsTheBarWithRunsUpAndDown) {
  start();
  gallery("muQin-start");
  game.run("sounds");
  const std::vector<std::string> tune = {"C4", "C4", "G4", "G4", "A4", "A4", "G4",
                                         "F4", "F4", "E4", "E4", "D4", "D4", "C4"};
  for (const std::string& note : tune) {
    game.tap(lowOn(note));
    game.wait(0.25f);
  }
  EXPECT_EQ(notesHeard(), tune);
  EXPECT_NEAR(bar(), 0.3f * float(tune.size()), 0.01f);

  // A chord of three fingers holds three keys down together.
  game.down(0, lowOn("C4"));
  game.down(1, lowOn("E4"));
  game.down(2, game.pointOf(key("Fs4")));
  game.frames(3);
  EXPECT_TRUE(held("C4") && held("E4") && held("Fs4"));
  EXPECT_FALSE(held("D4"));
  gallery("muQin-play");
  for (int finger = 0; finger < 3; ++finger) game.up(finger);
  game.frames(2);
  EXPECT_FALSE(held("C4") || held("E4") || held("Fs4"));

  // A run crosses ten keys going up and nine coming back, worth 19 * 0.3 = 5.7, so about 17 runs
  // fill the bar. The cap of 40 ends the loop if the popup never comes.
  for (int run = 0; run < 40 && !game.state()["popup"].asBool(); ++run) glissando();
  game.wait(2);
  EXPECT_TRUE(game.state()["popup"].asBool());
  gallery("muQin-end");
  game.closePopup();
  EXPECT_EQ(bar(), 0);
}

TEST_F(Piano, AFingerSlidingAlongTheKeysPlaysEachOneOnceAndHoldsItDownUntilItLeaves) {
  start();
  game.run("sounds");
  game.down(0, lowOn("C4"));
  game.frames(2);
  for (std::size_t i = 1; i < kWhites.size(); ++i) {
    game.move(0, lowOn(kWhites[i]));
    game.frames(2);
    EXPECT_TRUE(held(kWhites[i])) << kWhites[i];
    EXPECT_FALSE(held(kWhites[i - 1])) << kWhites[i - 1];
  }
  game.up(0);
  game.frames(2);
  EXPECT_FALSE(held("E5"));
  EXPECT_EQ(notesHeard(), kWhites);
  EXPECT_NEAR(bar(), 0.3f * float(kWhites.size()), 0.01f);

  // A mouse that only hovers plays nothing.
  InputDevice::mouseMove(lowOn("C4"));
  game.frames(2);
  InputDevice::mouseMove(lowOn("G4"));
  game.frames(2);
  // The check of the slide emptied the list, so a note here could only come from the hovering.
  EXPECT_TRUE(notesHeard().empty());
}

TEST_F(Piano, WithSoundOffTheKeysStillGoDownAndFeedTheBar) {
  ASSERT_TRUE(game.run(R"(store IsOpenSound '"off"')")["ok"].asBool());
  start();
  game.run("sounds");
  game.down(0, lowOn("C4"));
  game.frames(2);
  game.move(0, lowOn("D4"));
  game.frames(2);
  EXPECT_TRUE(held("D4"));
  game.up(0);
  game.frames(2);
  EXPECT_EQ(notesHeard(), std::vector<std::string>{});
  // One press and one slide give 2 * 0.3, although no clip was started.
  EXPECT_NEAR(bar(), 0.6f, 0.01f);
}

TEST_F(Piano, EveryKeyIsAPianoNoteAtItsOwnPitch) {
  start();
  for (const std::string& note : [] {
         std::vector<std::string> all = kWhites;
         all.insert(all.end(), kBlacks.begin(), kBlacks.end());
         return all;
       }()) {
    const std::string clip = game.field(key(note), "AudioPlayer", "clip").asText();
    EXPECT_EQ(clip, "muQin/" + note);
    // Each semitone multiplies the pitch of middle C by the twelfth root of 2: A4, nine steps up,
    // comes to 440 Hz.
    const float expected = 261.626f * std::pow(2.f, float(semitonesOf(note)) / 12);
    EXPECT_NEAR(pitchNear(*Resources::require<Clip>(clip), expected) / expected, 1, 0.005f) << note;
  }
}

}  // namespace
}  // namespace calm
