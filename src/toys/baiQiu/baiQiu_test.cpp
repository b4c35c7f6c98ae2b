#include "driver/PlayTest.h"
#include "engine/render/Renderer.h"

namespace calm {
namespace {

class Cradle : public testing::Test {
 protected:
  explicit Cradle(Options options = {}) : game(std::move(options)) {
    game.launch("enterGame_baiQiu");
    for (int k = 1; k <= 5; ++k) balls.push_back(game.find(format("*/Ball{}", k)));
    for (const Ref<Object>& ball : balls) rest.push_back(ball->position().x);
  }

  float away(int k) const { return balls[k]->position().x - rest[k]; }
  float speed() { return game.field("*baiQiu(Clone)", "PendoloController", "time").asFloat(); }
  float bar() { return game.state()["bar"].asFloat(); }

  /// A finger takes the last ball and draws it out, `step` pixels a frame, and holds it there until it hangs still.
  void liftLastBall(Vec2 step, int frames) {
    const Vec2 from = game.pointOf(balls[4]);
    game.down(0, from);
    game.frames(2);
    for (int frame = 1; frame <= frames; ++frame) {
      game.move(0, from + step * float(frame));
      game.frames();
    }
    game.wait(1.2f);
  }

  Play game;
  std::vector<Ref<Object>> balls;
  std::vector<float> rest;
};

using CradleLooks = InEveryLook<Cradle>;
CALM_IN_EVERY_LOOK(CradleLooks);

TEST_P(CradleLooks, ALiftedBallPassesItsSwingAlongTheRow) {
  gallery("baiQiu-start");
  // The knocker alone keeps the cradle going: its strike reaches the far ball through the three between.
  float farthest = 0, middle = 0;
  for (int frame = 0; frame < 150; ++frame) {
    game.frames();
    farthest = std::max(farthest, away(4));
    for (int k = 1; k <= 3; ++k) middle = std::max(middle, std::abs(away(k)));
  }
  EXPECT_GT(farthest, 0.4f);
  EXPECT_LT(middle, farthest / 4);

  liftLastBall({7, 3}, 20);
  game.up(0);
  EXPECT_GT(away(4), 1);
  gallery("baiQiu-play");
  // Within a swing the last ball's blow comes out at the first, which swings away to the left.
  float first = 0;
  for (int frame = 0; frame < 90; ++frame) {
    game.frames();
    first = std::min(first, away(0));
  }
  EXPECT_LT(first, -0.4f);
  EXPECT_THAT(game.run("sounds")["clips"].dump(), testing::HasSubstr("baiQiu/clack"));

  // Taps on the knocker swing it faster and feed the bar.
  const Ref<Object> hint = game.find("*/Hint");
  EXPECT_TRUE(hint->activeInHierarchy());
  for (int i = 0; i < 60 && !game.state()["popup"].asBool(); ++i) game.tap("*/KnockerPad");
  EXPECT_FALSE(hint->activeInHierarchy());
  EXPECT_TRUE(game.waitUntil([&] { return game.state()["popup"].asBool(); })) << "a full bar";
  game.closePopup();
  game.wait(1);
  gallery("baiQiu-end");
  EXPECT_EQ(game.state()["errors"].asInt(), 0);
}

TEST_F(Cradle, TapsSpeedTheKnockerUpToFiveTimesAndItCalmsDown) {
  game.wait(0.2f);
  EXPECT_EQ(speed(), 1);
  for (int i = 0; i < 24; ++i) game.tap("*/KnockerPad");
  // Each tap lasts five frames, in which the knocker calms by a little.
  EXPECT_GT(speed(), 4.4f);
  EXPECT_LE(speed(), 5);
  const float barBefore = bar();
  game.tap("*/KnockerPad");
  EXPECT_NEAR(bar(), barBefore + 2, 1e-3f);
  game.wait(10);
  EXPECT_EQ(speed(), 1);
}

TEST_F(Cradle, AShadowFadesAsItsBallRises) {
  const auto alpha = [&] { return game.find("*/Shadow5")->get<SpriteRenderer>()->color.a; };
  EXPECT_NEAR(alpha(), 0.6f, 0.02f);
  liftLastBall({7, 7}, 30);
  const float lifted = game.field("*/Shadow5", "OmbraCradle", "yParentAttuale").asFloat();
  EXPECT_GT(lifted, 0.3f);
  EXPECT_NEAR(alpha(), 0.6f * std::clamp(1 - lifted, 0.f, 1.f), 0.01f);
  EXPECT_NEAR(game.find("*/Shadow5")->position().x, balls[4]->position().x, 0.05f);
  game.up(0);
}

}  // namespace
}  // namespace calm
