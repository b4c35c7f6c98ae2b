/*
 * Shakes the ball with X until the cup's trigger counts it, then checks what follows: the count
 * and sound at once, and about half a second later the cup's move and the ball's return. Chance
 * decides how many shakes that takes, so the test loops on the displayed count rather than on a
 * fixed number.
 */
#include "driver/Looks.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Text.h"
#include "toys/tilt/TiltTesting.h"

namespace calm {
namespace {

using testing::Contains;
using testing::HasSubstr;

class BallInTheCup : public testing::Test {
 protected:
  explicit BallInTheCup(Options options = {}) : game(olderMenu(std::move(options))) { game.launch("enterGame_touBei"); }

  // Reads the label on screen, which is text, hence the comparisons with "0" and "1".
  std::string count() { return game.find("*/Score/Count")->get<Text>()->text; }

  Play game;
};

using BallInTheCupLooks = InEveryLook<BallInTheCup>;
CALM_IN_EVERY_LOOK(BallInTheCupLooks);

TEST_P(BallInTheCupLooks, IsShakenIntoTheCupWhichThenMovesOn) {
  game.wait(1.5f);
  gallery("touBei-start");
  // Has to be read before the first shake, as the cup moves once a ball has dropped in.
  const Vec3 firstPlace = game.find("*touBei(Clone)/Cup")->position();
  Audio::takeStarted();
  int shakes = 0;
  // Every third shake gets up to 1.2 seconds instead of 0.4, leaving the ball longer to come down
  // before the next kick.
  for (; shakes < 150 && count() == "0"; ++shakes) {
    game.key("X");
    // Watched frame by frame, so that the drop into the cup is seen as it happens.
    game.waitUntil([&] { return count() != "0"; }, shakes % 3 == 2 ? 1.2f : 0.4f);
    if (shakes == 1) gallery("touBei-play");
  }
  ASSERT_EQ(count(), "1") << "after " << shakes << " shakes";
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("touBei/victory")));
  game.frames(10);
  gallery("touBei-end");
  // Half a second after the ball drops in, the cup moves on.
  game.waitUntil([&] { return game.find("*touBei(Clone)/Cup")->position() != firstPlace; }, 1);
  EXPECT_NE(game.find("*touBei(Clone)/Cup")->position(), firstPlace) << "the cup has moved on";
  // The toy steps from place 0 to place 1 of its list, which is the scene's Place2.
  EXPECT_EQ(game.find("*touBei(Clone)/Cup")->position(), game.find("*touBei(Clone)/Place2")->position());
  EXPECT_NEAR(game.find("*touBei(Clone)/Ball")->position().y, game.find("*touBei(Clone)/Start")->position().y, 0.5f)
      << "the ball is back where it starts, in the frame in which the cup moves";
}

}  // namespace
}  // namespace calm
