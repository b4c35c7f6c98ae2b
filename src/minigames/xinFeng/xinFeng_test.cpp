#include "driver/PlayTest.h"
#include "shell/RankUI.h"

namespace calm {
namespace {

constexpr const char* kKey = "enterGame_xinFeng";
constexpr const char* kRoot = "*xinFeng(Clone)";

class BallPit : public GameTest {
 protected:
  explicit BallPit(Options options = {}) : GameTest(kKey, std::move(options), 2) {
    // A game that the menu had locked opens under a word that it is unlocked: the shots wait for it to go.
    game.waitUntil([&] { return !game.find("/Canvas/toast(Clone)"); }, 5);
  }

  Json pit(const char* name) { return game.field(kRoot, "enterGame_haiYangQiu", name); }
  int target() { return pit("curTargetNum").asInt(); }
  bool canControl() { return pit("canControl").asBool(); }
  /// The ball that the title asks for.
  Ref<Object> wanted() { return game.find("*/Qius/Set*/targetQiu_" + std::to_string(target())); }
  Ref<Object> plainBall(int i) { return game.find("*/Qius/Qiu" + std::to_string(i)); }
  bool shown(const std::string& pattern) { return game.find(pattern) != nullptr; }

  /// Carries a plain ball by `by` screen pixels and lets it go.
  void carry(int i, Vec2 by) {
    const Vec2 from = game.pointOf(plainBall(i));
    game.drag(from, from + by, 0.4f);
    game.frames(2);
  }

  /// The balls tumble for a while after each shuffle.
  void settle(Ref<Object> ball) {
    game.waitUntil(
        [&] {
          const Vec3 was = ball->position();
          game.frames(3);
          return glm::distance(was, ball->position()) < 0.01f;
        },
        4);
  }

  /// Presses the wanted ball and waits until it has been put in its cup.
  void find() {
    const Ref<Object> ball = wanted();
    ASSERT_TRUE(ball);
    settle(ball);
    game.tap(game.pointOf(ball));
    ASSERT_FALSE(canControl()) << "the ball is taken";
    ASSERT_TRUE(game.waitUntil([&] { return ball->parent()->name == "Qius"; }, 2));
  }
};

using BallPitLooks = InEveryLook<BallPit>;
CALM_IN_EVERY_LOOK(BallPitLooks);

TEST_P(BallPitLooks, CarriedBallsFeedTheBarAndTheBallShownIsFoundRoundAfterRound) {
  gallery("xinFeng-start");
  ASSERT_EQ(target(), 1);
  EXPECT_TRUE(shown("*/Title/Targets/T1"));
  EXPECT_FALSE(shown("*/Title/Targets/T2"));
  EXPECT_NE(shown("*/Title/Cn"), shown("*/Title/En"));
  game.run("sounds");

  // A plain ball follows the finger, and one carried away sounds and feeds the bar.
  const Vec3 before = plainBall(3)->position();
  carry(3, {0, 500});
  EXPECT_GT(plainBall(3)->position().y, before.y + 2);
  const Json heard = game.run("sounds");
  EXPECT_THAT(heard["clips"].dump(), testing::HasSubstr("xinFeng/rustle")) << "pulled through the others, it rustles";
  EXPECT_EQ(std::ranges::count_if(heard["clips"].items(),
                                  [](const Json& clip) { return clip.asText().starts_with("xinFeng/put"); }),
            1);
  EXPECT_FLOAT_EQ(bar(), 2);
  gallery("xinFeng-play");

  const Ref<Object> star = wanted();
  game.tap(game.pointOf(star));
  EXPECT_FALSE(canControl());
  game.wait(0.5f);
  EXPECT_EQ(star->parent()->name, "Cup");
  ASSERT_TRUE(game.waitUntil([&] { return star->parent()->name == "Qius"; }, 1));
  EXPECT_EQ(started("xinFeng/win"), 1);
  gallery("xinFeng-found");
  game.wait(0.1f);
  EXPECT_FLOAT_EQ(bar(), 6);
  ASSERT_TRUE(game.waitUntil([&] { return target() == 2 && canControl(); }, 2.5f));
  EXPECT_TRUE(shown("*/Title/Targets/T2"));
  EXPECT_FALSE(shown("*/Title/Targets/T1"));

  // Round after round, target 1 following target 5, until the bar is full.
  std::vector<int> order{2};
  for (int rounds = 0; rounds < 30 && !popup(); ++rounds) {
    carry(rounds % 80, {rounds % 2 ? 300.f : -300.f, 400});
    ASSERT_NO_FATAL_FAILURE(find());
    game.waitUntil([&] { return popup() || (canControl() && target() != order.back()); }, 3);
    if (!popup()) order.push_back(target());
  }
  ASSERT_TRUE(popup());
  gallery("xinFeng-end");
  EXPECT_THAT(std::vector<int>(order.begin(), order.begin() + 5), testing::ElementsAre(2, 3, 4, 5, 1));
  const int last = target();
  game.closePopup();
  ASSERT_TRUE(game.waitUntil([&] { return canControl(); }, 2));
  EXPECT_EQ(target(), last % 5 + 1);
  EXPECT_EQ(bar(), 0);
}

TEST_F(BallPit, ANudgeOfAFewPixelsAndAPlainBallNeverEndTheRound) {
  game.run("sounds");
  const Vec2 at = game.pointOf(plainBall(10));
  game.down(0, at);
  game.frames(3);
  game.move(0, at + Vec2(3, 0));
  game.frames(3);
  game.up(0);
  game.frames(2);
  EXPECT_EQ(started("xinFeng/put"), 0);
  EXPECT_EQ(bar(), 0);
  for (int i = 0; i < 20; ++i) game.tap(game.pointOf(plainBall(i)));
  EXPECT_TRUE(canControl());
  EXPECT_EQ(target(), 1);
}

TEST_F(BallPit, NoBallMovesWhileTheFoundOneFlies) {
  settle(plainBall(40));
  const Ref<Object> star = wanted();
  game.tap(game.pointOf(star));
  ASSERT_FALSE(canControl());
  const Vec3 before = plainBall(40)->position();
  carry(40, {0, 600});
  EXPECT_LT(plainBall(40)->position().y, before.y + 0.5f) << "the ball was lifted";
  EXPECT_EQ(bar(), 0);
}

// The bar's own step brings it to 97 first.
TEST_F(BallPit, AMoveAddsTwoUpToNinetySevenAndAHundredthAbove) {
  RankUI::Instance()->AddJieYaJinDuTiao(97);
  game.wait(3);
  ASSERT_FLOAT_EQ(bar(), 97);
  carry(7, {0, 400});
  EXPECT_FLOAT_EQ(bar(), 99);
  game.wait(0.2f);
  carry(8, {0, 400});
  EXPECT_NEAR(bar(), 99.01f, 0.001f);
}

// The last ball of a full bar is found while the bar still takes a step: the report of the full bar arrives while the
// bar takes none, and the next round must come all the same once the popup closes. The step is the bar's own, as
// any other gesture's would be, timed to end after the ball has reached its cup.
TEST_F(BallPit, TheLastBallOfAFullBarBringsTheNextRoundEvenWhileTheBarIsFilling) {
  while (bar() < 88) {
    ASSERT_NO_FATAL_FAILURE(find());
    ASSERT_TRUE(game.waitUntil([&] { return canControl(); }, 3));
  }
  ASSERT_LT(bar(), 90);
  carry(5, {0, 400});
  ASSERT_GE(bar(), 90);
  const int last = target();
  const Ref<Object> ball = wanted();
  game.tap(game.pointOf(ball));
  game.wait(0.85f);
  RankUI& rank = *RankUI::Instance();
  ASSERT_TRUE(rank.canAdd);
  rank.AddJieYaJinDuTiao(8);
  ASSERT_TRUE(game.waitUntil([&] { return ball->parent()->name == "Qius"; }, 1));
  ASSERT_FALSE(rank.canAdd) << "the bar should be filling still";
  ASSERT_TRUE(game.waitUntil([&] { return popup(); }, 4)) << "the full bar is shown";
  EXPECT_FALSE(canControl());
  game.closePopup();
  ASSERT_TRUE(game.waitUntil([&] { return canControl(); }, 2)) << "the popup closed, and no round came";
  EXPECT_EQ(target(), last % 5 + 1);
}

}  // namespace
}  // namespace calm
