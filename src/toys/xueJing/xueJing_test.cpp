/*
 * Plays the snow globe through a driver: keys, shakes and raw tilt readings go in, and the flakes'
 * bodies, the progress bar, the popup and the playing sounds are read back. Position and speed are
 * averaged over the flakes, so no single flake decides a check. The main play runs in every look,
 * while the dead zone and the snowman's turning have plain tests of their own.
 */
#include "driver/Looks.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Body2D.h"
#include "toys/tilt/TiltTesting.h"

namespace calm {
namespace {

using testing::Contains;
using testing::HasSubstr;

class SnowGlobe : public testing::Test {
 protected:
  explicit SnowGlobe(Options options = {}) : game(std::move(options)) { game.launch("enterGame_xueJing"); }

  float bar() { return game.state()["bar"].asFloat(); }
  std::vector<Ref<Object>> flakes() { return game.findAll("*/Flake*"); }
  Vec2 meanPosition() {
    Vec2 sum(0);
    for (const Ref<Object>& flake : flakes()) sum += Vec2(flake->position());
    return sum / float(flakes().size());
  }
  float meanSpeed() {
    float sum = 0;
    for (const Ref<Object>& flake : flakes()) sum += length(flake->get<Body2D>()->velocity());
    return sum / float(flakes().size());
  }

  Play game;
};

using SnowGlobeLooks = InEveryLook<SnowGlobe>;
CALM_IN_EVERY_LOOK(SnowGlobeLooks);

TEST_P(SnowGlobeLooks, IsTiltedByTheArrowsAndShakenByXUntilTheBarIsFull) {
  EXPECT_TRUE(game.find("*/Hint/Keys"));
  game.wait(1);
  gallery("xueJing-start");
  EXPECT_THAT(Audio::playing(), Contains(HasSubstr("xueJing/music")));

  // Tilted left, the snow drifts left; tilted right, back right.
  const float start = meanPosition().x;
  holdKey(game, "Left", 1.5f);
  const float leftwards = meanPosition().x;
  EXPECT_LT(leftwards, start - 0.4f);
  holdKey(game, "Right", 2);
  EXPECT_GT(meanPosition().x, leftwards + 0.6f);
  EXPECT_EQ(bar(), 0) << "a tilt is no shake";

  // Lets the drift from the arrows die down, so that the rise in speed can be put down to the
  // shake.
  game.wait(3);
  const float settled = meanSpeed();
  game.key("X");
  game.frames(8);
  EXPECT_GT(meanSpeed(), settled + 1) << "the shake whirls the snow up";
  EXPECT_THAT(Audio::playing(), Contains(HasSubstr("xueJing/swirl")));
  gallery("xueJing-play");
  const float afterOne = bar();
  EXPECT_GT(afterOne, 0);
  // Each counted frame adds a step of 2, so the bar stays even however many of the eight frames
  // counted: three would give 6.
  EXPECT_EQ(std::fmod(afterOne, 2), 0) << "two for every frame of shaking";

  // The cap on shakes makes a bar that never fills fail at the popup check below instead of
  // looping on.
  for (int shakes = 0; shakes < 12 && !game.state()["popup"].asBool(); ++shakes) {
    game.shake();
    game.wait(0.6f);
  }
  game.wait(1);
  EXPECT_TRUE(game.state()["popup"].asBool());
  gallery("xueJing-end");
  game.closePopup();
  EXPECT_EQ(bar(), 0);
}

TEST_F(SnowGlobe, LyingNearlyFlatOrWithoutASensorPushesNothing) {
  const auto force = [&] { return game.field("*xueJing(Clone)", "ControllerPalleNeve", "inclinazione"); };
  // The order matters: the force is read after the loop and so belongs to the last reading.
  for (const Vec3& reading : {Vec3(0.12f, -0.1f, -0.98f), Vec3(0), Vec3(0.3f, 0, -0.95f)}) {
    game.tilt(reading);
    game.wait(1);
    EXPECT_EQ(bar(), 0) << "no shake";
  }
  // Only the last reading lies beyond the dead zone, and pushes.
  EXPECT_NEAR(force()[std::size_t(0)].asFloat(), 0.3f * 0.9f, 1e-4f);
  EXPECT_EQ(force()[std::size_t(1)].asFloat(), 0);
}

TEST_F(SnowGlobe, TurnsItsSnowmanOnWithoutAJump) {
  const Ref<Object> snowMan = game.find("*/SnowMan");
  const auto yaw = [&] { return std::atan2(snowMan->forward().x, snowMan->forward().z) * kToDegrees; };
  float last = yaw(), turned = 0;
  // Ten frames turn it 3 degrees, so 120 steps make one full turn in 20 seconds and pass the seam
  // between two half turns, where a jump would show.
  for (int step = 0; step < 120; ++step) {
    game.frames(10);
    float change = yaw() - last;
    // Brings the change back to the short way round when the yaw wraps: from -179 to 178 the
    // difference is 357, which becomes -3.
    change -= 360 * std::round(change / 360);
    EXPECT_NEAR(change, -3, 0.5f) << "half a turn in ten seconds, evenly, at step " << step;
    turned += change;
    last = yaw();
  }
  EXPECT_NEAR(turned, -360, 5);
}

}  // namespace
}  // namespace calm
