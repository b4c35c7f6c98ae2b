/*
 * Plays the cane toy through the driver and checks that held arrow keys swing gravity and that the
 * canes follow it. The test is one unbroken sequence: the later checks compare with the mean x
 * taken at rest and start from the tilt the earlier ones left.
 */
#include "driver/Looks.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "toys/tilt/TiltTesting.h"

namespace calm {
namespace {

using testing::Contains;
using testing::HasSubstr;

class BambooCanes : public testing::Test {
 protected:
  explicit BambooCanes(Options options = {}) : game(olderMenu(std::move(options))) { game.launch("enterGame_zhuGan"); }

  float meanX() { return calm::meanX(game, "*zhuGan(Clone)/Cane*"); }

  Play game;
};

using BambooCanesLooks = InEveryLook<BambooCanes>;
CALM_IN_EVERY_LOOK(BambooCanesLooks);

TEST_P(BambooCanesLooks, SlideAndKnockTheWayTheArrowsTilt) {
  game.wait(2);
  gallery("zhuGan-start");
  EXPECT_EQ(Physics2D::gravity(), Vec2(0, -9.81f)) << "lying flat turns nothing";
  const float resting = meanX();
  // Empties the list of started clips, so a knock found below began during the tilt.
  Audio::takeStarted();
  holdKey(game, "Left", 1.5f);
  EXPECT_LT(Physics2D::gravity().x, -2);
  EXPECT_NEAR(Physics2D::gravity().y, -1.5f, 0.01f);
  EXPECT_LT(meanX(), resting - 0.5f);
  gallery("zhuGan-play");
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("zhuGan/tok")));
  holdKey(game, "Right", 2.5f);
  EXPECT_GT(meanX(), resting + 0.5f);
  game.wait(1);
  EXPECT_GT(Physics2D::gravity().x, 0.9f) << "the gravity stays where the tilt last leant past a tenth of a g";
  gallery("zhuGan-end");
  // Gravity is shared state, so leaving the toy has to put it back.
  game.home();
  game.wait(1);
  EXPECT_EQ(Physics2D::gravity(), Vec2(0, -9.81f));
}

}  // namespace
}  // namespace calm
