#include "driver/Looks.h"
#include "engine/scene/Scene.h"
#include "minigames/tanQiu/StretchBall.h"

namespace calm {
namespace {

class ScreamingBall : public testing::Test {
 protected:
  explicit ScreamingBall(Options options = {}) : game(std::move(options)) {
    game.launch("enterGame_tanQiu");
    game.wait(3);
    ball = Scene::findAll<StretchBall>().at(0);
  }

  Vec2 onBall() { return game.pointOf(ball->pallaContainer); }
  float bar() { return game.state()["bar"].asFloat(); }
  bool scared() { return ball->materiale->matcap == ball->textureSpaventata; }
  /// How many pixels of the picture have the ball's coral colour, and how tall the patch of them is.
  std::pair<int, int> ballPixels() {
    const Bitmap picture = game.picture();
    int count = 0, low = picture.height, high = 0;
    // Clear of the overlay's bar, whose icon is coral too.
    for (int y = picture.height / 8; y < picture.height * 7 / 8; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        const Pixel p = picture.at(x, y);
        if (p.r > 200 && p.r > p.g + 60 && p.r > p.b + 60) {
          ++count;
          low = std::min(low, y);
          high = std::max(high, y);
        }
      }
    }
    return {count, count ? high - low : 0};
  }
  /// Presses the ball and pulls the finger `by` pixels away, in steps.
  void pull(Vec2 by, int finger = 0) {
    const Vec2 from = onBall();
    game.down(finger, from);
    game.frames(2);
    for (int step = 1; step <= 6; ++step) {
      game.move(finger, from + by * float(step) / 6.f);
      game.frames(2);
    }
  }

  Play game;
  Ref<StretchBall> ball;
};

using ScreamingBallLooks = InEveryLook<ScreamingBall>;
CALM_IN_EVERY_LOOK(ScreamingBallLooks);

TEST_P(ScreamingBallLooks, StretchesTowardsTheFingerScreamsFliesAndFillsTheBar) {
  gallery("tanQiu-start");
  const auto [restCount, restHeight] = ballPixels();
  EXPECT_FALSE(scared());

  // A short pull keeps it asleep; a long one wakes it, and the scream follows the stretch.
  pull({0, 60});
  EXPECT_LT(ball->allungamento, 0.5f);
  EXPECT_GT(ball->meshPalla->blendWeight(0), 0);
  EXPECT_FALSE(scared());
  for (int step = 1; step <= 6; ++step) {
    game.move(0, game.pointOf(ball->centro) + Vec2(0, 60 + 50 * step));
    game.frames(2);
  }
  game.frames(4);
  EXPECT_GT(ball->allungamento, 1.5f);
  EXPECT_TRUE(scared());
  EXPECT_NEAR(ball->myAudio->volume, ball->allungamento * 0.3f, 1e-4f);
  const auto [pulledCount, pulledHeight] = ballPixels();
  EXPECT_GT(pulledHeight, restHeight * 1.6) << "the ball reaches up to the finger";
  EXPECT_GT(pulledCount, restCount * 1.2);
  gallery("tanQiu-play");

  // Let go: it is slung away from the finger, no faster than its cap, and then called back.
  const float before = bar();
  EXPECT_GT(before, 0) << "holding it feeds the bar";
  game.up(0);
  game.frames(2);
  EXPECT_TRUE(ball->isFliyng);
  EXPECT_LT(ball->pallaContainerRigid->velocity().y, -5);
  EXPECT_LE(ball->pallaContainerRigid->speed(), ball->maxVelocita + 1e-3f);
  EXPECT_TRUE(scared());
  EXPECT_TRUE(game.waitUntil([&] { return !ball->isFliyng; }, 6));
  game.wait(1.5f);
  EXPECT_FALSE(scared());

  // Two fingers stretch it between them, until the bar is full.
  for (int round = 0; round < 40 && !game.state()["popup"].asBool(); ++round) {
    game.waitUntil([&] { return !ball->isFliyng; }, 6);
    const Vec2 middle = onBall();
    game.down(0, middle + Vec2(-20, 0));
    game.down(1, middle + Vec2(20, 0));
    game.frames(2);
    for (int step = 1; step <= 30; ++step) {
      game.move(0, middle + Vec2(-20 - 6 * step, 0));
      game.move(1, middle + Vec2(20 + 6 * step, 0));
      game.frames(1);
    }
    if (round == 0) {
      EXPECT_TRUE(ball->toccoOn_0 && ball->toccoOn_1);
      EXPECT_GT(ball->meshPalla->blendWeight(1), 30);
      EXPECT_EQ(ball->meshPalla->blendWeight(0), 0);
      EXPECT_GT(ballPixels().first, restCount * 1.2);
      gallery("tanQiu-stretch");
    }
    game.up(1);
    game.up(0);
    game.frames(2);
  }
  EXPECT_TRUE(game.waitUntil([&] { return game.state()["popup"].asBool(); })) << "a full bar";
  game.closePopup();
  game.wait(1);
  gallery("tanQiu-end");
}

// A weak fling that settles inside the calling-back distance used to leave the ball deaf to touches for good.
TEST_F(ScreamingBall, AWeakFlingThatStopsNearTheMiddleTakesTouchesAgain) {
  const Vec2 middle = onBall();
  game.down(0, middle + Vec2(-4, 0));
  game.down(1, middle + Vec2(4, 0));
  game.frames(3);
  game.move(1, middle + Vec2(6, 0));
  game.frames(2);
  game.up(1);
  game.frames(2);
  game.up(0);
  ASSERT_TRUE(ball->isFliyng) << "letting go of finger 1 flings the ball whatever the stretch";
  EXPECT_LT(ball->pallaContainerRigid->speed(), 5);
  game.wait(5);
  EXPECT_LT(glm::distance(ball->pallaContainer->position(), ball->centro->position()), ball->distanzaRitorno);
  EXPECT_FALSE(ball->isFliyng);
  pull({0, 200});
  EXPECT_TRUE(ball->toccoOn_0);
  EXPECT_GT(ball->allungamento, 0.5f);
  game.up(0);
}

TEST_F(ScreamingBall, ALightReleaseOfTheFirstFingerDoesNotFling) {
  pull({0, 50});
  ASSERT_LE(ball->allungamento, 0.5f);
  game.up(0);
  game.frames(2);
  EXPECT_FALSE(ball->isFliyng);
  EXPECT_LT(ball->pallaContainerRigid->speed(), 0.01f);
}

}  // namespace
}  // namespace calm
