#include "puppet/levels/PuppetLevelTesting.h"

namespace calm {
namespace {

/// Swipes up from the ball by that many pixels.
void kick(PuppetLevelPlay& hand, float pixels, float seconds, float aside = 0) {
  hand.game.down(0, hand.finger = hand.onScreen("zuQiu_break_1200"));
  hand.game.frames();
  hand.moveTo(hand.finger + Vec2(aside, pixels), seconds);
  hand.game.up(0);
}

/// How the level is won, from its start.
void play(PuppetLevelPlay& hand) {
  kick(hand, 900, 0.12f);
  hand.game.wait(0.5f);
  hand.midPlayShot();
}

const PuppetLevelCase::Listed kLevel{{.number = 32, .play = play}};

class PuppetLevel32 : public PuppetLevelPlay {};

// A downward swipe kicks nothing; a slow one rolls the ball gently at the keeper, who stands; the ball comes back to
// the spot, and a quick kick knocks a limb off.
TEST_F(PuppetLevel32, OnlyAQuickKickBreaksTheKeeperAndTheBallComesBack) {
  start(32);
  const Vec3 spot = part("zuQiu_break_1200")->position();
  game.down(0, finger = onScreen("zuQiu_break_1200"));
  moveTo(finger - Vec2(0, 300), 0.2f);
  game.up(0);
  game.wait(0.5f);
  EXPECT_THAT(part("zuQiu_break_1200")->position(), IsNear(spot, 0.05f)) << "a downward swipe kicked";
  kick(*this, 300, 0.6f);
  game.wait(0.5f);
  EXPECT_GT(glm::distance(part("zuQiu_break_1200")->position(), spot), 1) << "a slow swipe did not kick";
  game.wait(3);
  EXPECT_FALSE(level()->isOver) << "a soft roll broke the keeper";
  EXPECT_THAT(part("zuQiu_break_1200")->position(), IsNear(spot, 0.05f)) << "the ball did not come back";
  kick(*this, 700, 0.1f, 400);
  game.wait(1.5f);
  EXPECT_FALSE(level()->isOver) << "a kick wide of the goal broke the keeper";
  game.wait(2);
  play();
  EXPECT_TRUE(game.waitUntil([] { return level()->isOver; }, 3));
}

}  // namespace
}  // namespace calm
