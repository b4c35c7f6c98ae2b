#include "puppet/levels/PuppetLevelTesting.h"

namespace calm {
namespace {

/// How the level is won, from its start.
void play(PuppetLevelPlay& hand) {
  // Carried over the fan, where the air holds it up, and pushed down into the blades.
  hand.pickUp("Bip001 Head");
  hand.moveTo(hand.finger + Vec2(0, 250), 0.5f);
  hand.moveTo(hand.onScreen("fengShanYeZiZong") + Vec2(0, -hand.onScreen("fengShanYeZiZong").y + hand.finger.y), 0.8f);
  hand.midPlayShot();
  hand.moveTo(hand.onScreen("fengShanYeZiZong") + Vec2(0, 60), 0.8f);
  hand.game.wait(0.3f);
  hand.game.up(0);
}

const PuppetLevelCase::Listed kLevel{{.number = 28, .play = play}};

}  // namespace
}  // namespace calm

namespace calm {
namespace {

class PuppetLevel28 : public PuppetLevelPlay {};

// The air over the fan holds up a puppet let go above it; pushed into the blades, it stops them, and the fan blows
// up in pieces that fly.
TEST_F(PuppetLevel28, TheAirHoldsThePuppetUpAndThePuppetJamsTheBladesWhichBlowUp) {
  start(28);
  const float blades = part("fengShanYeZiZong")->position().y;
  pickUp("Bip001 Head");
  moveTo(finger + Vec2(0, 250), 0.5f);
  moveTo({onScreen("fengShanYeZiZong").x, finger.y}, 0.8f);
  game.up(0);
  game.wait(3);
  EXPECT_GT(part("Bip001 Head")->position().y, blades + 6);
  EXPECT_FALSE(level()->isOver);

  pickUp("Bip001 Head");
  moveTo(onScreen("fengShanYeZiZong") + Vec2(0, 60), 0.8f);
  game.wait(0.3f);
  game.up(0);
  game.wait(2.5f);
  const Quat stalled = part("fengShanYeZiZong")->rotation();
  game.wait(0.5f);
  EXPECT_LT(glm::angle(stalled * glm::inverse(part("fengShanYeZiZong")->rotation())), 0.01f);
  EXPECT_TRUE(part("Smoke"));
  game.wait(2.5f);
  ASSERT_TRUE(level()->isOver);
  EXPECT_GT(part("Pieces0/Piece0")->position().y, blades + 1);
  EXPECT_FALSE(part("Blade0"));
}

}  // namespace
}  // namespace calm
