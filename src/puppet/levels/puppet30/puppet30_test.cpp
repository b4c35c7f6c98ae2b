#include "engine/render/Camera.h"
#include "puppet/levels/PuppetLevelTesting.h"

namespace calm {
namespace {

/// How the level is won, from its start.
void play(PuppetLevelPlay& hand) {
  // Lifted up into the power lines.
  hand.pickUp("Bip001 Head");
  hand.moveTo(hand.finger + Vec2(200, 120), 0.6f);
  hand.midPlayShot();
  hand.moveTo(hand.finger + Vec2(120, 260), 0.6f);
  hand.game.wait(0.3f);
  hand.game.up(0);
}

const PuppetLevelCase::Listed kLevel{{.number = 30, .play = play}};

class PuppetLevel30 : public PuppetLevelPlay {};

// Thrown off the roof, the puppet falls to the street, which breaks it; the camera follows it down, but no lower
// than the street.
TEST_F(PuppetLevel30, ThrownOffTheRoofThePuppetBreaksOnTheStreetAndTheCameraFollowsItDown) {
  start(30);
  const float top = Camera::main()->object()->position().y;
  pickUp("Bip001 Head");
  moveTo(finger + Vec2(0, 60), 0.3f);
  moveTo(finger + Vec2(480, 0), 0.5f);
  game.up(0);
  ASSERT_TRUE(game.waitUntil([] { return level()->isOver; }, 8));
  EXPECT_LT(part("Bip001 Head")->position().y, -40);
  game.wait(1.5f);
  const float low = Camera::main()->object()->position().y;
  EXPECT_LT(low, top - 30);
  EXPECT_GE(low, -42);
}

}  // namespace
}  // namespace calm
