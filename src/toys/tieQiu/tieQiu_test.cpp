/*
 * Plays the ball box through its two ways of input. In the usual edition a finger drags the balls
 * until the bar is full and the popup opens, while the keys are shown to move nothing. In the Oppo
 * edition the left arrow tilts the box and X shakes it, and the shaking fills the bar. Both tests
 * find the balls by name pattern and judge movement by their mean x, so no single ball's path
 * matters.
 */
#include "driver/Looks.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "toys/tilt/TiltTesting.h"

#include <set>

namespace calm {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Added to the x of a side object to get the wall's inner face, with the same sign for both sides.
constexpr float kWallShift = 3.51f;

class BallsInABox : public testing::Test {
 protected:
  explicit BallsInABox(Options options = {}) : game(std::move(options)) { game.launch("enterGame_tieQiu"); }

  float bar() { return game.state()["bar"].asFloat(); }
  std::vector<Ref<Object>> balls() { return game.findAll("*tieQiu(Clone)/*(Clone)"); }
  // The calm:: is needed: inside the class the bare name would find this member, not the shared
  // helper.
  float meanX() { return calm::meanX(game, "*tieQiu(Clone)/*(Clone)"); }
  float wallFace(const char* side) { return game.find(std::string("*/") + side)->position().x + kWallShift; }
  /// Every ball lies between the walls' faces.
  void expectAllInside() {
    for (const Ref<Object>& ball : balls()) {
      EXPECT_GT(ball->position().x, wallFace("LeftSide")) << ball->name;
      EXPECT_LT(ball->position().x, wallFace("RightSide")) << ball->name;
      // Centred on y = -1, so a ball may lie between -11.5 and 9.5.
      EXPECT_LT(std::abs(ball->position().y + 1), 10.5f) << ball->name;
    }
  }

  Play game;
};

using BallsInABoxLooks = InEveryLook<BallsInABox>;
CALM_IN_EVERY_LOOK(BallsInABoxLooks);

TEST_P(BallsInABoxLooks, AreRolledByTheFingerUntilTheBarIsFull) {
  game.wait(3.5f);  // the unlock's toast has gone
  gallery("tieQiu-start");
  ASSERT_EQ(balls().size(), 15u);
  std::set<std::string> kinds;
  for (const Ref<Object>& ball : balls()) kinds.insert(ball->name);
  EXPECT_GE(kinds.size(), 3u) << "the box holds balls of several kinds";
  EXPECT_NEAR(wallFace("LeftSide"), GetParam().height == 1920 ? -6.2f : -5.04f, 0.01f);
  EXPECT_NEAR(wallFace("RightSide"), GetParam().height == 1920 ? 6.2f : 5.09f, 0.01f);
  expectAllInside();

  // Outside the OPPO quick game the keys move nothing.
  const float before = meanX();
  holdKey(game, "Left", 1);
  game.key("X");
  game.wait(0.5f);
  EXPECT_NEAR(meanX(), before, 0.01f);
  EXPECT_EQ(bar(), 0);

  // Empties the list of started sounds, so that the clack found below must come from the drags.
  Audio::takeStarted();
  // Gives up after 40 drags; the assertion after the loop then reports that the bar never filled.
  for (int fling = 0; fling < 40 && !game.state()["popup"].asBool(); ++fling) {
    // Goes round the balls in turn: with 15 of them, fling 17 takes ball 2.
    const Ref<Object> ball = balls().at(std::size_t(fling) % balls().size());
    const Vec2 from = game.pointOf(ball);
    // Drags to the mirrored side of a 1080 wide screen, so a ball at x = 300 is pulled to 780. The
    // target height cycles through 900, 1060, 1220, 1380 and 1540.
    const Vec2 to = Vec2(1080 - from.x, 900 + float(fling % 5) * 160);
    game.drag(from, to, 0.5f);
    if (fling == 2) {
      game.frames(2);
      gallery("tieQiu-play");
      EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("tieQiu/clack")));
    }
    game.wait(0.2f);
  }
  game.wait(1);
  ASSERT_TRUE(game.state()["popup"].asBool()) << "a tenth for each frame of rolling a ball";
  gallery("tieQiu-end");
  game.closePopup();
  expectAllInside();
}

TEST(BallsInAnOppoBox, AreTiltedByTheArrowsAndShakenByX) {
  Play game({.host = Host::Oppo});
  // Must come before the launch below, which would otherwise meet the lock.
  game.run(R"(store UnlockGameMode_enterGame_tieQiu '"true"')");  // that edition locks it behind a video
  game.launch("enterGame_tieQiu");
  game.wait(1);
  const auto meanX = [&] { return calm::meanX(game, "*tieQiu(Clone)/*(Clone)"); };
  const float before = meanX();
  holdKey(game, "Left", 2);
  EXPECT_LT(meanX(), before - 1);
  // Tilting alone earns nothing; the progress has to come from the shake.
  EXPECT_EQ(game.state()["bar"].asFloat(), 0);
  game.key("X");
  game.wait(0.6f);
  const float bar = game.state()["bar"].asFloat();
  EXPECT_GT(bar, 3);
  EXPECT_EQ(bar, std::round(bar)) << "one for each frame of shaking";
}

}  // namespace
}  // namespace calm
