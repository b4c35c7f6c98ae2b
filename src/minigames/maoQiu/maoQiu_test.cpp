#include "driver/PlayTest.h"
#include "engine/render/Camera.h"

namespace calm {
namespace {

class FuzzBalls : public GameTest {
 protected:
  explicit FuzzBalls(Options options = {}) : GameTest("enterGame_maoQiu", std::move(options), 0.1f) {}

  std::vector<Ref<Object>> balls() { return game.findAll("*/Balls/Ball-*(Clone)"); }
  /// A ball whose middle is on the screen and clear of the basket, if there is one.
  Ref<Object> seen() {
    for (const Ref<Object>& ball : balls()) {
      const Vec2 at = game.pointOf(ball);
      if (at.x > 150 && at.x < 930 && at.y > 170 && at.y < Screen::height() - 400) return ball;
    }
    return {};
  }

  int inView() {
    int count = 0;
    for (const Ref<Object>& ball : balls()) count += game.pointOf(ball).y > 150;
    return count;
  }

  /// Takes the ball and swings it from wall to wall a few times, and lets go.
  void swing(const Ref<Object>& ball) {
    const Vec2 from = game.pointOf(ball);
    game.down(0, from);
    game.frames(2);
    for (int round = 0; round < 3; ++round) {
      for (const float x : {60.f, 1020.f}) {
        for (int frame = 1; frame <= 12; ++frame) {
          game.move(0, {x, from.y});
          game.frames();
        }
      }
    }
    game.up(0);
    game.frames(2);
  }
};

using FuzzBallsLooks = InEveryLook<FuzzBalls>;
CALM_IN_EVERY_LOOK(FuzzBallsLooks);

TEST_P(FuzzBallsLooks, BallsSwungAgainstTheWallsAndEachOtherFillTheBar) {
  game.wait(1.4f);
  gallery("maoQiu-start");
  // The second wave rises into view from below, while the first is still there.
  game.wait(16);
  bool shownPlay = false;
  for (int turn = 0; turn < 400 && !popup(); ++turn) {
    const Ref<Object> ball = seen();
    if (!ball) {
      game.wait(0.5f);
      continue;
    }
    swing(ball);
    if (!shownPlay && bar() > 5 && (inView() >= 2 || bar() > 60)) {
      game.down(0, {900, Screen::height() * 0.7f});
      game.frames(20);
      gallery("maoQiu-play");
      game.up(0);
      shownPlay = true;
    }
  }
  EXPECT_TRUE(shownPlay);
  EXPECT_TRUE(game.waitUntil([&] { return popup(); })) << "a full bar";
  EXPECT_GE(started("maoQiu/boop"), 1);
  game.closePopup();
  game.wait(1);
  gallery("maoQiu-end");
  EXPECT_EQ(game.state()["errors"].asInt(), 0);
}

TEST_F(FuzzBalls, WavesComeInViewFirstThenFromBelowAndEachBallFadesAway) {
  const Camera& camera = *Camera::main();
  const float bottom = camera.object()->position().y - camera.orthographicSize;
  const std::vector<Ref<Object>> first = balls();
  ASSERT_GE(first.size(), 1u);
  ASSERT_LE(first.size(), 5u);
  for (const Ref<Object>& ball : first) {
    EXPECT_GT(ball->position().y, bottom) << "the first wave is in view";
    EXPECT_NEAR(ball->localScale().x, 0.5f, 1e-4f);
    for (const Ref<Object>& other : first) {
      if (other != ball) {
        EXPECT_GT(glm::distance(Vec2(ball->position()), Vec2(other->position())), 0.8f - 0.1f);
      }
    }
  }
  // They rise, very slowly.
  const float startY = first[0]->position().y;
  game.wait(6);
  EXPECT_GT(first[0]->position().y, startY + 0.1f);
  EXPECT_LT(first[0]->position().y, startY + 3);

  // Fifteen seconds in, a new wave starts below the view.
  game.wait(15 - 6.1f - 0.1f);
  const std::size_t before = balls().size();
  for (int frame = 0; frame < 20 && balls().size() == before; ++frame) game.frames();
  std::vector<Ref<Object>> second;
  for (const Ref<Object>& ball : balls()) {
    if (std::find(first.begin(), first.end(), ball) == first.end()) second.push_back(ball);
  }
  ASSERT_GE(balls().size(), before + 1);
  for (const Ref<Object>& ball : second)
    EXPECT_LT(ball->position().y, -3.95f) << "later waves start lower, out of view";
  EXPECT_LT(bottom, -4);

  // The first wave is gone by 21 seconds: some 18 seconds, a second and a half either way, and a second's fade.
  game.wait(21 - 15.1f);
  for (const Ref<Object>& ball : first) EXPECT_FALSE(bool(ball));
  for (const Ref<Object>& ball : second) EXPECT_TRUE(bool(ball));
}

TEST_F(FuzzBalls, TheBallsTurnToWatchAFinger) {
  const Vec2 finger{1000, float(Screen::height()) * 0.75f};
  game.down(0, finger);
  game.frames(5);
  const Camera& camera = *Camera::main();
  const Vec3 point = camera.screenToWorld({finger, -camera.object()->position().z});
  for (const Ref<Object>& ball : balls()) {
    const Vec2 way = Vec2(point - ball->position());
    const float expected = std::atan2(way.y, way.x) * kToDegrees - 90;
    const float off = std::remainder(ball->euler().z - expected, 360.f);
    EXPECT_NEAR(off, 0, 3) << ball->path();
  }
  game.up(0);
}

}  // namespace
}  // namespace calm
