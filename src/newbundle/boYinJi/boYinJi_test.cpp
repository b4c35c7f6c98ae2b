/*
 * Plays the broadcasting mini-game through taps and waits and checks what appears on stage, what
 * is heard and which state the game reports, then tests the microphone probes on their own.
 * Broadcaster opens the game and reads its state; its subclasses vary the host and whether a
 * simulated microphone hears a steady tone. That tone links recording to playback, because it can
 * be recognised again in the mixed output. The simulated microphone is shared by the whole
 * process, so it must be set before a game starts and is cleared when a fixture ends. Most waits
 * are chosen to land just before or just after a timed change.
 */
#include "driver/PlayTest.h"
#include "driver/Testing.h"
#include "engine/anim/Skeleton.h"
#include "engine/audio/Microphone.h"
#include "newbundle/boYinJi/TestMicro.h"
#include "newbundle/boYinJi/VoiceProbes.h"
#include "platform/QXLocalStorage.h"

namespace calm {
namespace {

using testing::HasSubstr;

// This pitch is both what the simulated microphone hears and what toneLevel searches for, so the
// two must share the constant.
constexpr double kToneHertz = 600;
// The peak is 0.5, so thresholds such as 0.4 further down mean that nearly the full tone is
// present.
float tone(double seconds) { return 0.5f * float(std::sin(2 * std::numbers::pi * kToneHertz * seconds)); }

/// The tone's amplitude in the left speaker over the last tenth of a second, whatever else plays.
float toneLevel() {
  // This correlates the mix with a cosine and a sine of the tone's pitch, as one term of a Fourier
  // transform. A tenth of a second holds 60 whole cycles of 600 Hz, so steady sounds at other
  // multiples of 10 Hz cancel out. Samples are interleaved by speaker, hence the index 2 * i for
  // the left one.
  const std::vector<float> mix = Audio::recentMix(0.1f);
  const double step = 2 * std::numbers::pi * kToneHertz / Audio::kMixRate;
  double real = 0, imaginary = 0;
  const std::size_t count = mix.size() / 2;
  for (std::size_t i = 0; i < count; ++i) {
    real += mix[2 * i] * std::cos(step * double(i));
    imaginary += mix[2 * i] * std::sin(step * double(i));
  }
  // A sine of amplitude A adds up to A * count / 2, whatever its phase, so doubling and dividing
  // by the count gives A back. An empty mix gives 0 instead of a division by zero.
  return count ? float(2 * std::hypot(real, imaginary) / double(count)) : 0;
}

class Broadcaster : public GameTest {
 protected:
  explicit Broadcaster(Options options = {}) : GameTest("enterGame_boYinJi", std::move(options), 0.5f) {}
  // The simulation is global, so without this the tone would still be heard by a later test that
  // expects no microphone.
  ~Broadcaster() override { Microphone::simulate({}); }

  Json field(const char* name) { return game.field("*boYinJi(Clone)", "BoYinJi_Game_Control", name); }
  std::string label() { return game.find("*/Info/Label")->get<Text>()->text; }
  // The dancer must be the one on stage, since the result of the search is used without a check
  // and the dancers not chosen are not found.
  std::string playing(int dancer) {
    return game.find(format("*/Dancer{}", dancer))->get<UiSkeleton>()->animationName();
  }
  Ref<AudioPlayer> songs() { return game.find("*boYinJi(Clone)/Songs")->get<AudioPlayer>(); }
  /// The states by name.
  std::string sumState() {
    // The stored number is an index into these names, so 1 reads as "luYin" and their order must
    // follow the game's numbering. A number past the end makes at() throw, which fails the test.
    return std::array{"tingGe", "luYin", "start"}.at(std::size_t(field("boYinJi_Game_Sum_State").asInt()));
  }
  std::string recordState() {
    return std::array{"idle", "Luing", "playingRecond"}.at(std::size_t(field("boYinJi_Game_LuYin_State").asInt()));
  }
};
using BroadcasterLooks = InEveryLook<Broadcaster>;
CALM_IN_EVERY_LOOK(BroadcasterLooks);

TEST_P(BroadcasterLooks, SingsItsSongsDancesToATapAndUnlocksADancerByAVideo) {
  EXPECT_FALSE(game.find("*/Record")) << "this host offers no recording";
  EXPECT_FALSE(game.find("*/touchTip_record"));
  EXPECT_TRUE(game.find("*/touchTip_listen"));
  EXPECT_EQ(playing(1), "daiji");
  gallery("boYinJi-start");

  // Each listen plays the next song, at the dancer's own pitch, while two different notes dance.
  std::vector<std::string> heard;
  // Four presses over three songs show the wrap: song1, song2, song3 and song1 again.
  for (int press = 0; press < 4; ++press) {
    game.tap("*/Listen");
    game.wait(0.3f);
    heard.push_back(songs()->clip->path);
    EXPECT_TRUE(songs()->isPlaying());
  }
  EXPECT_THAT(heard,
              testing::ElementsAre(HasSubstr("song1"), HasSubstr("song2"), HasSubstr("song3"), HasSubstr("song1")));
  EXPECT_FLOAT_EQ(songs()->pitch, 1) << "the template's pitch until a dancer is chosen";
  EXPECT_FALSE(game.find("*/touchTip_listen"));
  EXPECT_EQ(playing(1), "tw1");
  EXPECT_TRUE(game.find("*/Rays1"));
  const std::string first = game.find("*/Note1")->get<UiSkeleton>()->animationName();
  const std::string second = game.find("*/Note2")->get<UiSkeleton>()->animationName();
  EXPECT_NE(first, second);
  EXPECT_GT(listen().peak, 0.02f) << "the song is heard";
  game.wait(5);
  EXPECT_NE(game.find("*/Note1")->get<UiSkeleton>()->animationName(), first) << "the notes change every 5 s";
  EXPECT_NE(game.find("*/Note2")->get<UiSkeleton>()->animationName(), second);

  // In the listening state a tap never repeats the dance that is playing.
  for (int tap = 0; tap < 6; ++tap) {
    // Read before the tap, because the claim is about the change: with three dances, one of the
    // two others has to follow.
    const std::string before = playing(1);
    game.tap("*/Stage/Touch");
    game.wait(0.2f);
    EXPECT_NE(playing(1), before);
    EXPECT_THAT(playing(1), testing::AnyOf("tw1", "tw2", "tw3"));
  }
  gallery("boYinJi-play");

  // The bunny is behind a video; once watched, it takes the stage and the songs go up.
  ASSERT_TRUE(game.find("*/Role_2/vedioIcon"));
  game.tap("*/Role_2");
  game.wait(0.3f);
  EXPECT_EQ(QXLocalStorage::getStringItem("unlock_boYinJi_2"), "true");
  EXPECT_FALSE(game.find("*/Role_2/vedioIcon"));
  EXPECT_TRUE(game.find("*/Role_2/select"));
  EXPECT_FALSE(game.find("*/Role_1/select"));
  EXPECT_TRUE(game.find("*/Dancer2"));
  EXPECT_FALSE(game.find("*/Dancer1"));
  EXPECT_TRUE(game.find("*/Studio2"));
  EXPECT_TRUE(game.find("*/Rays2"));
  EXPECT_EQ(playing(2), "tw1");
  EXPECT_FLOAT_EQ(songs()->pitch, 1.2f);
  game.wait(3.2f);  // for the word on the unlock to go
  gallery("boYinJi-bunny");
  game.tap("*/Role_3");
  game.wait(0.3f);
  EXPECT_FLOAT_EQ(songs()->pitch, 1.6f);
  // Four listens, six taps and two choices are twelve actions, so 12 amounts to one point for
  // each.
  EXPECT_GE(bar(), 12) << "every listen, tap and choice feeds the bar";
  game.wait(3.2f);
  gallery("boYinJi-end");
}

TEST_F(Broadcaster, DancesOnceOutsideTheSongsAndStandsAgainAfterTheDance) {
  game.tap("*/Stage/Touch");
  game.wait(0.1f);
  ASSERT_THAT(playing(1), testing::AnyOf("tw1", "tw2", "tw3"));
  // The dance is picked at random, so the wait has to follow from the one that began: "tw1" lasts
  // 1.52 s and the other two 2.3 s.
  const float seconds = playing(1) == "tw1" ? 1.52f : 2.3f;
  // With the 0.1 s already waited, this lands 0.2 s before the end, and the next wait lands 0.3 s
  // after it. For "tw1" the checks fall at 1.32 s and 1.82 s.
  game.wait(seconds - 0.3f);
  EXPECT_NE(playing(1), "daiji");
  game.wait(0.5f);
  EXPECT_EQ(playing(1), "daiji");
}

TEST_F(Broadcaster, ADancerUnlockedInAnEarlierVisitIsChosenWithoutAVideo) {
  game.tap("*/Role_3");
  game.wait(0.3f);
  // Leaving and launching again builds the game anew, so the missing icon on Role_3 can come only
  // from what was stored. Role_2 keeps its icon, which shows that dancers are unlocked one by one.
  game.home();
  game.launch("enterGame_boYinJi");
  game.wait(0.3f);
  EXPECT_FALSE(game.find("*/Role_3/vedioIcon"));
  EXPECT_TRUE(game.find("*/Role_2/vedioIcon"));
  EXPECT_TRUE(game.find("*/Dancer1")) << "a new visit begins with the bear";
  game.tap("*/Role_3");
  game.wait(0.1f);
  EXPECT_TRUE(game.find("*/Dancer3"));
  EXPECT_EQ(playing(3), "daiji");
}

TEST_F(Broadcaster, HasEveryAnimationItPlays) {
  struct Expected {
    const char* data;
    std::vector<std::string> animations;
  };
  const std::vector<std::string> notes{"animation1", "animation2", "animation3",
                                       "animation4", "animation5", "animation6"};
  const std::vector<Expected> table{
      {"boYinJi/dancer1", {"daiji", "zhaoshou", "tw1", "tw2", "tw3"}},
      {"boYinJi/dancer2", {"daiji", "zhaoshou", "tw1", "tw2", "tw3", "tw4"}},
      {"boYinJi/dancer3", {"daiji", "zhaoshou", "tw1", "tw2", "tw3", "tw4", "tw5"}},
      {"boYinJi/note1", notes},
      {"boYinJi/note2", notes},
      {"boYinJi/wave", {"animation"}},
  };
  // Animations are played by name, so a renamed one in the data would not stop the build; this
  // loop finds it and prints the data and the animation.
  for (const auto& [data, animations] : table) {
    const auto bones = Resources::require<SkeletonData>(data);
    for (const std::string& animation : animations) {
      EXPECT_TRUE(std::ranges::any_of(bones->animations, [&](const auto& it) { return it.name == animation; }))
          << data << " " << animation;
    }
  }
  // Each dance is as long as the game waits for it.
  const std::vector<std::tuple<const char*, const char*, float>> lengths{
      {"boYinJi/dancer1", "tw2", 2.3f}, {"boYinJi/dancer2", "tw4", 1.2f}, {"boYinJi/dancer3", "tw4", 2.7f}};
  for (const auto& [data, animation, seconds] : lengths) {
    const auto bones = Resources::require<SkeletonData>(data);
    const auto found = std::ranges::find_if(bones->animations, [&](const auto& it) { return it.name == animation; });
    // An assertion and not an expectation, because the iterator is dereferenced next and must not
    // be the end.
    ASSERT_NE(found, bones->animations.end());
    EXPECT_NEAR(found->length, seconds, 0.01f) << data << " " << animation;
  }
}

/// Where recording is offered, with a microphone that hears a steady tone.
class BroadcasterRecording : public Broadcaster {
 protected:
  // It runs while the base constructor's argument is being made, so the tone is in place before
  // the game is created and looks for a microphone.
  static Options android() {
    Microphone::simulate(tone);
    return {.host = Host::Android};
  }
  BroadcasterRecording() : Broadcaster(android()) {}
};

TEST_F(BroadcasterRecording, PlaysBackWhatTheMicrophoneHeardForAsLongAsItWasRecorded) {
  EXPECT_EQ(label(), "点击按钮开始录音");
  EXPECT_EQ(game.field("*boYinJi(Clone)/Recorder", "TestMicro", "maxFreq"), Json(44100)) << "a device of any rate";
  EXPECT_TRUE(game.find("*/touchTip_record"));
  game.tap("*/Record");
  game.wait(0.2f);
  EXPECT_EQ(recordState(), "Luing");
  EXPECT_EQ(label(), "录音中,点击按钮停止录音");
  EXPECT_EQ(playing(1), "zhaoshou");
  EXPECT_TRUE(game.find("*/Wave"));
  EXPECT_TRUE(game.find("*/Record/on"));
  EXPECT_TRUE(Microphone::isRecording());
  // The recording lasts 0.2 + 1 + 1.8 = 3 s in total, and the playback further down is timed
  // against that length.
  game.wait(1);
  EXPECT_GT(game.find("*/Wave")->localScale().y, 0.6f) << "the wave swells with the voice";
  game.gallery("boYinJi-record");
  game.wait(1.8f);

  const float before = bar();
  game.tap("*/Record");
  game.frames(8);
  EXPECT_EQ(recordState(), "playingRecond");
  EXPECT_EQ(label(), "播放录音中");
  EXPECT_FALSE(Microphone::isRecording());
  EXPECT_TRUE(game.find("*/Record/playing"));
  EXPECT_EQ(playing(1), "tw1");
  Heard heard = listen();
  EXPECT_GT(heard.peak, 0.1f);
  EXPECT_NEAR(heard.hertz, kToneHertz, 30) << "the tone comes back";
  // 2.5 s into a take of 3 s the tone must still sound; the further 0.6 s then passes its end,
  // where the state returns to idle.
  game.wait(2.5f);
  EXPECT_NEAR(listen().hertz, kToneHertz, 30) << "still, near the end of the three seconds";
  game.gallery("boYinJi-playback");
  game.wait(0.6f);
  EXPECT_EQ(recordState(), "idle");
  EXPECT_EQ(label(), "播放完毕,点击按钮开始录音");
  EXPECT_EQ(playing(1), "daiji");
  // A playback that reaches its end is worth 1.5 on the bar; the tests that cut it short or never
  // have one check that this share is missing.
  EXPECT_FLOAT_EQ(bar(), before + 1.5f);
  game.frames(8);
  EXPECT_LT(listen().peak, 0.01f) << "the playback ends with the time recorded";
}

TEST_F(BroadcasterRecording, StopsByItselfAtTwentySecondsAndIgnoresTheDancerMeanwhile) {
  game.tap("*/Record");
  game.wait(1);
  const float before = bar();
  game.tap("*/Stage/Touch");
  game.wait(0.2f);
  EXPECT_EQ(playing(1), "zhaoshou") << "no dance while recording";
  EXPECT_EQ(bar(), before);
  // 1 + 0.2 + 19.1 = 20.3 s after the first tap, just past the limit of 20 s, so the take has
  // ended with no second tap.
  game.wait(19.1f);
  EXPECT_EQ(recordState(), "playingRecond");
  EXPECT_FALSE(Microphone::isRecording());
  // The playback began at about 20 s, so this check falls some 19.8 s into it, still inside its
  // length. The next 0.6 s carries it past 20 s.
  game.wait(19.5f);
  EXPECT_EQ(recordState(), "playingRecond") << "it plays back for as long";
  game.wait(0.6f);
  EXPECT_EQ(recordState(), "idle");
}

TEST_F(BroadcasterRecording, ListeningCutsARecordingShortAndDropsItsEnd) {
  game.tap("*/Record");
  game.wait(1);
  game.tap("*/Record");
  game.wait(0.2f);
  const float before = bar();
  game.tap("*/Listen");
  // The take is about 1 s long, so its playback would have ended within this wait. Had its end
  // still been carried out, the label would say that playback finished and the bar would have
  // gained a second 1.5.
  game.wait(1.5f);
  EXPECT_EQ(sumState(), "tingGe");
  EXPECT_EQ(recordState(), "idle");
  EXPECT_EQ(label(), "点击按钮开始录音");
  EXPECT_FLOAT_EQ(bar(), before + 1.5f) << "the listen's own share, and not the playback's";
  EXPECT_NEAR(listen().hertz, kToneHertz, 1000);
  // A song may happen to be near the tone's pitch, so pitch alone proves nothing. Only a sound
  // within 10 Hz that is also louder than 0.4 counts as the tone.
  EXPECT_FALSE(std::abs(listen().hertz - kToneHertz) < 10 && listen().peak > 0.4f) << "the tone is gone";
}

// Going home in the middle of a recording leaves no microphone listening, and in the middle of its playback no sound.
TEST_F(BroadcasterRecording, HomeEndsTheCaptureAndThePlayback) {
  game.tap("*/Record");
  game.wait(1);
  ASSERT_TRUE(Microphone::isRecording());
  game.home();
  game.frames(2);
  EXPECT_FALSE(Microphone::isRecording());

  game.launch("enterGame_boYinJi");
  game.tap("*/Record");
  game.wait(1);
  game.tap("*/Record");
  game.frames(8);
  // The take must be sounding first, or the silence checked after going home would prove nothing.
  ASSERT_GT(toneLevel(), 0.1f);
  game.home();
  // toneLevel looks back over a tenth of a second, so some frames have to pass before the take's
  // sound has left that window.
  game.frames(8);
  EXPECT_LT(toneLevel(), 0.02f) << "the menu's music plays, but not the take";
}

TEST_F(BroadcasterRecording, RandomTouchingThenHomeLeavesNeitherMicrophoneNorVoiceBehind) {
  game.monkey(30);
  game.home();
  game.frames(8);
  EXPECT_FALSE(Microphone::isRecording());
  EXPECT_LT(toneLevel(), 0.02f);
}

/// Where recording is offered but no microphone is there.
class BroadcasterWithoutAMicrophone : public Broadcaster {
 protected:
  // The host offers recording but no tone is simulated, so this case depends on earlier fixtures
  // having cleared theirs.
  BroadcasterWithoutAMicrophone() : Broadcaster({.host = Host::Android}) {}
};

TEST_F(BroadcasterWithoutAMicrophone, SaysSoAndStaysIdleInsteadOfPlayingATakeItNeverHad) {
  EXPECT_EQ(label(), "缺少麦克风设备！");
  const float before = bar();
  // The second press shows that a refused one leaves no half-begun recording behind: state, label
  // and stage must come out the same both times.
  for (int press = 0; press < 2; ++press) {
    game.tap("*/Record");
    game.wait(2);
    EXPECT_EQ(recordState(), "idle");
    EXPECT_EQ(label(), "请确认麦克风设备是否已连接！");
    EXPECT_FALSE(game.find("*/Wave"));
    EXPECT_FALSE(game.find("*/Record/on"));
    EXPECT_FALSE(game.find("*/Record/playing"));
    EXPECT_EQ(playing(1), "daiji");
  }
  // A playback wrongly started would pay its credit only at its end, so the bar is compared after
  // a further wait.
  game.wait(3);
  EXPECT_EQ(bar(), before) << "no credit for a playback that never was";
}

/// A debug run offers recording only while it stands for an Android edition.
struct Edition {
  Options options;
  bool recording;
};
// Not built on Broadcaster, since the host comes from the parameter and the test makes its own
// Play from it.
class BroadcasterEditions : public testing::TestWithParam<Edition> {};
INSTANTIATE_TEST_SUITE_P(Hosts, BroadcasterEditions,
                         testing::Values(Edition{{.host = Host::Editor}, true},
                                         Edition{{.host = Host::Editor, .settings = {{"debugTestRunPlatform", "pc"}}},
                                                 false},
                                         Edition{{.host = Host::Wechat}, false}));

TEST_P(BroadcasterEditions, OfferRecordingWhereAndroidIsOrIsStoodFor) {
  Play game(GetParam().options);
  game.launch("enterGame_boYinJi");
  game.wait(0.3f);
  // The button, its hint and the label must appear or be absent together, so a host without
  // recording shows no trace of it.
  EXPECT_EQ(bool(game.find("*/Record")), GetParam().recording);
  EXPECT_EQ(bool(game.find("*/touchTip_record")), GetParam().recording);
  EXPECT_EQ(bool(game.find("*/Info")), GetParam().recording);
}

// ---- The microphone probes

TEST(VoiceProbes, KnowComposedNamesAndTypedNumbers) {
  // An accented e can be one code point, U+00E9, or an e followed by U+0301; the first is composed
  // and the second is not. Likewise U+304B with U+3099 has a single composed form. The names look
  // the same on screen but differ in bytes.
  for (const auto& [name, composed] : std::vector<std::pair<std::string, bool>>{{"Built-in Microphone", true},
                                                                                {"Caf\u00e9 USB", true},
                                                                                {"\u9ea6\u514b\u98ce", true},
                                                                                {"Cafe\u0301 USB", false},
                                                                                {"\u304b\u3099", false}}) {
    EXPECT_EQ(IsNormalisedName(name), composed) << name;
  }
  EXPECT_EQ(ParseLevel("6.5"), 6.5f);
  // Digits with something after them are refused as a whole, so "4x" does not become 4. "nan" is
  // refused as well, though common float parsers accept it; a level of that kind would make every
  // comparison false.
  for (const char* typed : {"", "abc", "4x", "nan"}) EXPECT_FALSE(ParseLevel(typed)) << typed;
}

class VoiceProbe : public testing::Test {
 protected:
  // A destructor's body runs before its members are destroyed, so the tone is removed while the
  // game still exists.
  ~VoiceProbe() override { Microphone::simulate({}); }
  Fixture game{{.host = Host::Android}};
};

TEST_F(VoiceProbe, GivesADeviceWithoutAClipLevelZero) {
  Microphone::simulate(tone);
  const Asset<Clip> recording = Microphone::start("", false, 60, 44100);
  ASSERT_TRUE(recording);
  // The device records, but the probe passed it over for its name and holds no clip for it.
  const auto probe = game.spawn(R"({"name": "Probe", "CheckMirroSound": {"Devices": ["Simulated microphone"],
                                     "micRecord": [null], "volume": [0], "canCheck": true}})")
                         ->get<CheckMirroSound>();
  game.frames(30);
  EXPECT_EQ(probe->volume.at(0), 0);
  // The same device now gets a clip from the probe itself, which shows that the zero above came
  // from the missing clip and not from silence.
  probe->ResetCheck();
  game.frames(30);
  EXPECT_GT(probe->volume.at(0), 0.4f) << "and a device that it records is heard";
  EXPECT_GT(probe->realVolume, 0.4f);
}

TEST_F(VoiceProbe, CutsARecordingToWhatWasHeardAsSixteenBitSamples) {
  Microphone::simulate(tone);
  Asset<Clip> clip = Microphone::start("", false, 60, 16000);
  game.frames(15);
  // Taken before the cut, as the number of samples the clip of 60 s should be shortened to.
  const int heard = Microphone::position();
  // This also keeps the sample indices 3, 7 and heard - 1 used below inside the data.
  ASSERT_GT(heard, 1000);
  const std::vector<std::uint8_t> bytes = TestMicro::GetRealAudio(clip);
  EXPECT_EQ(clip->sampleCount(), heard);
  ASSERT_EQ(bytes.size(), std::size_t(2 * heard));
  for (int i : {3, 7, heard - 1}) {
    // The low byte comes first, so the second one is shifted up by 8 bits. The cast to 16 bits
    // restores the sign.
    const auto value = std::int16_t(bytes[std::size_t(2 * i)] | bytes[std::size_t(2 * i + 1)] << 8);
    // Sample i was heard at i / 16000 s. Scaling by 32767 cuts the fraction off towards zero, so a
    // version that rounds would fail here.
    EXPECT_EQ(value, std::int16_t(std::trunc(tone(i / 16000.0) * 32767))) << i;
  }
  // 1 becomes 32767, or 0x7fff; -1 becomes -32767, or 0x8001; 0.5 becomes 16383.5, cut to 16383,
  // or 0x3fff. Each is written low byte first.
  EXPECT_THAT(toPcm16({1, -1, 0.5f}), testing::ElementsAre(0xff, 0x7f, 0x01, 0x80, 0xff, 0x3f));
}

class AutomaticRecorder : public VoiceProbe {
 protected:
  // The component's fields name the child objects they refer to, so the names in both parts of
  // this text must match.
  Ref<AutomaticRecord> spawn() {
    return game
        .spawn(R"({"name": "Lab", "layer": "UI", "Canvas": {}, "AudioPlayer": {}, "AutomaticRecord": {
                   "infoText": "Info", "luYinKaiShi_yinLiang_text": "Start", "luYinTingZhi_yinLiang_text": "Stop",
                   "luYinKTingZhi_shiJian_text": "Quiet"},
                 "children": [{"name": "Info", "Text": {}},
                   {"name": "Start", "size": [200, 60], "Image": {"hittable": true}, "TextField": {"label": "Text"}, "children": [{"name": "Text", "Text": {}}]},
                   {"name": "Stop", "size": [200, 60], "Image": {"hittable": true}, "TextField": {"label": "Text"}, "children": [{"name": "Text", "Text": {}}]},
                   {"name": "Quiet", "size": [200, 60], "Image": {"hittable": true}, "TextField": {"label": "Text"}, "children": [{"name": "Text", "Text": {}}]}]})")
        ->get<AutomaticRecord>();
  }
};

TEST_F(AutomaticRecorder, KeepsTheLevelsWhenTheTypedTextIsNoNumber) {
  const auto lab = spawn();
  game.frames(2);
  lab->object()->find("Start")->get<TextField>()->setText("loud");
  lab->object()->find("Stop")->get<TextField>()->setText("3.5");
  lab->object()->find("Quiet")->get<TextField>()->setText("");
  lab->EnterCheck();
  // "loud" and the blank field leave the defaults of 4 and 2 as they were, while "3.5" replaces
  // the stop level. One bad field does not spoil the others.
  EXPECT_EQ(lab->maxVolume, 4);
  EXPECT_EQ(lab->minVolume, 3.5f);
  EXPECT_EQ(lab->minVolume_Sum, 2);
}

TEST_F(AutomaticRecorder, ListensAgainAfterATakeWithTheSoundOff) {
  // Loud for a second, then quiet, then loud again from the seventh second.
  Microphone::simulate([](double seconds) { return seconds < 1 || seconds > 7 ? tone(seconds) : 0.f; });
  // With the sound off there is no playback whose end could restart the listening, so the recorder
  // has to return to it by another way.
  QXLocalStorage::setStringItem("IsOpenSound", "off");
  const auto lab = spawn();
  game.frames(2);
  lab->EnterCheck();
  game.wait(0.5f);
  EXPECT_TRUE(lab->isRecord);
  EXPECT_EQ(lab->object()->find("Info")->get<Text>()->text, "录音中");
  // About 4 s in: the voice stopped at 1 s and two quiet seconds ended the take at about 3 s.
  game.wait(3.5f);
  EXPECT_FALSE(lab->isRecord) << "the take ends after two quiet seconds";
  EXPECT_TRUE(lab->canEnterCheck) << "with nothing to play back, it listens again";
  // About 7.5 s in, half a second after the voice came back.
  game.wait(3.5f);
  EXPECT_TRUE(lab->isRecord) << "the next loud voice begins a new take";
  EXPECT_TRUE(lab->isStart);
}

}  // namespace
}  // namespace calm
