#include "driver/Looks.h"
#include "minigames/yaCheng/enterGame_yaCheng.h"

namespace calm {
namespace {

using testing::HasSubstr;

class Scale : public testing::Test {
 protected:
  explicit Scale(Options options = {}) : game(std::move(options)) {
    game.launch("enterGame_yaCheng");
    game.wait(0.5f);
    scale = Scene::findAll<enterGame_yaCheng>().at(0);
    dish = game.pointOf("*/Dish");
  }

  float bar() { return game.state()["bar"].asFloat(); }
  /// What the display reads, as its four digits.
  std::string reading() {
    std::string digits;
    for (const char* position : {"p1", "p2", "p4", "p5"}) {
      for (const Ref<Object>& digit : game.find(format("*/nums/{}", position))->children()) {
        if (digit->activeSelf()) digits += digit->name.back();
      }
    }
    return digits;
  }
  /// Where a finger on the dish goes, `across` and `up` from its middle.
  Vec2 onDish(float across, float up = 0) const { return dish + Vec2(across, up); }

  Play game;
  Ref<enterGame_yaCheng> scale;
  Vec2 dish;
};

using ScaleLooks = InEveryLook<Scale>;
CALM_IN_EVERY_LOOK(ScaleLooks);

TEST_P(ScaleLooks, FingersOnThePanAreWeighedAndTheBarFills) {
  gallery("yaCheng-start");
  EXPECT_EQ(reading(), "0000");
  const float restingPan = game.find("*/Spring")->localPosition().y;

  // Three fingers: each press clicks, buzzes and adds to the bar; the pan sinks under them.
  game.run("sounds");
  for (int finger = 0; finger < 3; ++finger) {
    game.down(finger, onDish(-240.f + 240 * finger, 20));
    game.frames(6);
  }
  game.wait(0.8f);
  EXPECT_EQ(scale->touchEffectCount, 3);
  const std::string weight = enterGame_yaCheng::digitsOf(scale->standVal * 3);
  const std::string shown{'0', weight[0], weight[2], weight[3]};
  EXPECT_EQ(reading(), shown) << weight;
  EXPECT_LT(game.find("*/Spring")->localPosition().y, restingPan - 25) << "the pan gives under three fingers";
  EXPECT_THAT(game.run("sounds")["clips"].dump(), HasSubstr("yaCheng/press"));
  EXPECT_FLOAT_EQ(bar(), 6);
  gallery("yaCheng-play");

  // Lifting them weighs once more each time, and the pan springs back up.
  for (int finger = 0; finger < 3; ++finger) {
    game.up(finger);
    game.frames(6);
  }
  game.wait(1);
  EXPECT_FLOAT_EQ(bar(), 12);
  EXPECT_EQ(reading(), "0000");
  EXPECT_NEAR(game.find("*/Spring")->localPosition().y, restingPan, 0.5f);

  // Taps on the pan until the bar is full: the popup comes, and after it the scale goes on weighing.
  for (int taps = 0; bar() < 100 && taps < 60; ++taps) game.tap(onDish(float(taps % 5) * 90 - 180));
  game.wait(2);
  EXPECT_TRUE(game.state()["popup"].asBool());
  gallery("yaCheng-end");
  game.closePopup();
  game.tap(onDish(0));
  EXPECT_FLOAT_EQ(bar(), 4);
}

TEST_F(Scale, OnlyTheDishCountsAndAFingerThatSlidesOffStopsCounting) {
  // Beside the dish, on the deck and on the wall: nothing.
  for (const Vec2& point : {onDish(0, -330), onDish(0, 300), onDish(-520, 0)}) game.tap(point);
  EXPECT_EQ(bar(), 0);

  game.down(0, onDish(0));
  game.frames(3);
  EXPECT_EQ(scale->touchEffectCount, 1);
  EXPECT_FLOAT_EQ(bar(), 2);
  game.move(0, onDish(0, 400));
  game.frames(3);
  EXPECT_EQ(scale->touchEffectCount, 0);
  game.move(0, onDish(60));
  game.frames(3);
  EXPECT_EQ(scale->touchEffectCount, 1) << "back on, it counts again";
  EXPECT_FLOAT_EQ(bar(), 2) << "but a slide adds nothing";
  game.move(0, onDish(0, 400));
  game.frames(3);
  game.up(0);
  game.frames(3);
  EXPECT_FLOAT_EQ(bar(), 2) << "a release off the pan adds nothing";
}

TEST_F(Scale, SixFingersReadNothingUntilOneIsLifted) {
  for (int finger = 0; finger < 5; ++finger) game.down(finger, onDish(-300.f + 150 * finger));
  game.frames(3);
  EXPECT_EQ(scale->touchEffectCount, 5);
  game.down(5, onDish(0, 60));
  game.frames(3);
  EXPECT_EQ(scale->touchEffectCount, 0);
  EXPECT_EQ(reading(), "0000");
  game.up(5);
  game.frames(3);
  game.move(0, onDish(-290));
  game.frames(3);
  EXPECT_EQ(scale->touchEffectCount, 5) << "the fingers that stay are counted again";
}

TEST_F(Scale, TheSwitchTurnsTheDisplayOffAndOn) {
  game.down(1, onDish(0));
  game.frames(3);
  game.tap("*/Switch");
  EXPECT_FALSE(game.find("*/nums"));
  EXPECT_EQ(scale->touchEffectCount, 1) << "it goes on weighing in the dark";
  game.tap("*/Switch");
  EXPECT_TRUE(game.find("*/nums"));
  EXPECT_NE(reading(), "0000");
}

// A point beside the dish's rectangle used to be read as some texel of the atlas around the dish.
TEST_F(Scale, APointBesideThePansRectangleIsOffThePan) {
  const Vec2 size = game.find("*/Dish")->size();
  int beside = 0;
  for (float x = -3 * size.x; x <= 4 * size.x; x += size.x / 7) {
    for (float y = -3 * size.y; y <= 4 * size.y; y += size.y / 7) {
      if (x >= 0 && x < size.x && y >= 0 && y < size.y) continue;
      EXPECT_FALSE(scale->IsTouchingOpaquePixel(x, y)) << x << ", " << y;
      ++beside;
    }
  }
  EXPECT_GT(beside, 1000);
  EXPECT_TRUE(scale->IsTouchingOpaquePixel(size.x / 2, size.y / 2));
  EXPECT_FALSE(scale->IsTouchingOpaquePixel(2, 2)) << "the dish's transparent corner";
}

// A weight whose shortest text has fewer than four characters used to be read past its end.
TEST(ScaleDisplay, ShortWeightsArePaddedWithZeros) {
  const std::pair<float, const char*> table[] = {
      {1.5f, "1.50"}, {2, "2.00"}, {0, "0.00"}, {1.46f, "1.46"}, {3.6500001f, "3.65"}};
  for (const auto& [weight, text] : table) EXPECT_EQ(enterGame_yaCheng::digitsOf(weight).substr(0, 4), text) << weight;
}

}  // namespace
}  // namespace calm
