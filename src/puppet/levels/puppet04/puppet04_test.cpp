#include "puppet/levels/PuppetLevelTesting.h"

namespace calm {
namespace {

/// Waits for the car to pass and sets the puppet down on the road.
void setDownOnTheRoad(PuppetLevelPlay& hand) {
  hand.game.wait(4);
  hand.carryOver(360);
  hand.moveTo({360, 960}, 1.5f);
}

/// How the level is won, from its start.
void play(PuppetLevelPlay& hand) {
  setDownOnTheRoad(hand);
  hand.game.waitUntil([] { return PuppetLevelPlay::level()->isOver; });
  hand.game.up(0);
}

const PuppetLevelCase::Listed kLevel{{.number = 4, .play = play}};

class PuppetLevel4 : public PuppetLevelPlay {};

TEST_F(PuppetLevel4, TheRoadBreaksItOnlyWhenItIsThrown) {
  start(4);
  setDownOnTheRoad(*this);
  EXPECT_EQ(level()->puppetPlayerMode_Sums[0]->onGroundName, "Road_break_9000");
  EXPECT_FALSE(level()->isOver);
  moveTo({360, 1700}, 0.5f);
  game.wait(0.5f);
  moveTo({360, 200}, 0.25f);
  game.wait(0.5f);
  EXPECT_TRUE(level()->isOver);
  EXPECT_GT(part("car_break_1500")->position().z, 20);
}

}  // namespace
}  // namespace calm
