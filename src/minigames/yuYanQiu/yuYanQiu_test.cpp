#include "driver/Looks.h"
#include "engine/scene/Scene.h"
#include "minigames/yuYanQiu/moFaGuo.h"

namespace calm {
namespace {

using testing::HasSubstr;

class MagicPot : public testing::Test {
 protected:
  explicit MagicPot(Options options = {}) : game(std::move(options)) {
    game.launch("enterGame_yuYanQiu");
    game.wait(0.5f);
    pot = Scene::findAll<moFaGuo>().at(0);
    opening = Scene::findAll<moFaGuo_MOUSE>().at(0);
    stick = Scene::findAll<moFaGuo_bangzi>().at(0);
    middle = {opening->h, opening->k};
  }

  float bar() { return game.state()["bar"].asFloat(); }
  /// The names of the liquid's layers, from the back to the top.
  std::vector<std::string> stack() {
    std::vector<std::string> names;
    for (const Ref<Object>& layer : pot->rongYePar->children()) names.push_back(layer->name);
    return names;
  }
  /// The colour drawn at the middle of the liquid, a little in front of where the stick rests.
  Color liquidColour() {
    const Bitmap picture = game.picture();
    const Vec2 point = (middle + Vec2(120, -30)) * Vec2(picture.width, picture.height) / Screen::size();
    const auto pixel = picture.at(int(point.x), int(point.y));
    return {float(pixel.r) / 255, float(pixel.g) / 255, float(pixel.b) / 255, 1};
  }
  /// One finger on the pot, going round inside the rim for `seconds`, and lifted at the end unless told otherwise.
  void stir(float seconds, bool lift = true) {
    std::vector<Vec2> way;
    for (int i = 0; i <= 24; ++i) {
      const float turn = 2 * kPi * float(i) / 12;
      way.push_back(middle + Vec2(200 * std::cos(turn), 50 * std::sin(turn)));
    }
    game.down(0, way[0]);
    game.frames(2);
    for (float done = 0; done < seconds; done += 2) {
      for (std::size_t i = 1; i < way.size(); ++i) {
        game.move(0, way[i]);
        game.frames(5);
      }
    }
    if (lift) {
      game.up(0);
      game.frames(2);
    }
  }

  Play game;
  Ref<moFaGuo> pot;
  Ref<moFaGuo_MOUSE> opening;
  Ref<moFaGuo_bangzi> stick;
  Vec2 middle;
};

using MagicPotLooks = InEveryLook<MagicPot>;
CALM_IN_EVERY_LOOK(MagicPotLooks);

float difference(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

TEST_P(MagicPotLooks, StirringTurnsTheLiquidFromColourToColourAndFillsTheBar) {
  gallery("yuYanQiu-start");
  EXPECT_TRUE(game.find("*/Title"));
  const Color violet = liquidColour();
  game.run("sounds");

  // Half a change: the liquid is between its first two colours, the bar has had one for each tick.
  stir(4, false);
  EXPECT_FALSE(game.find("*/Title")) << "the hint goes at the first press";
  EXPECT_THAT(game.run("sounds")["clips"].dump(), HasSubstr("yuYanQiu/stir"));
  EXPECT_LT(pot->curImgColor32.a, 255);
  EXPECT_EQ(pot->curImgColor32.a + pot->nextImgColor32.a, 255);
  EXPECT_FLOAT_EQ(bar(), float((255 - pot->curImgColor32.a) / 3));
  gallery("yuYanQiu-play");

  // A whole change: the next colour is on top, and the liquid plainly looks another colour.
  stir(8);
  const std::vector<std::string> turned = stack();
  EXPECT_EQ(turned.back(), "Layer_rose");
  game.wait(0.5f);
  const Color rose = liquidColour();
  EXPECT_GT(difference(violet, rose), 0.3f) << "the liquid has changed colour";
  EXPECT_GT(rose.r, violet.r + 0.2f) << "from violet to rose";
  EXPECT_GT(violet.b, rose.b + 0.1f);

  // Until the bar is full.
  for (int turns = 0; bar() < 100 && turns < 20; ++turns) stir(2);
  game.wait(0.5f);
  gallery("yuYanQiu-end");
  game.wait(2);
  EXPECT_TRUE(game.state()["popup"].asBool());
  game.closePopup();
  const float before = bar();
  stir(2);
  EXPECT_GT(bar(), before) << "it goes on stirring after the popup";
}

TEST_F(MagicPot, AStickRestingInTheLiquidStirsSilentlyAndTheStackTurnsAfterEightySixTicks) {
  // A press on the opening that does not move: the stick stays in the liquid and stirs, but makes no sound.
  game.down(0, middle + Vec2(-60, 10));
  game.frames(2);
  game.run("sounds");
  const std::vector<std::string> before = stack();
  ASSERT_TRUE(game.waitUntil([&] { return bar() >= 85; }, 15));
  EXPECT_EQ(pot->curImgColor32.a, 0);
  EXPECT_EQ(stack(), before) << "eighty-five ticks fade the top layer away";
  EXPECT_THAT(game.run("sounds")["clips"].dump(), testing::Not(HasSubstr("yuYanQiu/stir")));
  game.wait(0.15f);
  const std::vector<std::string> after = stack();
  EXPECT_EQ(after.front(), before.back()) << "the faded layer goes to the back";
  EXPECT_EQ(after.back(), before[before.size() - 2]);
  EXPECT_FLOAT_EQ(bar(), 85) << "the tick that turns the stack adds nothing";
  EXPECT_EQ(pot->curImgColor32.a, 255);
}

TEST_F(MagicPot, DraggingRoundThePotMovesTheStickWithoutStirringUntilThePotIsPressed) {
  // From beside the pot, through its middle and out again: the stick follows the finger anywhere.
  const Vec2 beside = middle + Vec2(-450, 300);
  game.drag(beside, middle, 0.5f);
  game.frames(3);
  EXPECT_THAT(Vec2(stick->object()->position()), IsNear(middle, 2.f));
  game.wait(1);
  EXPECT_EQ(bar(), 0);
  EXPECT_EQ(pot->curImgColor32.a, 255);

  // A drag that starts on the opening keeps the stick on the rim, in the finger's direction.
  const Vec2 outside = middle + Vec2(600, 300);
  game.drag(middle + Vec2(20, 0), outside, 0.4f);
  game.frames(2);
  const Vec3 tip = stick->object()->position();
  EXPECT_NEAR(std::pow((tip.x - opening->h) / opening->a, 2.f) + std::pow((tip.y - opening->k) / opening->b, 2.f), 1,
              1e-3f);
  EXPECT_THAT(opening->getSidePoint({outside, 0}), IsNear(tip, 0.01f));
  EXPECT_GT(bar(), 0) << "that press let it stir";
}

}  // namespace
}  // namespace calm
