#include "driver/Looks.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "toys/tilt/TiltTesting.h"

#include <set>

namespace calm {
namespace {

using testing::Contains;
using testing::HasSubstr;

class LavaLamp : public testing::Test {
 protected:
  explicit LavaLamp(Options options = {}) : game(std::move(options)) { game.launch("enterGame_laDeng"); }

  Json lamp(const char* name) { return game.field("*laDeng(Clone)", "Accelerometro", name); }
  Json glass(const char* name) { return game.field("*laDeng(Clone)/Lamp/Glass", "Bicchiere", name); }
  float bar() { return game.state()["bar"].asFloat(); }
  int added() { return int(lamp("addObjs").items().size()); }
  float lightAlpha() {
    const std::string name = glass("curLightColorName").asText();
    return game.find("*laDeng(Clone)/Lamp/light/" + name)->get<SpriteRenderer>()->color.a;
  }
  float meanX() { return calm::meanX(game, "*laDeng(Clone)/Wax*"); }
  /// Shakes until the lamp lights, as a player who keeps shaking it does.
  int shakeUntilLit() {
    int shakes = 0;
    while (glass("canClick").asBool() && shakes < 10) {
      game.key("X");
      game.wait(0.7f);
      ++shakes;
    }
    return shakes;
  }

  Play game;
};

using LavaLampLooks = InEveryLook<LavaLamp>;
CALM_IN_EVERY_LOOK(LavaLampLooks);

TEST_P(LavaLampLooks, FillsWithWaxAtEveryShakeAndLightsOnceFull) {
  game.wait(2);
  gallery("laDeng-start");
  EXPECT_THAT(Audio::playing(), Contains(HasSubstr("laDeng/murmur")));
  const float resting = meanX();
  holdKey(game, "Left", 1.2f);
  EXPECT_LT(meanX(), resting - 0.3f) << "the arrows tilt the wax";

  std::set<int> colours;
  for (int round = 1; round <= 4; ++round) {
    const int colour = glass("colorIndex").asInt();
    colours.insert(colour);
    EXPECT_EQ(lightAlpha(), 0);
    game.key("X");
    game.frames(6);
    EXPECT_GT(added(), 0);
    EXPECT_EQ(added() % 3, 0) << "three blobs for each frame of shaking";
    if (round == 1) gallery("laDeng-play");
    ASSERT_LE(shakeUntilLit(), 3);
    EXPECT_EQ(added(), 51) << "the glass holds no more once fifty are in";
    EXPECT_EQ(lightAlpha(), 1);
    EXPECT_TRUE(game.find("*/BtnOff"));
    if (round == 1) gallery("laDeng-end");

    // Shakes while it is lit do nothing at all.
    Audio::takeStarted();
    game.key("X");
    game.frames(10);
    EXPECT_THAT(Audio::takeStarted(), testing::Not(Contains(HasSubstr("laDeng/slosh"))));
    // Below 90 it starts again by itself after five seconds; from 90 the full bar's popup restarts it.
    game.wait(5);
    game.closePopup();
    game.wait(0.5f);
    EXPECT_TRUE(glass("canClick").asBool()) << "round " << round;
    EXPECT_EQ(glass("colorIndex").asInt(), (colour + 1) % 3);
    EXPECT_EQ(added(), 0);
    EXPECT_EQ(lamp("laDengGameStage").asInt(), 0) << "adding wax again";
  }
  EXPECT_EQ(colours.size(), 3u);
}

// The round ends while the bar still fills from the blobs of two frames before: the round's restart must come all
// the same, or the lamp stays lit and locked.
TEST_F(LavaLamp, StartsAgainWhenItLightsWhileTheBarIsBusy) {
  for (int round = 0; round < 8 && bar() < 75; ++round) {
    shakeUntilLit();
    game.wait(5.5f);
  }
  ASSERT_GE(bar(), 75);
  ASSERT_LT(bar(), 90);
  const int colour = glass("colorIndex").asInt();
  // Held down, the shaking goes on frame after frame: blobs, then the full glass, then the light, two frames apart.
  InputDevice::key("X", true);
  ASSERT_TRUE(game.waitUntil([&] { return !glass("canClick").asBool(); }, 3));
  InputDevice::key("X", false);
  EXPECT_GE(bar(), 90) << "the lamp lit at the top of the bar";
  game.wait(1);
  game.closePopup();
  game.wait(0.5f);
  EXPECT_TRUE(glass("canClick").asBool());
  EXPECT_EQ(glass("colorIndex").asInt(), (colour + 1) % 3);
  EXPECT_EQ(added(), 0);
}

TEST_F(LavaLamp, IsSwitchedOffByItsButton) {
  shakeUntilLit();
  ASSERT_EQ(lightAlpha(), 1);
  game.tap("*/BtnOff");
  game.wait(0.6f);
  EXPECT_EQ(lightAlpha(), 0);
  EXPECT_FALSE(game.find("*/BtnOff"));
  game.wait(5);
  EXPECT_TRUE(glass("canClick").asBool());
}

}  // namespace
}  // namespace calm
