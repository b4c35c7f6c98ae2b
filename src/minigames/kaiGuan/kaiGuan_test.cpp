/*
 * Taps the light switch and checks that room, switch and progress bar change together, and that a
 * quick second tap still flips the lamp though its click is skipped. The expectations rest on a
 * room that begins lit, so odd taps leave it dark.
 */
#include "driver/PlayTest.h"

namespace calm {
namespace {

constexpr const char* kSwitch = "*/Switch";

class LightSwitch : public GameTest {
 protected:
  explicit LightSwitch(Options options = {}) : GameTest("enterGame_kaiGuan", std::move(options), 1) {}

  // The pattern has to match hidden objects too, since at(0) fails on an empty result.
  bool shows(const std::string& pattern) { return game.findAll(pattern).at(0)->activeInHierarchy(); }
  bool lit() { return shows("*/Room/KaiDeng"); }
  bool dark() { return shows("*/Room/GuanDeng"); }
  bool switchShows(const char* side) { return shows(format("{}/{}", kSwitch, side)); }
  int clicks() { return started("kaiGuan/switch"); }
};

using LightSwitchLooks = InEveryLook<LightSwitch>;
CALM_IN_EVERY_LOOK(LightSwitchLooks);

TEST_P(LightSwitchLooks, EveryTapTurnsTheRoomAndTheSwitchTogetherUntilTheBarIsFull) {
  gallery("kaiGuan-start");
  EXPECT_TRUE(lit());
  EXPECT_FALSE(dark());
  for (int tap = 1; bar() < 100 && tap <= 60; ++tap) {
    game.tap(kSwitch);
    game.frames(8);
    const bool on = tap % 2 == 0;
    ASSERT_EQ(lit(), on) << "after tap " << tap;
    ASSERT_EQ(dark(), !on);
    ASSERT_EQ(switchShows("on"), on);
    ASSERT_EQ(switchShows("off"), !on);
    if (tap == 1) gallery("kaiGuan-play");
    // At 2 per tap, tap 49 gives 98 and tap 50 fills the bar, which is checked after the loop.
    if (tap < 50) {
      ASSERT_FLOAT_EQ(bar(), 2.f * float(tap));
    }
  }
  EXPECT_FLOAT_EQ(bar(), 100);
  game.wait(2);
  EXPECT_TRUE(game.state()["popup"].asBool());
  gallery("kaiGuan-end");
  game.closePopup();
  EXPECT_EQ(bar(), 0);
}

TEST_F(LightSwitch, AQuickSecondTapFlipsTheLampAgainButItsClickIsSkippedWhileTheFirstStillSounds) {
  game.run("sounds");
  game.tap(kSwitch);
  game.tap(kSwitch);
  EXPECT_TRUE(lit());
  EXPECT_TRUE(switchShows("on"));
  EXPECT_FLOAT_EQ(bar(), 4);
  EXPECT_EQ(clicks(), 1);

  // Once it has rung out, the next tap is heard.
  game.wait(0.5f);
  game.tap(kSwitch);
  EXPECT_TRUE(dark());
  // Two clicks have sounded by now; the count is 1 because it starts afresh after the reading
  // above.
  EXPECT_EQ(clicks(), 1);
}

}  // namespace
}  // namespace calm
