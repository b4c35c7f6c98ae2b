/*
 * Plays the vase toy through simulated drags and checks the ring weights, the clay's place, the
 * rendered outline and the progress bar. The fixture launches the game and waits until the opening
 * delay, during which movement earns nothing, is over. Drags are given in pixels from the axis, so
 * a pull whose distance from 0 grows widens a ring on either side.
 */
#include "driver/Looks.h"
#include "toys/taoYi/Pottery.h"

namespace calm {
namespace {

class PotteryWheel : public testing::Test {
 protected:
  explicit PotteryWheel(Options options = {}) : game(std::move(options)) {
    game.launch("enterGame_taoYi");
    wheel = game.find("*taoYi(Clone)")->get<Pottery>();
    game.wait(3);
  }

  /// A point at a ring's height, `x` pixels from the axis.
  Vec2 at(int ring, float x) { return game.pointOf(wheel->colliders[ring]) + Vec2(x, 0); }
  void pull(int ring, float fromX, float toX) { game.drag(at(ring, fromX), at(ring, toX), 0.5f); }
  float narrowing(int ring) { return wheel->blendShapes[2 * ring]; }
  float widening(int ring) { return wheel->blendShapes[2 * ring + 1]; }
  float bar() { return game.state()["bar"].asFloat(); }

  /// How many pixels of a ring's row have the colour of clay, from the axis outwards.
  int clayAcross(int ring) {
    // The ring's height is in screen pixels and has to be scaled to the picture's own. Counting
    // stops at the first pixel that is not clay, so only an unbroken run from the axis counts.
    const Bitmap picture = game.picture();
    const int row = int(at(ring, 0).y) * picture.height / Screen::height();
    int count = 0;
    const auto isClay = [](Pixel pixel) { return pixel.r > pixel.g + 30; };
    for (int x = picture.width / 2; x < picture.width && isClay(picture.at(x, row)); ++x) ++count;
    return count;
  }

  Play game;
  Ref<Pottery> wheel;
};

using PotteryWheelLooks = InEveryLook<PotteryWheel>;
CALM_IN_EVERY_LOOK(PotteryWheelLooks);

TEST_P(PotteryWheelLooks, TheVaseTakesTheShapeThatTheFingerGivesIt) {
  gallery("taoYi-start");
  const int neck = clayAcross(9), belly = clayAcross(4);
  const Quat turned = wheel->vaso->rotation();
  game.frames(6);
  // Six frames at 60 a second are a tenth of a second, hence a tenth of the speed in degrees.
  EXPECT_NEAR(angleBetween(turned, wheel->vaso->rotation()), wheel->velocitaRotazione / 10, 0.1f);

  pull(9, -220, -60);
  pull(8, 220, 130);
  pull(10, 220, 170);
  pull(11, 150, 200);
  pull(6, -200, -270);
  pull(5, 200, 400);
  pull(1, 220, 130);
  game.wait(1);
  EXPECT_EQ(narrowing(9), 50);
  EXPECT_EQ(widening(5), 50);
  EXPECT_THAT(wheel->colliders[5]->localScale(), IsNear(Vec3(2.25f, 3, 2.25f), 1e-4f));
  EXPECT_LT(clayAcross(9), neck * 0.7f);
  // Ring 4 is not pulled itself; its row grows because the shapes of its neighbours reach it.
  EXPECT_GT(clayAcross(4), belly * 1.1f);
  EXPECT_THAT(game.run("sounds")["clips"].dump(), testing::HasSubstr("taoYi/dab"));

  const Vec2 edge = at(4, 300);
  game.down(0, edge);
  for (int frame = 0; frame < 14; ++frame) {
    game.frames();
    game.move(0, edge + Vec2(frame * 3, 0));
  }
  gallery("taoYi-play");
  game.up(0);

  // The rings may already be at their limit, as the bar counts movement alone. The cap on i ends
  // the loop if the popup never comes.
  for (int i = 0; i < 400 && !game.state()["popup"].asBool(); ++i) pull(2 + i % 3, 200, 212);
  EXPECT_TRUE(game.waitUntil([&] { return game.state()["popup"].asBool(); })) << "a full bar";
  game.closePopup();
  gallery("taoYi-end");
}

TEST_F(PotteryWheel, ARingPassesThroughItsNeutralWidth) {
  pull(7, 200, 160);
  const float narrowed = narrowing(7);
  ASSERT_GT(narrowed, 0);
  // Half of the 40 pixels inwards are taken back here, which halves the narrowing. Of the next 60
  // outwards, 20 use up the rest and 40 widen the ring by about as much as it was first narrowed.
  pull(7, 160, 180);
  EXPECT_NEAR(narrowing(7), narrowed / 2, 1);
  EXPECT_EQ(widening(7), 0);
  pull(7, 180, 240);
  EXPECT_EQ(narrowing(7), 0);
  EXPECT_NEAR(widening(7), narrowed, 1.5f);
}

TEST_F(PotteryWheel, SlidesWithinItsRangeAndKeepsItsShapeAsTheFingerCrossesRings) {
  const std::vector<float> before = wheel->blendShapes;
  for (const auto& [pixels, restsAt] : {std::pair(450.f, 0.f), std::pair(-600.f, -2.5f)}) {
    game.drag(at(6, 100), at(6, 100) + Vec2(0, pixels), 1);
    EXPECT_NEAR(wheel->meshVaso->position().y, restsAt, 1e-3f);
    EXPECT_NEAR(wheel->containerCollider->position().y, restsAt, 1e-3f);
  }
  // The drags are vertical, so crossing from ring to ring should leave the weights nearly as they
  // were.
  EXPECT_THAT(wheel->blendShapes, testing::Pointwise(testing::FloatNear(3), before));
}

TEST_F(PotteryWheel, OnlyAMovingFingerFillsTheBar) {
  game.down(0, at(5, 200));
  game.wait(1);
  game.up(0);
  // Longer than the 0.1 second sample, so one still pending at the release has run before the bar
  // is read.
  game.wait(0.2f);
  EXPECT_EQ(bar(), 0);

  // Rings 3 to 6 are widened and 7 to 9 narrowed. Even the shorter pull, 15 pixels in half a
  // second, covers 3 in each sample, above the 2 that count as moving.
  for (int i = 0; i < 200 && bar() < 100; ++i) pull(3 + i % 7, 200, i % 7 < 4 ? 215 : 180);
  EXPECT_TRUE(game.waitUntil([&] { return game.state()["popup"].asBool(); }));
  game.closePopup();
}

}  // namespace
}  // namespace calm
