/*
 * Checks the speed curve by itself, then the component that plays it. The component forgets the
 * speed after each frame, so the tests repeat `follow` before every step and let silence set in by
 * leaving it out.
 */
#include "gameplay/SpeedSound.h"

#include "driver/Testing.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace {

constexpr const char* kVoice = R"({"name": "Voice", "AudioPlayer": {"clip": "gameplay-fixtures/ping"},
  "SpeedSound": {"quiet": 1, "loud": 11, "leastVolume": 0.2, "mostVolume": 0.8, "lowPitch": 0.9, "highPitch": 1.3,
                 "fadePerSecond": 6}})";

TEST(SpeedCurve, IsSilentUpToQuietAndRisesToLoud) {
  const SpeedCurve curve{
      .quiet = 1, .loud = 11, .leastVolume = 0.2f, .mostVolume = 0.8f, .lowPitch = 0.9f, .highPitch = 1.3f};
  EXPECT_EQ(curve.volumeAt(1), 0);
  // 6 is halfway from 1 to 11, so the volume is 0.2 + 0.5 * 0.6 = 0.5 and the pitch 0.9 + 0.5 *
  // 0.4 = 1.1.
  EXPECT_NEAR(curve.volumeAt(6), 0.5f, 1e-5f);
  EXPECT_NEAR(curve.volumeAt(50), 0.8f, 1e-5f);
  EXPECT_NEAR(curve.pitchAt(6), 1.1f, 1e-5f);
  EXPECT_NEAR(curve.pitchAt(-3), 0.9f, 1e-5f);
}

TEST(SpeedSound, SwellsWithTheSpeedAndDiesAwayWhenToldNothing) {
  Fixture box;
  const Ref<Object> voice = box.spawn(kVoice);
  SpeedSound& sound = *voice->get<SpeedSound>();
  const AudioPlayer& player = *voice->get<AudioPlayer>();
  box.frames();
  EXPECT_FALSE(player.isPlaying());

  // It gains a tenth of the full volume a frame, so it reaches the fast speed's volume after eight frames.
  for (int frame = 0; frame < 4; ++frame) {
    sound.follow(11);
    box.frames();
  }
  EXPECT_TRUE(player.isPlaying());
  EXPECT_TRUE(player.loop);
  EXPECT_NEAR(player.volume, 0.4f, 0.01f);
  EXPECT_NEAR(player.pitch, 1.3f, 1e-5f);
  for (int frame = 0; frame < 10; ++frame) {
    // The slower speed must not hold the volume down: the fastest of the frame counts.
    sound.follow(2);
    sound.follow(11);
    box.frames();
  }
  EXPECT_NEAR(player.volume, 0.8f, 0.01f);

  box.frames(4);
  EXPECT_TRUE(player.isPlaying());
  // Four frames without a speed take 0.8 down to about 0.4; the next six bring it under the
  // audible limit.
  EXPECT_LT(player.volume, 0.5f);
  box.frames(6);
  EXPECT_FALSE(player.isPlaying());
}

TEST(SpeedSound, KeepsSilentWhileSoundIsOff) {
  Fixture box;
  MyGameManager::storeSound(false);
  const Ref<Object> voice = box.spawn(kVoice);
  // Twenty frames are more than the eight needed for full volume, so only the setting can keep the
  // player silent.
  for (int frame = 0; frame < 20; ++frame) {
    voice->get<SpeedSound>()->follow(11);
    box.frames();
  }
  EXPECT_FALSE(voice->get<AudioPlayer>()->isPlaying());
}

}  // namespace
}  // namespace calm
