/*
 * Registers the winning throw for level 19 and checks both sides of the balloon's burst speed:
 * slow contact leaves the level running, a fast swing ends it. Both tests finish with the
 * registered play, so a balloon that could never burst would fail them too.
 */
#include "puppet/levels/PuppetLevelTesting.h"

namespace calm {
namespace {

/// How the level is won, from its start.
void play(PuppetLevelPlay& hand) {
  hand.pickUp("Bip001 Head");
  hand.moveTo(hand.finger + Vec2(-60, 520), 0.8f);
  hand.game.wait(0.4f);
  hand.midPlayShot();
  // The target lies 260 pixels beyond the balloon, so the puppet is still being swept along when
  // it meets it.
  hand.moveTo(hand.onScreen("water_break_7000") + Vec2(260, -60), 0.15f);
  hand.game.up(0);
}

const PuppetLevelCase::Listed kLevel{{.number = 19, .play = play}};

class PuppetLevel19 : public PuppetLevelPlay {};

TEST_F(PuppetLevel19, TheBalloonBearsANudgeAndBurstsUnderAHardThrow) {
  start(19);
  const Ref<Object> balloon = part("water_break_7000");
  pickUp("Bip001 Head");
  moveTo(game.pointOf(balloon) - Vec2(150, 0), 2.5f);
  game.wait(1);
  game.gallery("puppet-19-nudge");
  game.up(0);
  game.wait(2);
  EXPECT_FALSE(level()->isOver);
  EXPECT_TRUE(balloon->activeSelf());
  // Plays on without a restart, so the throw must also work from where the nudge left the puppet.
  play();
  ASSERT_TRUE(game.waitUntil([] { return level()->isOver; }, 5));
  // The break scene hides the balloon only when the balloon itself was the tool that broke the
  // bone.
  EXPECT_FALSE(balloon->activeSelf());
}

// A plain drag of about 280 pixels a second pushes the puppet into the balloon, by any part: that is only a nudge.
TEST_F(PuppetLevel19, APlainDragIntoTheBalloonDoesNotBurstIt) {
  const std::pair<const char*, Vec2> drags[] = {{"Bip001 Head", {280, 0}},      {"Bip001 Pelvis", {280, 120}},
                                                {"Bip001 Pelvis", {280, -120}}, {"Bip001 L Hand", {280, 250}},
                                                {"Bip001 L Hand", {200, 200}},  {"Bip001 L Hand", {280, -120}}};
  for (const auto& [grip, by] : drags) {
    start(19);
    pickUp(grip);
    // One second per drag makes the offset its speed: {200, 200} is about 283 pixels a second.
    moveTo(finger + by, 1);
    game.wait(1);
    game.up(0);
    game.wait(2);
    EXPECT_FALSE(level()->isOver) << grip << " dragged by " << by.x << ", " << by.y;
    game.home();
  }
  start(19);
  play();
  EXPECT_TRUE(game.waitUntil([] { return level()->isOver; }, 5));
}

}  // namespace
}  // namespace calm
