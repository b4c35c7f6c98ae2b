#include "driver/PlayTest.h"
#include "engine/physics3d/Physics.h"

namespace calm {
namespace {

class PunchingBag : public GameTest {
 protected:
  explicit PunchingBag(Options options = {}) : GameTest("enterGame_shaDai", std::move(options)) {
    bag = game.find("*/Bag");
  }

  /// Where the bag's axis points: sideways on the screen (x) and away from the viewer (z).
  Vec3 lean() { return bag->rotation() * kUp; }
  /// A quick stroke from beyond a side of the bag in towards its middle.
  void swipeAcross(const char* side) {
    const Vec2 area = game.pointOf(std::string("*/Bag/") + side), middle = game.pointOf("*/Bag/MiddleArea");
    const Vec2 outside{std::clamp(area.x + (area.x - middle.x) * 1.6f, 10.f, 1070.f), area.y};
    game.drag(outside, {middle.x, area.y}, 0.12f);
  }
  bool shown(const char* glove) { return game.findAll(std::string("*/") + glove).at(0)->activeSelf(); }
  /// The sway's greatest reach over the next seconds, and where it then rests.
  float widestSway(float seconds, float Vec3::*axis) {
    float widest = 0;
    for (float t = 0; t < seconds; t += Time::delta()) {
      game.frames();
      widest = std::max(widest, std::abs(lean().*axis));
    }
    return widest;
  }

  Ref<Object> bag;
};

using PunchingBagLooks = InEveryLook<PunchingBag>;
CALM_IN_EVERY_LOOK(PunchingBagLooks);

TEST_P(PunchingBagLooks, SidePunchesSwayItAwayMiddlePunchesTipItBackAndItStandsUpAgain) {
  gallery("shaDai-start");
  EXPECT_NEAR(lean().x, 0, 1e-3f);

  swipeAcross("RightArea");
  EXPECT_TRUE(shown("RightGlove"));
  EXPECT_FALSE(shown("LeftGlove"));
  EXPECT_EQ(bar(), 3);
  EXPECT_GE(started("shaDai/punch"), 1);
  // Punched on its right, it sways to the left and its springs stand it up again.
  game.frames(10);
  EXPECT_LT(lean().x, -0.08f);
  game.wait(3);
  EXPECT_FALSE(shown("RightGlove")) << "the glove is gone after a moment";
  EXPECT_NEAR(lean().x, 0, 0.02f);

  swipeAcross("LeftArea");
  EXPECT_TRUE(shown("LeftGlove"));
  game.frames(10);
  EXPECT_GT(lean().x, 0.08f);
  game.wait(3);

  game.tap(game.pointOf("*/Bag/MiddleArea"));
  EXPECT_EQ(bar(), 9);
  gallery("shaDai-play");
  EXPECT_GT(widestSway(0.5f, &Vec3::z), 0.08f) << "a straight punch tips it away";
  game.wait(3);
  EXPECT_LT(std::abs(lean().z), 0.02f);

  // Punches from both sides and the middle, as a boxer would, until the bar is full.
  for (int punch = 0; punch < 60 && !popup(); ++punch) {
    if (punch % 3 == 2) {
      game.tap(game.pointOf("*/Bag/MiddleArea"));
    } else {
      swipeAcross(punch % 3 == 0 ? "RightArea" : "LeftArea");
    }
    game.wait(0.3f);
  }
  EXPECT_TRUE(game.waitUntil([&] { return popup(); })) << "a full bar";
  game.closePopup();
  game.wait(3);
  EXPECT_LT(glm::length(Vec2(lean().x, lean().z)), 0.03f) << "it comes to rest upright";
  gallery("shaDai-end");
}

TEST_F(PunchingBag, AFingerRestingOnASideDoesNotPunchAgainButTapsInTheMiddleAllDo) {
  const Vec2 right = game.pointOf("*/Bag/RightArea");
  game.down(0, right);
  game.wait(1.5f);
  game.up(0);
  game.frames(2);
  EXPECT_EQ(bar(), 3) << "one punch as the finger came down, none while it rested as the bag swayed under it";

  game.wait(2);
  started("shaDai/punch");
  // Aimed afresh each time, as the bag sways under the fist.
  for (int tap = 0; tap < 4; ++tap) game.tap(game.pointOf("*/Bag/MiddleArea"));
  EXPECT_EQ(started("shaDai/punch"), 4) << "straight punches are never held back";
  EXPECT_FALSE(game.field("*shaDai(Clone)", "SaccoBoxe", "canHit").asBool()) << "and each closes the side punches";
  EXPECT_FLOAT_EQ(Time::scale(), 1);
}

TEST_F(PunchingBag, MorePunchesThanBurstsRestartTheFirstAtTheNewestPoint) {
  const std::vector<Ref<Object>> bursts = game.findAll("*/Hit?");
  ASSERT_EQ(bursts.size(), 4u);
  started("shaDai/punch");
  for (int tap = 0; tap < 5; ++tap) {
    const Vec2 middle = game.pointOf("*/Bag/MiddleArea");
    game.tap(Vec2(middle.x + 10, middle.y + float(tap - 2) * 60));
  }
  ASSERT_EQ(started("shaDai/punch"), 5);
  EXPECT_TRUE(std::ranges::all_of(bursts, [](const Ref<Object>& burst) { return burst->activeSelf(); }));
  EXPECT_GT(bursts.at(0)->position().y, bursts.at(3)->position().y) << "the fifth punch, the highest, took the first";
}

}  // namespace
}  // namespace calm
