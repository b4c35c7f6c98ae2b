/*
 * Rests simulated fingers on the wheel or beside it and reads the angle and the touch count back
 * from the component's fields. The expected angles follow from 45 degrees a finger for one to
 * seven fingers, and the waits give the easing time to settle. Sounds are checked through the list
 * of clips started since it was last taken, so a test empties that list just before the step it
 * measures.
 */
#include <algorithm>

#include "driver/Looks.h"
#include "engine/audio/Audio.h"
#include "engine/host/Options.h"
#include "gameplay/SpeedSound.h"
#include "toys/tilt/TiltTesting.h"

namespace calm {
namespace {

using testing::Contains;
using testing::HasSubstr;

class FingerWheel : public testing::Test {
 protected:
  explicit FingerWheel(Options options = {}) : game(olderMenu(std::move(options))) {
    game.launch("enterGame_zhuanLun");
    game.wait(0.5f);
    wheel = game.pointOf("*zhuanLun(Clone)/Wheel");
  }

  float angle() { return game.field("*zhuanLun(Clone)/Wheel", "Bilancia", "realZ").asFloat(); }
  int touches() { return game.field("*zhuanLun(Clone)/Wheel", "Bilancia", "tocchi").asInt(); }
  /// Somewhere low on the screen, beside the wheel's stand, the n-th of a row.
  Vec2 beside(int n) { return {Screen::size().x * (0.08f + 0.12f * float(n % 8)), Screen::size().y * 0.06f}; }
  static long clicks(const std::vector<std::string>& started) {
    return std::ranges::count_if(
        started, [](const std::string& clip) { return clip.find("zhuanLun/click") != std::string::npos; });
  }

  Play game;
  Vec2 wheel;
};

using FingerWheelLooks = InEveryLook<FingerWheel>;
CALM_IN_EVERY_LOOK(FingerWheelLooks);

TEST_P(FingerWheelLooks, TurnsAStepForEveryFingerOnTheScreenOnceOneRestsOnIt) {
  gallery("zhuanLun-start");
  Audio::takeStarted();
  game.down(0, wheel + Vec2(0, 120));
  game.frames(1);
  EXPECT_EQ(clicks(Audio::takeStarted()), 1) << "the first finger clicks at once";
  // With the default speed of 3, about 1 - e^-0.45, or 36%, of the way is done after 0.15 s: some
  // 16 of 45 degrees.
  game.wait(0.15f);
  EXPECT_GT(angle(), 10) << "and the wheel is already on its way";
  game.wait(2);
  EXPECT_NEAR(angle(), 45, 0.5f);

  // A second finger anywhere counts while the first rests on the wheel; so do two more.
  game.down(1, beside(0));
  game.wait(2);
  EXPECT_NEAR(angle(), 90, 0.5f);
  Audio::takeStarted();
  game.down(2, beside(2));
  game.down(3, wheel - Vec2(150, 0));
  game.wait(0.25f);
  const float speed = game.find("*zhuanLun(Clone)/Whir")->get<SpeedSound>()->level();
  EXPECT_GT(speed, 0) << "the wheel whirs as it runs";
  gallery("zhuanLun-play");
  game.wait(2);
  EXPECT_NEAR(angle(), 180, 0.5f);
  const std::vector<std::string> started = Audio::takeStarted();
  // Pegs at the default spacing lie at 11.25 + 22.5k degrees, so the way from 90 to 180 passes
  // four: 101.25, 123.75, 146.25 and 168.75.
  EXPECT_GE(std::ranges::count_if(
                started, [](const std::string& clip) { return clip.find("zhuanLun/tick") != std::string::npos; }),
            3)
      << "its pegs tick past the pointer";

  // Fingers that slide off the wheel but stay down leave it where it is.
  game.move(0, beside(4));
  // Now four fingers are down and none is on the wheel, so the component keeps its last count
  // instead of taking a new one.
  game.move(3, beside(5));
  game.wait(1);
  EXPECT_EQ(touches(), 4);
  EXPECT_NEAR(angle(), 180, 0.5f);

  for (int finger = 0; finger < 4; ++finger) game.up(finger);
  game.wait(2.5f);
  EXPECT_NEAR(angle(), 0, 0.5f) << "an empty screen sends it home";
  gallery("zhuanLun-end");
}

TEST_F(FingerWheel, EightFingersSendItBackAndOneClickDoesNotCutIntoAnother) {
  Audio::takeStarted();
  game.down(0, wheel);
  game.down(1, wheel + Vec2(100, 0));
  game.frames(1);
  EXPECT_EQ(clicks(Audio::takeStarted()), 1) << "the second landing waits for the first click";
  game.wait(2);
  EXPECT_NEAR(angle(), 90, 0.5f);
  // Eight is one more than the wheel accepts, which sets the count to 0 although two fingers still
  // rest on it.
  for (int finger = 2; finger < 8; ++finger) game.down(finger, beside(finger));
  game.wait(2.5f);
  EXPECT_EQ(touches(), 0);
  EXPECT_NEAR(angle(), 0, 0.5f);
}

TEST_F(FingerWheel, FingersBesideTheWheelAloneDoNotTurnIt) {
  game.down(0, beside(1));
  game.down(1, beside(3));
  game.wait(1);
  EXPECT_EQ(touches(), 0);
  EXPECT_NEAR(angle(), 0, 0.01f);
}

}  // namespace
}  // namespace calm
