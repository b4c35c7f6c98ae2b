/*
 * Turns the spinner with simulated fingers and reads its speed and hold state straight from the
 * Spinner component's fields. The tests cover the flick and its braking, the clamp on hard flicks,
 * late lifts, and touches on a spinner that is already running. Speeds are in degrees a frame, and
 * the expected numbers rest on a flick factor of 1.3 and a braking of 2.6 a second.
 */
#include "driver/PlayTest.h"
#include "engine/audio/Audio.h"

namespace calm {
namespace {

class FidgetSpinner : public testing::Test {
 protected:
  explicit FidgetSpinner(Options options = {}) : game(std::move(options)) {
    game.launch("enterGame_tuoLuo");
    spinner = game.find("*tuoLuo(Clone)/Spinner");
    hum = game.find("*/Hum")->get<AudioPlayer>();
    game.wait(0.3f);
  }

  float spin() { return game.field("*tuoLuo(Clone)/Spinner", "Spinner", "angoloInerzia").asFloat(); }
  bool held() { return game.field("*tuoLuo(Clone)/Spinner", "Spinner", "premuto").asBool(); }
  // A clockwise turn lowers this angle, since the component rotates by the negative of the
  // finger's angle.
  float turn() const { return spinner->euler().z; }

  /// A finger on an arm, round the middle clockwise by `degrees` a frame, lifting as it still moves or `late`
  /// frames after its last move.
  void flick(float degrees, int frames = 4, int late = 0) {
    // The finger starts straight above the middle, and sine for x with cosine for y carries it
    // clockwise from there. At 12 degrees and 4 frames it ends 48 degrees round.
    const Vec2 middle = game.pointOf(spinner);
    const float reach = 200;
    game.down(0, middle + Vec2(0, reach));
    // Lets the press be seen before the finger moves, so that the turn is measured from the top.
    game.frames(2);
    for (int frame = 1; frame <= frames; ++frame) {
      const float a = glm::radians(degrees * float(frame));
      game.move(0, middle + reach * Vec2(std::sin(a), std::cos(a)));
      // The last move gets no frame of its own here, so with `late` at 0 the finger lifts in the
      // same frame as it moves.
      if (frame < frames) game.frames();
    }
    game.frames(late);
    game.up(0);
    game.frames();
  }

  Play game;
  Ref<Object> spinner;
  Ref<AudioPlayer> hum;
};

using FidgetSpinnerLooks = InEveryLook<FidgetSpinner>;
CALM_IN_EVERY_LOOK(FidgetSpinnerLooks);

TEST_P(FidgetSpinnerLooks, AFlickSpinsItAndItHumsAsItSlowsToAStop) {
  // Past the shell's note that the game is new.
  game.wait(4);
  gallery("tuoLuo-start");
  flick(12);
  const float fast = spin();
  // 12 degrees a frame times 1.3 is 15.6; the tolerance also covers the first frame of braking.
  EXPECT_NEAR(fast, 12 * 1.3f, 0.5f);
  game.wait(0.5f);
  EXPECT_GT(hum->volume, 0.2f);
  const float loud = hum->volume, high = hum->pitch;
  gallery("tuoLuo-play");

  // A steady braking: the same loss in every second.
  const float before = spin();
  game.wait(1);
  EXPECT_NEAR(before - spin(), 2.6f, 0.1f);
  game.wait(1);
  EXPECT_LT(hum->volume, loud);
  EXPECT_LT(hum->pitch, high);

  // About 15.6 less 2.5 seconds of braking leaves some 9.1, which takes another 3.5 seconds to
  // lose.
  EXPECT_TRUE(game.waitUntil([&] { return spin() == 0; }, 12));
  const float stopped = turn();
  game.wait(1.5f);
  EXPECT_EQ(turn(), stopped);
  EXPECT_FALSE(hum->isPlaying());
  gallery("tuoLuo-end");
  EXPECT_EQ(game.state()["errors"].asInt(), 0);
}

TEST_F(FidgetSpinner, FollowsTheFingerAndAHardFlickIsClamped) {
  const float start = turn();
  const Vec2 middle = game.pointOf(spinner);
  game.down(0, middle + Vec2(0, 200));
  game.frames(2);
  game.move(0, middle + Vec2(200, 0));
  game.frames(2);
  EXPECT_TRUE(held());
  // Adding 360 before the remainder copes with an angle that wraps: from 10 to 280 gives -270 +
  // 360 = 90.
  EXPECT_NEAR(std::fmod(start - turn() + 360, 360.f), 90, 1);
  game.wait(0.2f);
  game.up(0);
  game.frames();
  EXPECT_EQ(spin(), 0) << "a finger that rests before it lifts leaves it still";

  // 60 degrees a frame would give 78, well over the clamp.
  flick(60, 2);
  // Clamped to 40 a frame, less the one frame of braking since.
  EXPECT_NEAR(spin(), 40 - 2.6f / 60, 1e-3f);
}

TEST_F(FidgetSpinner, AFlickSpinsItHoweverLateTheFingerLifts) {
  for (const int late : {0, 1, 2, 3}) {
    flick(12, 6, late);
    EXPECT_NEAR(spin(), 12 * 1.3f, 0.2f) << late << " frames late";
    // Stops the spinner before the next round. At 15.6 it runs on under the finger for the first
    // 0.3 seconds, then is held; the finger rests for what remains of the half second, so lifting
    // gives no new speed.
    game.down(0, game.pointOf(spinner) + Vec2(0, 200));
    game.wait(0.5f);
    game.up(0);
    game.frames();
    ASSERT_EQ(spin(), 0);
  }
}

TEST_F(FidgetSpinner, ATouchOnAFastSpinnerTakesHoldOnlyAfterAWhile) {
  // Gives about 18.2, above the 10 at which a touch no longer takes hold at once.
  flick(14);
  const Vec2 arm = game.pointOf(spinner) + Vec2(-200, 0);
  game.down(0, arm);
  // Ten frames are a sixth of a second, short of the 0.3 second hold; the further wait below goes
  // past it.
  game.frames(10);
  EXPECT_FALSE(held());
  EXPECT_GT(spin(), 10);
  game.wait(0.3f);
  EXPECT_TRUE(held());
  EXPECT_EQ(spin(), 0);
  game.up(0);
  game.frames();

  // Two fingers read nothing.
  flick(3);
  const float slow = spin();
  // Both fingers land, and later lift, with no frame run in between, so no frame sees a lone
  // finger that could take hold of the slow spinner.
  game.down(0, arm);
  game.down(1, arm + Vec2(0, -100));
  game.frames(3);
  game.move(0, arm + Vec2(0, 150));
  game.frames(3);
  game.up(0);
  game.up(1);
  game.frames();
  // Braking goes on meanwhile, so the speed may fall but must not rise.
  EXPECT_LE(spin(), slow);
}

}  // namespace
}  // namespace calm
