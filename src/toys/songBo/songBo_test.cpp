/*
 * Plays the singing bowl with simulated fingers and checks its strike count, its song and the
 * bearing of its mallet. The fixture turns bearings on the rim into screen points, so that a test
 * can tap or circle the bowl in degrees, and reads the mallet back in the same measure. One test
 * covers the strike, the song and its dying away; the rest cover a still finger, a finger that
 * starts beside the bowl, and a second finger.
 */
#include <numbers>

#include "driver/Looks.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "toys/songBo/SingingBowl.h"
#include "toys/tilt/TiltTesting.h"

namespace calm {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class RubbedBowl : public testing::Test {
 protected:
  explicit RubbedBowl(Options options = {}) : game(olderMenu(std::move(options))) {
    game.launch("enterGame_songBo");
    game.wait(0.5f);
  }

  Ref<SingingBowl> bowl() { return game.find("*songBo(Clone)")->get<SingingBowl>(); }
  float heard() { return bowl()->suono->volume; }
  /// Where the rim is on the screen at a bearing from the bowl's middle, clockwise from the front seen from above,
  /// `out` times the rim's radius from the middle.
  Vec2 rim(float degrees, float out = 1) {
    const Ref<Object> middle = game.find("*songBo(Clone)/RimMiddle");
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    // Bearing 0 lies towards -z and 90 towards -x: at 90 with `out` 1 the point is 1.62 to the -x
    // side of the middle.
    const Vec3 at = middle->position() + Vec3(-std::sin(radians), 0, -std::cos(radians)) * (kRim * out);
    const Vec3 pixels = Camera::main()->worldToScreen(at);
    return {pixels.x, pixels.y};
  }
  /// Finger 0 down on the rim at `from` degrees and held a moment, unless it is down already; then taken round it
  /// `turns` times and left there, still down.
  void circle(float from, float turns, float seconds, bool isDown = false) {
    if (!isDown) {
      game.down(0, rim(from));
      // Longer than the 0.2 s that `sogliaTap` defaults to, so the hold counts as a rub before the
      // circling starts.
      game.wait(0.4f);
    }
    // One step a frame, sixty for each second asked: four turns in four seconds make 240 steps of
    // 6 degrees.
    const int steps = int(seconds * 60);
    for (int i = 1; i <= steps; ++i) {
      game.move(0, rim(from + 360 * turns * float(i) / float(steps)));
      game.frames(1);
    }
  }
  /// Which way the mallet hangs from the bowl's middle, as a bearing like `rim`'s.
  float malletBearing() {
    const Vec3 along = game.find("*songBo(Clone)/Pivot")->rotation() * kForward;
    // Both parts are negated to match `rim`, and the result is brought into 0 to 360.
    return repeat(std::atan2(-along.x, -along.z) * 180 / std::numbers::pi_v<float>, 360);
  }

  static constexpr float kRim = 1.62f;
  Play game;
};

using RubbedBowlLooks = InEveryLook<RubbedBowl>;
CALM_IN_EVERY_LOOK(RubbedBowlLooks);

TEST_P(RubbedBowlLooks, RingsWhenStruckAndSingsWhenItsRimIsCircled) {
  gallery("songBo-start");
  Audio::takeStarted();
  game.tap(rim(20, 0.7f));
  game.frames(2);
  EXPECT_EQ(bowl()->colpi, 1);
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("songBo/dong")));
  // Exactly zero, because a press this short never gets past the threshold in `rub` that guards
  // the volume.
  EXPECT_EQ(bowl()->volume, 0) << "a strike does not make it sing";
  game.wait(1.5f);

  circle(60, 4, 4);
  EXPECT_GT(bowl()->volume, 0.8f);
  EXPECT_GT(heard(), 0.5f) << "the song swells";
  EXPECT_EQ(bowl()->colpi, 1) << "circling strikes nothing";
  gallery("songBo-play");
  // Whole turns bring the finger back to 60. The mallet closes only part of the gap each frame, so
  // it needs this pause to catch up.
  game.wait(0.5f);
  EXPECT_LT(std::abs(deltaAngle(malletBearing(), 60)), 3) << "the mallet went round after the finger";
  game.up(0);
  game.frames(1);
  EXPECT_EQ(bowl()->colpi, 1) << "nor does letting go after it";
  const float sung = heard();
  game.wait(2);
  EXPECT_LT(heard(), sung - 0.2f) << "and dies away";
  game.wait(5);
  EXPECT_LT(heard(), 0.05f);
  gallery("songBo-end");
}

TEST_F(RubbedBowl, AHeldFingerNeitherStrikesNorSingsUntilItMoves) {
  game.down(0, rim(200, 0.6f));
  // `rub` runs through most of this hold, but the angle does not change, so each frame adds
  // nothing.
  game.wait(1.5f);
  EXPECT_EQ(bowl()->volume, 0);
  game.up(0);
  game.frames(2);
  EXPECT_EQ(bowl()->colpi, 0) << "a long press strikes nothing";
  EXPECT_EQ(bowl()->volume, 0);
}

TEST_F(RubbedBowl, AFingerThatComesDownBesideTheBowlIsIgnored) {
  Audio::takeStarted();
  const Vec2 beside = rim(90, 2.6f);
  game.down(0, beside);
  game.wait(0.4f);
  // Passes true since finger 0 is already down. Its press missed the bowl and left `toccato`
  // false, so crossing the rim later has no effect.
  circle(90, 2, 2, true);
  game.up(0);
  game.frames(2);
  EXPECT_EQ(bowl()->volume, 0) << "circling the rim after it does not make it sing";
  game.tap(beside);
  game.frames(2);
  EXPECT_EQ(bowl()->colpi, 0);
  EXPECT_THAT(Audio::takeStarted(), Not(Contains(HasSubstr("songBo/dong"))));
}

TEST_F(RubbedBowl, ASecondFingerLeavesTheMalletAlone) {
  circle(0, 1, 1);
  const float before = bowl()->volume;
  game.down(1, rim(180, 3));
  // Lets the second touch be read before the bearing is taken, so that the mallet is compared with
  // where it stood once both fingers were down.
  game.frames(1);
  const float bearing = malletBearing();
  circle(0, 1, 1, true);
  // With no rubbing only the fade acts on the volume, so it must have dropped.
  EXPECT_LT(bowl()->volume, before) << "while two are down, nothing is rubbed";
  EXPECT_NEAR(malletBearing(), bearing, 0.5f);
  game.up(1);
  game.up(0);
  game.frames(2);
}

}  // namespace
}  // namespace calm
