/*
 * Drives the wall switch toy with simulated drags and phone tilt, then reads the wall colour,
 * lever height, cricket volume and score back from the scene. The fixture launches the toy and
 * lets it settle before it takes the two slot ends as drag points.
 */
#include "driver/Looks.h"
#include "engine/audio/Audio.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "toys/tilt/TiltTesting.h"

namespace calm {
namespace {

using testing::Contains;
using testing::HasSubstr;

class WallLightSwitch : public testing::Test {
 protected:
  explicit WallLightSwitch(Options options = {}) : game(olderMenu(std::move(options))) {
    game.launch("enterGame_dianDeng");
    game.wait(0.5f);
    on = game.pointOf("*dianDeng(Clone)/On");
    off = game.pointOf("*dianDeng(Clone)/Off");
  }

  std::string count() { return game.find("*/Score/Count")->get<Text>()->text; }
  Color wall() { return game.find("*dianDeng(Clone)/Wall")->get<MeshRenderer>()->materialOf(0).color; }
  float crickets() { return game.find("*dianDeng(Clone)/Crickets")->get<AudioPlayer>()->volume; }
  float leverY() { return game.find("*dianDeng(Clone)/Lever")->position().y; }
  float y(const char* end) { return game.find(std::string("*dianDeng(Clone)/") + end)->position().y; }

  Play game;
  Vec2 on, off;
};

using WallLightSwitchLooks = InEveryLook<WallLightSwitch>;
CALM_IN_EVERY_LOOK(WallLightSwitchLooks);

TEST_P(WallLightSwitchLooks, FlicksUpAndDownUnderOneFingerAndCountsEachCrossing) {
  gallery("dianDeng-start");
  const Color dark = wall();
  // At 0.05 a second, the climb from silence to 0.1 takes two seconds.
  game.wait(2);
  EXPECT_NEAR(crickets(), 0.1f, 0.01f) << "in the dark the crickets come up to a tenth";

  Audio::takeStarted();
  game.drag(off, on, 0.3f);
  game.wait(0.3f);
  EXPECT_EQ(count(), "1");
  EXPECT_NE(wall(), dark) << "the room is lit";
  // Exact zero holds because switching on sets the volume to 0 and updates raise it only while the
  // light is off.
  EXPECT_EQ(crickets(), 0) << "the light silences the crickets at once";
  EXPECT_NEAR(leverY(), y("On"), 0.01f);
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("dianDeng/click")));
  gallery("dianDeng-play");

  // One held finger: down, up and down again is three flicks.
  game.stroke({on, off, on, off}, 0.9f);
  game.wait(0.3f);
  // The press on the lit end arms the first flick and each crossing arms the opposite one, so the
  // count goes 1, 2, 3, 4 and ends dark.
  EXPECT_EQ(count(), "4");
  EXPECT_EQ(wall(), dark);
  EXPECT_NEAR(leverY(), y("Off"), 0.01f);
  game.wait(1);
  EXPECT_GT(crickets(), 0.03f) << "they fade back in";
  gallery("dianDeng-end");
}

TEST_F(WallLightSwitch, WantsTheFingerToStartOnTheLever) {
  // With the light off, a finger that starts on the upper half has nothing to push.
  game.drag(on, off, 0.3f);
  // A press on the upper end arms only when the light is on, so entering the lower end changes
  // nothing.
  game.wait(0.3f);
  EXPECT_EQ(count(), "0");
  game.drag(game.pointOf("*/Score"), on, 0.3f);
  game.wait(0.3f);
  EXPECT_EQ(count(), "0") << "entering the upper half without a press on the lever";
  game.drag(off, on, 0.3f);
  // Now on: a press below, on the empty end of the slot, does not arm the flick back up or down.
  game.drag(off, on, 0.3f);
  game.wait(0.3f);
  EXPECT_EQ(count(), "1");
  EXPECT_NEAR(leverY(), y("On"), 0.01f);
}

TEST_F(WallLightSwitch, RollsTheRoomWithTheTilt) {
  game.tilt({0.5f, 0, -0.87f});
  // Smoothing closes the gap exponentially, so after a second the remainder is far below the
  // tolerance.
  game.wait(1);
  EXPECT_NEAR(game.find("*dianDeng(Clone)/Pivot")->localEuler().z, 0.5f * 8, 0.2f);
}

}  // namespace
}  // namespace calm
