/*
 * Plays the lighter scene through taps and checks that the lid, flame, burning sound and progress
 * bar stay in step. The fixture launches the scene and reads its state; one test taps in every
 * look until the bar is full, the other checks the moments within a single lid swing.
 */
#include "driver/Looks.h"
#include "engine/audio/Audio.h"

namespace calm {
namespace {

constexpr const char* kRoot = "*wanDou(Clone)";
constexpr const char* kLighter = "*/Lighter/Touch";

class Lighter : public testing::Test {
 protected:
  explicit Lighter(Options options = {}) : game(std::move(options)) {
    game.launch("enterGame_wanDou");
    game.wait(1);
  }

  // The flame object is inactive while the lighter is shut, so its active state is read rather
  // than its presence.
  bool burning() { return game.findAll("*/Lighter/Fire").at(0)->activeInHierarchy(); }
  bool heard(const std::string& clip) { return std::ranges::count(Audio::playing(), clip) > 0; }
  bool open() { return game.field(kRoot, "enterGame_daHuoJi", "isOpen").asBool(); }
  float lid() { return game.find("*/Lighter/Lid")->localEuler().z; }
  float bar() { return game.state()["bar"].asFloat(); }

  Play game;
};

using LighterLooks = InEveryLook<Lighter>;
CALM_IN_EVERY_LOOK(LighterLooks);

TEST_P(LighterLooks, EachTapOpensOrShutsTheLidUntilTheBarIsFull) {
  gallery("wanDou-start");
  for (int tap = 1; bar() < 100 && tap <= 40; ++tap) {
    game.tap(kLighter);
    // Outlasts the 0.3 second lid swing; a tap made sooner would be ignored and break the odd-even
    // count below.
    game.wait(0.4f);
    const bool lit = tap % 2 == 1;
    ASSERT_EQ(open(), lit) << "after tap " << tap;
    ASSERT_EQ(burning(), lit);
    ASSERT_EQ(heard("wanDou/burning"), lit);
    ASSERT_NEAR(lid(), lit ? 100 : 0, 0.01f);
    if (tap == 3) gallery("wanDou-play");
    // Tap 32 gives 96; the exact sum is not checked beyond that, as the bar stops at 100 where 34
    // taps of 3 would make 102.
    if (tap < 33) {
      ASSERT_FLOAT_EQ(bar(), 3.f * float(tap));
    }
  }
  EXPECT_FLOAT_EQ(bar(), 100);
  game.wait(2);
  EXPECT_TRUE(game.state()["popup"].asBool());
  gallery("wanDou-end");
  game.closePopup();
  EXPECT_EQ(bar(), 0);
}

TEST_F(Lighter, TheFlameCatchesBeforeTheLidIsOpenAndTapsWhileItSwingsAreIgnored) {
  game.run("sounds");
  game.tap(kLighter);
  EXPECT_TRUE(open());
  EXPECT_FALSE(burning());
  EXPECT_THAT(game.run("sounds")["clips"].dump(), testing::HasSubstr("wanDou/open"));

  // Long enough for the 0.1 second flame delay, yet short of the lid's full swing.
  game.frames(6);
  EXPECT_TRUE(burning());
  EXPECT_TRUE(heard("wanDou/burning"));
  EXPECT_LT(lid(), 100);
  game.tap(kLighter);
  EXPECT_TRUE(open());
  EXPECT_FLOAT_EQ(bar(), 3);
  EXPECT_EQ(game.run("sounds")["clips"].dump().find("wanDou/close"), std::string::npos);

  // Once the lid has come to rest, a tap shuts it and the flame goes out with its sound.
  game.wait(0.3f);
  game.tap(kLighter);
  EXPECT_FALSE(open());
  EXPECT_THAT(game.run("sounds")["clips"].dump(), testing::HasSubstr("wanDou/close"));
  game.frames(6);
  EXPECT_FALSE(burning());
  EXPECT_FALSE(heard("wanDou/burning"));
  EXPECT_FLOAT_EQ(bar(), 6);
}

}  // namespace
}  // namespace calm
