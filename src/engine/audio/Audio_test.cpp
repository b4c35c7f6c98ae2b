/*
 * Plays generated, recorded and damaged clips frame by frame and checks the position, the clips
 * named as sounding and the simulated mix. The Sound tests share a fixture with one speaker and a
 * clip of a second, whose two halves differ in pitch so that the frequency heard tells the place.
 * Their numbers rest on 60 frames a second and, for that clip, a sine of peak 0.5. The last tests
 * use an engine without a sound device and a file source that serves damaged files.
 */
#include "engine/audio/Audio.h"

#include <numbers>

#include "driver/Testing.h"
#include "engine/audio/ClipState.h"
#include "engine/audio/Microphone.h"

namespace calm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

float sine(double seconds, double hertz) { return 0.5f * float(std::sin(2 * std::numbers::pi * hertz * seconds)); }

/// A second long: 440 Hz, then 1320 Hz.
Asset<Clip> lowThenHigh() {
  std::vector<float> samples(Audio::kMixRate);
  for (int i = 0; i < Audio::kMixRate; ++i)
    samples[i] = sine(double(i) / Audio::kMixRate, 2 * i < Audio::kMixRate ? 440 : 1320);
  return Clip::create("lowThenHigh", samples, Audio::kMixRate);
}

class Sound : public testing::Test {
 protected:
  Sound() { player->clip = lowThenHigh(); }

  /// Lets a change settle for two frames, then listens to the left speaker for a tenth of a second.
  Heard listen() {
    // These eight frames count towards a clip's length, so tests of timing add them in.
    game.frames(8);
    return calm::listen();
  }

  int framesUntilSilent() {
    int frames = 0;
    for (; player->isPlaying() && frames < 1000; ++frames) game.frames();
    return frames;
  }

  Fixture game;
  Ref<AudioPlayer> player = game.spawn(R"({"name": "Speaker", "AudioPlayer": {}})")->get<AudioPlayer>();
};

TEST_F(Sound, VolumesMultiplyAndAreClamped) {
  player->loop = true;
  player->volume = 3;
  player->play();
  EXPECT_NEAR(listen().peak, 0.5f, 0.01f);
  player->volume = 0.5f;
  Audio::setVolume(0.5f);
  // The sine's 0.5, times 0.5 for the player and 0.5 for the listener, is 0.125.
  EXPECT_NEAR(listen().peak, 0.125f, 0.01f);
  player->mute = true;
  EXPECT_EQ(listen().peak, 0);
  player->mute = false;
  EXPECT_NEAR(listen().peak, 0.125f, 0.01f);
}

TEST_F(Sound, PitchResamplesAndANegativeOnePlaysBackwards) {
  struct Case {
    float pitch, firstHertz;
    int frames;
  };
  // Pitch 2 doubles 440 Hz to 880 and halves 60 frames to 30. At -0.5 the clip begins in its 1320
  // Hz half, heard at 660, and lasts 120 frames.
  for (const Case& c : {Case{1, 440, 60}, {2, 880, 30}, {-1, 1320, 60}, {-0.5f, 660, 120}}) {
    SCOPED_TRACE(c.pitch);
    player->play();
    // Set after play(), the pitch still decides where the clip begins, because a voice picks its
    // end at the first advance.
    player->pitch = c.pitch;
    EXPECT_NEAR(listen().hertz, c.firstHertz, 15);
    EXPECT_EQ(8 + framesUntilSilent(), c.frames);
  }
}

TEST_F(Sound, TimingHoldsWhenMutedAndWhenGameTimeStands) {
  Audio::setVolume(0);
  Time::setScale(0);
  player->play();
  game.frames(30);
  EXPECT_NEAR(player->position(), 0.5f, 1e-3f);
  EXPECT_EQ(framesUntilSilent(), 30);
  EXPECT_EQ(Audio::takePeak(), 0);

  player->loop = true;
  player->play();
  // 135 frames are 2.25 seconds: two whole rounds of the clip and 0.25 of the third.
  game.frames(135);
  EXPECT_NEAR(player->position(), 0.25f, 1e-3f);
}

TEST_F(Sound, PausesHoldThePlaceAndSeekingMovesIt) {
  // The player is stopped, so the place is kept as a cue; 0.6 lies in the half at 1320 Hz.
  player->seek(0.6f);
  player->play();
  EXPECT_NEAR(listen().hertz, 1320, 15);
  player->seek(0);
  EXPECT_NEAR(listen().hertz, 440, 15);

  const float place = player->position();
  player->pause();
  EXPECT_EQ(listen().peak, 0);
  EXPECT_FALSE(player->isPlaying());
  player->resume();
  // No frame passes between resume() and this pause, so the place taken above must still hold.
  Audio::setPaused(true);
  EXPECT_EQ(listen().peak, 0);
  EXPECT_TRUE(player->isPlaying());
  EXPECT_EQ(player->position(), place);
  Audio::setPaused(false);
  EXPECT_NEAR(listen().hertz, 440, 15);
}

TEST_F(Sound, OneShotsAddUpWithoutClippingAndEndWithTheirPlayer) {
  player->playOneShot(player->clip, 0.25f);
  player->playOneShot(player->clip, 0.5f);
  // The shots start in the same frame and so in phase: 0.5 * 0.25 + 0.5 * 0.5 = 0.375.
  EXPECT_NEAR(listen().peak, 0.375f, 0.01f);
  EXPECT_THAT(Audio::takeStarted(), ElementsAre("lowThenHigh", "lowThenHigh"));

  // At a peak of 0.5, 300 shots would add up to 150 if nothing held the mix down.
  for (int i = 0; i < 300; ++i) player->playOneShot(player->clip);
  game.frames(8);
  EXPECT_LE(Audio::takePeak(), 1.001f);

  player->object()->setActive(false);
  player->play();
  EXPECT_THAT(Audio::playing(), IsEmpty());
  EXPECT_EQ(listen().peak, 0);

  // Set while the player is hidden, so that showing it calls play() through onEnable.
  player->playOnEnable = true;
  player->object()->setActive(true);
  EXPECT_GT(listen().peak, 0.1f);
  player->object()->destroy();
  EXPECT_EQ(listen().peak, 0);
  EXPECT_THAT(Audio::playing(), IsEmpty());
}

TEST_F(Sound, ManySoundsAtOnceStayUnderMinusThreeDecibelsAndOneAloneIsNotTurnedDown) {
  // About 0.708. Two of these clips in phase would reach 1.
  const float ceiling = std::pow(10.f, -3 / 20.f);
  struct Case {
    int count;
    float pitch;
    bool loop;
  };
  for (const Case& c : {Case{1, 1, false}, {2, 1, false}, {5, 1, false}, {3, 1.7f, false}, {3, 1, true}}) {
    SCOPED_TRACE(testing::Message() << c.count << " at the pitch " << c.pitch << (c.loop ? ", looping" : ""));
    std::vector<Ref<AudioPlayer>> players{player};
    for (int i = 1; i < c.count; ++i) players.push_back(game.spawn(R"({"AudioPlayer": {}})")->get<AudioPlayer>());
    for (const Ref<AudioPlayer>& each : players) {
      each->clip = player->clip;
      each->pitch = c.pitch;
      each->loop = c.loop;
      each->play();
    }
    Audio::takePeak();
    game.frames(30);
    const float peak = Audio::takePeak();
    if (c.count == 1) {
      EXPECT_NEAR(peak, 0.5f, 0.01f);
    } else {
      EXPECT_THAT(peak, testing::AllOf(testing::Gt(0.6f), testing::Lt(ceiling)));
    }
    // Starts at 1 because the first player is the fixture's and serves the later cases.
    for (std::size_t i = 1; i < players.size(); ++i) players[i]->object()->destroy();
    player->stop();
    player->pitch = 1;
    player->loop = false;
    game.frames(60);
  }
  // The level comes back once the crowd has gone.
  player->play();
  EXPECT_NEAR(listen().peak, 0.5f, 0.01f);
}

TEST_F(Sound, AClickThatJoinsASteadySoundIsNotHeardOverItAtTheOldLevel) {
  const float ceiling = std::pow(10.f, -3 / 20.f);
  // Under the ceiling alone, so the bed plays at full level until a click starts over it.
  player->clip = Clip::create("bed", std::vector<float>(2 * Audio::kMixRate, 0.45f), Audio::kMixRate);
  // A tenth of a second that dies away within a few hundredths, so its peak of about 0.62 lies at
  // the very start. On the bed of 0.45 it would reach about 1.07.
  std::vector<float> snap(Audio::kMixRate / 10);
  for (std::size_t i = 0; i < snap.size(); ++i) {
    const double seconds = double(i) / Audio::kMixRate;
    snap[i] = 0.63f * float(std::sin(2 * std::numbers::pi * 2000 * seconds) * std::exp(-seconds / 0.01));
  }
  const Asset<Clip> click = Clip::create("click", snap, Audio::kMixRate);
  // One click, two in one frame, and one in each of two frames in a row.
  for (const std::vector<int>& clicks : {std::vector{1}, {2}, {1, 1}}) {
    SCOPED_TRACE(testing::Message() << "clicks in each frame: " << testing::PrintToString(clicks));
    player->play();
    game.frames(20);
    Audio::takePeak();
    for (int count : clicks) {
      for (int i = 0; i < count; ++i) player->playOneShot(click);
      game.frames();
    }
    game.frames(10);
    EXPECT_THAT(Audio::takePeak(), testing::AllOf(testing::Gt(0.6f), testing::Lt(ceiling)));
    player->stop();
    game.frames(60);
  }
}

TEST_F(Sound, StoppingAndResumingInMidWaveDoNotClick) {
  // A constant level shows any sudden start or stop as a step of up to 0.5, which a wave could
  // hide.
  player->clip = Clip::create("level", std::vector<float>(Audio::kMixRate, 0.5f), Audio::kMixRate);
  player->play();
  game.frames(5);
  player->pause();
  game.frames(3);
  player->resume();
  game.frames(3);
  player->stop();
  game.frames(3);
  // Ten of the fourteen frames: they begin one frame before the pause and take in the pause, the
  // resuming and the stop, but not the first start.
  const std::vector<float> mix = Audio::recentMix(10 * Time::kFrame);
  float largestStep = 0;
  // Samples are interleaved, so i - 2 is the same speaker's sample before.
  for (std::size_t i = 2; i < mix.size(); ++i) largestStep = std::max(largestStep, std::abs(mix[i] - mix[i - 2]));
  EXPECT_THAT(largestStep, testing::AllOf(testing::Gt(0), testing::Lt(0.02f)));
}

TEST_F(Sound, FallsOffWithTheDistanceFromTheCamera) {
  game.spawn(R"({"name": "Eye", "position": [0, 0, -6], "Camera": {}})");
  player->fallsOff = true;
  player->farDistance = 11;
  player->play();
  // The camera is 6 away: (11 - 6) / (11 - 1) = 0.5, times the sine's 0.5.
  EXPECT_NEAR(listen().peak, 0.25f, 0.01f);
}

// A source that falls off with the distance may go with its object while it sounds: nothing reads the object then.
TEST_F(Sound, ASourceThatFallsOffGoesWithItsObject) {
  game.spawn(R"({"name": "Eye", "position": [0, 0, -6], "Camera": {}})");
  player->fallsOff = true;
  player->loop = true;
  player->play();
  game.frames(2);
  player->object()->destroy();
  game.frames(3);
  EXPECT_FALSE(player);
  EXPECT_LT(listen().peak, 0.01f);
}

TEST_F(Sound, ARecordingFillsWithTheFramesAndPlaysBack) {
  EXPECT_FALSE(Microphone::start("", false, 1, 16000));
  Microphone::simulate([](double seconds) { return sine(seconds, 800); });

  player->clip = Microphone::start("", false, 60, 16000);
  game.frames(30);
  EXPECT_EQ(Microphone::position(), 8000);
  EXPECT_THAT(player->clip->samples(7995, 1), ElementsAre(sine(7995 / 16000.0, 800)));
  Microphone::end();
  EXPECT_FALSE(Microphone::isRecording());
  EXPECT_EQ(player->clip->length(), 60);
  player->play();
  EXPECT_NEAR(listen().hertz, 800, 15);
  // With the eight frames before, this passes the half second that was recorded; the rest of the
  // 60 seconds plays as silence.
  game.frames(30);
  EXPECT_EQ(listen().peak, 0);
  EXPECT_TRUE(player->isPlaying());

  for (bool loop : {false, true}) {
    Microphone::start("", loop, 0.5f, 16000);
    game.frames(45);
    EXPECT_EQ(Microphone::isRecording(Microphone::devices()[0]), loop);
    // 45 frames are 12000 samples. A loop of 8000 has wrapped round to 4000, while a single take
    // has ended and reports 0.
    EXPECT_EQ(Microphone::position(), loop ? 4000 : 0);
  }
}

TEST_F(Sound, ALongLoopThatBeginsSilentIsDecodedBeforeItIsTurnedUp) {
  const Asset<Clip> hum = Resources::require<Clip>("audio-fixtures/longHum");
  player->clip = hum;
  player->loop = true;
  player->volume = 0;
  player->play();
  game.frames(2);
  EXPECT_TRUE(hum->state().buffers[0].valid()) << "it is decoded on the side, not in the frame that turns it up";
  EXPECT_EQ(listen().peak, 0);
  player->volume = 1;
  EXPECT_GT(listen().peak, 0.02f) << "and the simulated mix has it at once";
}

TEST(SoundWithoutADevice, KeepsItsTiming) {
  // OpenAL Soft reads this when it looks for a device, so it has to be set before the engine
  // starts.
  setenv("ALSOFT_DRIVERS", "none", 1);
  Engine engine({.dataFolder = executableFolder() + "/scratch/no-sound-device"});
  EXPECT_THAT(Log::take(), testing::Contains(testing::HasSubstr("no sound device")));
  Ref<AudioPlayer> player = instantiate(Template::fromJson(Json::parse(R"({"AudioPlayer": {}})")))->get<AudioPlayer>();
  player->playOneShot(lowThenHigh());
  int frames = 0;
  for (; player->isPlaying() && frames < 1000; ++frames) engine.advance();
  // The one-second clip takes its 60 frames though no device makes it heard.
  EXPECT_EQ(frames, 60);
}

/// Serves the named files cut to half their length, and picture bytes in place of a sound.
class CutFiles : public FileSource {
 public:
  bool has(const std::string& file) const override { return file.starts_with("cut/"); }
  std::optional<std::string> read(const std::string& file) const override {
    if (file == "cut/picture.flac") return readFile(executableFolder() + "/resources/paoMo/atlas-1.png");
    const std::optional<std::string> whole = readFile(executableFolder() + "/resources/yuGang/" + file.substr(4));
    return whole ? std::optional(whole->substr(0, whole->size() / 2)) : std::nullopt;
  }
};

int linesSaying(const std::vector<std::string>& lines, const std::string& words) {
  return int(std::ranges::count_if(lines, [&](const std::string& line) { return line.find(words) != line.npos; }));
}

TEST(DamagedSound, ATruncatedClipIsLoggedOnceWithItsNameAndAPictureForASoundOnce) {
  Fixture game;
  Resources::mount(std::make_shared<CutFiles>());
  Log::take();
  // The clip goes at the end of each round, so it is loaded and decoded afresh three times while
  // one line is expected.
  for (int play = 0; play < 3; ++play) {
    const Asset<Clip> cut = Resources::load<Clip>("cut/water");
    ASSERT_TRUE(cut);
    const std::vector<float> samples = cut->samples(0, cut->sampleCount());
    EXPECT_EQ(int(samples.size()), cut->sampleCount() * cut->channels()) << "its length stays the file's own";
    EXPECT_FALSE(Resources::load<Clip>("cut/picture"));
  }
  const std::vector<std::string> lines = Log::take();
  EXPECT_EQ(linesSaying(lines, "\"cut/water\" is damaged"), 1);
  EXPECT_EQ(linesSaying(lines, "\"cut/picture\""), 1);
}

}  // namespace
}  // namespace calm
