/*
 * Checks sounds, contacts, shakes and body helpers by running small scenes and looking at the
 * results: clips started, pitch and volume of the players, recorded native calls, places of
 * objects. Each test starts a Family of its own, feeds it touches, tilts or time, and then reads
 * the state. What Audio::takeStarted returns is counted afresh at each call, so every check covers
 * only what was played since the one before.
 */
#include <numeric>

#include "gameplay/Testing.h"
#include "gameplay/bodies/BodyHelpers.h"
#include "gameplay/bodies/ContactSounds.h"
#include "gameplay/toy/GestoreSuoni.h"
#include "platform/native/NativeLibrary.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// The asset has to be the same at each call, as WaitJitterAndKeepSilent compares a channel's clip
// with it.
Asset<Clip> ping() { return Resources::require<Clip>("gameplay-fixtures/ping"); }

TEST(SoundChannels, WaitJitterAndKeepSilent) {
  Family toy("knocks");
  GestoreSuoni& sounds = *GestoreSuoni::Instance();
  sounds.Play(ping(), {.pitch = 1.5f, .volume = 0.5f});
  // Tap is still busy with the first clip, so this one is dropped and its pitch of 2 never gets
  // there. Stroke is idle, so the third call plays although it would wait too: two clips in all.
  sounds.Play(ping(), {.pitch = 2, .waitForComplete = true});
  sounds.Play(ping(), {.channel = SoundChannel::Stroke, .randomPitch = 0.25f, .waitForComplete = true});
  toy.frames();
  EXPECT_THAT(Audio::takeStarted(), SizeIs(2));
  EXPECT_EQ(sounds.channel(SoundChannel::Tap).pitch, 1.5f);
  EXPECT_NE(sounds.channel(SoundChannel::Stroke).pitch, 1);
  EXPECT_NEAR(sounds.channel(SoundChannel::Stroke).pitch, 1, 0.25);

  // With the sound off the channel still gets its clip but does not play it. An unknown channel
  // throws even then.
  MyGameManager::storeSound(false);
  sounds.Play(ping(), {.channel = SoundChannel::Finger});
  EXPECT_FALSE(sounds.channel(SoundChannel::Finger).isPlaying());
  EXPECT_EQ(sounds.channel(SoundChannel::Finger).clip, ping());
  EXPECT_THROW(sounds.Play(ping(), {.channel = SoundChannel(3)}), std::out_of_range);
}

// Compares the energy, the sum of squared samples, in the first half of the mix with that of the
// whole. A ping is loud at its start and dies away, so forwards nearly all of it comes early and
// backwards nearly all comes late.
TEST(SoundChannels, ANegativePitchIsHeardBackwards) {
  Family toy("knocks");
  const auto earlyShareAt = [&](float pitch) {
    GestoreSuoni::Instance()->Play(ping(), {.pitch = pitch});
    // The extra 0.05 s lets the clip end, and the mix covers the same span, so that the clip lies
    // wholly within it.
    toy.wait(ping()->length() + 0.05f);
    const std::vector<float> mix = Audio::recentMix(ping()->length() + 0.05f);
    const auto energyTo = [&](auto end) { return std::inner_product(mix.begin(), end, mix.begin(), 0.); };
    return energyTo(mix.begin() + std::ssize(mix) / 2) / energyTo(mix.end());
  };
  EXPECT_GT(earlyShareAt(1), 0.9);
  EXPECT_LT(earlyShareAt(-1), 0.1);
}

TEST(ContactSounds, AreAsLoudAsTheFallAndVibrate) {
  Family toy("knocks", {.host = Host::Android});
  // Name of the falling object, clips it should start, and arguments of the first native call. The
  // 3 is the default of SuonoSuCollisione::vibrazione, the 7 the fixed length in Rumore3D, and
  // null means that nothing vibrated.
  const std::tuple<const char*, int, const char*> drops[] = {
      {"SuonoSuCollisione", 1, "[3]"}, {"Rumore3D", 1, "[7]"}, {"Pallina", 1, "null"}, {"Quiet", 0, "null"}};
  for (const auto& [name, sounds, vibration] : drops) {
    SCOPED_TRACE(name);
    toy[name]->setActive(true);
    // The fall takes about 0.29 s, so the knock is over by then. Quiet plays nothing, which leaves
    // Tap at the volume of the drop before it.
    toy.wait(0.6f);
    toy[name]->setActive(false);
    EXPECT_THAT(Audio::takeStarted(), SizeIs(sounds));
    // A fall of 0.4 units ends at 2.8 units a second.
    EXPECT_NEAR(toy["Tap"]->get<AudioPlayer>()->volume, 2.8 / 5, 0.06);
    const Json calls = NativeLibrary::takeCalls();
    EXPECT_EQ(calls[std::size_t(0)]["args"].dump(), vibration);
  }
}

TEST(ContactSounds, ATappedNoteSoundsAtANewPitchAndFades) {
  Family toy("note");
  const AudioPlayer& player = toy.the<AudioPlayer>();
  float lowest = 1;
  // A pitch drawn evenly from -0.5 to 1.2 is negative in about 3 of 10 taps, so 20 taps without
  // one happen about once in a thousand runs.
  for (int tap = 0; tap < 20; ++tap) {
    toy.press(0, {0, 0});
    // The lowest volume drawn is 0.2, and one frame of fading leaves 0.13.
    EXPECT_GT(player.volume, 0.1f);
    lowest = std::min(lowest, player.pitch);
    toy.lift(0);
    // With the frames of the press and the lift this makes 15 steps of 0.07, or 1.05, enough to
    // silence even a volume of 1.
    toy.frames(13);
    EXPECT_EQ(player.volume, 0);
  }
  EXPECT_LT(lowest, 0);
}

TEST(Shake, IsFeltFromTheAccelerometerAndFromTheXKey) {
  Family toy("shake");
  toy.tilt({1, 0, 0});
  // Gives the low-pass filter time to settle near the new reading, so that the next tilt is
  // measured from there.
  toy.wait(3);
  EXPECT_FALSE(toy.lampIsOn()) << "turning the phone over is no shake";
  // A jump of 2.5 along x, which is still above the default threshold of 2 after the filter has
  // followed by a sixtieth.
  toy.tilt({-1.5f, 0, 0});
  toy.frames();
  EXPECT_TRUE(toy.lampIsOn());
  EXPECT_GT(toy.the<Body>().speed(), 0);
  // The filter has hardly moved from 1, so going back is no second jolt. The lamp then stays on
  // for the default 0.7 s: still lit after 0.65 s, dark after 0.75 s.
  toy.tilt({1, 0, 0});
  toy.wait(0.65f);
  EXPECT_TRUE(toy.lampIsOn());
  toy.wait(0.1f);
  EXPECT_FALSE(toy.lampIsOn());

  toy.key("X");
  EXPECT_TRUE(toy.waitUntil([&] { return toy.lampIsOn(); }, 0.3f));

  // Shaker jumps about its starting place, here (1, 1, 0). An axis with no radius must not move at
  // all.
  const Vec3 jitter = toy["Jitter"]->position() - Vec3(1, 1, 0);
  EXPECT_TRUE(jitter.x != 0 && std::abs(jitter.x) <= 0.5f && jitter.y == 0);
}

TEST(BodyHelpers, HoldUpRelayFenceAndTilt) {
  Family toy("bodies");
  std::string entered;
  toy.the<TriggerCallback>().callbackEnter.add(toy.root, [&](const std::string& tag) { entered = tag; });
  EXPECT_TRUE(toy.waitUntil([&] { return toy.lampIsOn(); }, 1));
  EXPECT_EQ(entered, "Marble");
  toy.wait(1);
  EXPECT_FALSE(toy.lampIsOn());
  // The pull of MyDevLocker balances the weight, so the head hovers where it began.
  EXPECT_NEAR(toy["Head"]->position().y, 0, 0.01);
  EXPECT_NEAR(toy["Pea"]->position().y, -1.5, 0.05);
  // 32 corners, and the first one again to close the ring.
  EXPECT_THAT(toy.the<EdgeCollider2D>().points, SizeIs(33));
  // Setting the field is enough, as onUpdate sees the difference and rebuilds the ring. The pea
  // rests half a unit above the ring's lowest point, so a radius of 3 puts it at -2.5.
  toy.the<CircleEdgeCollider2D>().Radius = 3;
  toy.wait(1);
  EXPECT_NEAR(toy["Pea"]->position().y, -2.5, 0.05);

  toy.the<AccelerometroGravita>().setEnabled(true);
  toy.tilt({0.5f, 0, -0.8f});
  toy.wait(0.5f);
  // The tilt has no y, so nothing opposes the upward pull any more: 9.81 over 0.5 s gives at most
  // about 4.9 upwards.
  EXPECT_THAT(toy["Head"]->get<Body>()->velocity(), IsNear(Vec3(4.6f, 4.6f, 0), 0.3f));
}

}  // namespace
}  // namespace calm
