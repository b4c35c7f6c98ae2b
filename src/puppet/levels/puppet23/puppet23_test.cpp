#include "puppet/levels/PuppetLevelTesting.h"

namespace calm {
namespace {

/// Flicks the ready dart upwards by that many pixels.
void flick(PuppetLevelPlay& hand, float pixels, float seconds, float aside = 0) {
  hand.game.down(0, hand.finger = hand.onScreen("feiBiao_break_0"));
  hand.game.frames();
  hand.moveTo(hand.finger + Vec2(aside, pixels), seconds);
  hand.game.up(0);
}

/// How the level is won, from its start.
void play(PuppetLevelPlay& hand) {
  flick(hand, 900, 0.1f);
  hand.game.wait(0.4f);
  hand.midPlayShot();
}

const PuppetLevelCase::Listed kLevel{{.number = 23, .play = play}};

class PuppetLevel23 : public PuppetLevelPlay {};

// A slow or downward flick falls short and a new dart comes; a quick one reaches the puppet.
TEST_F(PuppetLevel23, ADartFlickedSlowlyFallsShortAndAQuickOneBreaksThePuppet) {
  start(23);
  game.down(0, finger = onScreen("feiBiao_break_0"));
  moveTo(finger - Vec2(0, 300), 0.2f);
  game.up(0);
  game.wait(1.5f);
  EXPECT_TRUE(part("feiBiao_break_0"));
  flick(*this, 500, 1.2f);
  game.wait(1.5f);
  EXPECT_FALSE(level()->isOver) << "a slow flick reached the board";
  game.wait(2);
  ASSERT_TRUE(part("feiBiao_break_0")) << "no new dart";
  play();
  EXPECT_TRUE(game.waitUntil([] { return level()->isOver; }, 3));
}

// A hand shows the flick, rising from the dart and starting again, and the advice goes once a finger is down.
TEST_F(PuppetLevel23, AHandShowsTheFlickUntilAFingerIsDown) {
  start(23);
  const Ref<Object> tip = part("TipUI"), hand = part("TipUI/Hand");
  ASSERT_TRUE(tip && hand);
  EXPECT_TRUE(tip->activeInHierarchy());
  float lowest = hand->localPosition().y, highest = lowest;
  int restarts = 0;
  for (int frame = 0; frame < int(2.5f / Time::kFrame); ++frame) {
    const float before = hand->localPosition().y;
    game.frames();
    const float now = hand->localPosition().y;
    restarts += now < before - 100;
    lowest = std::min(lowest, now);
    highest = std::max(highest, now);
  }
  EXPECT_NEAR(highest - lowest, 300, 20);
  EXPECT_EQ(restarts, 2);
  game.down(0, onScreen("feiBiao_break_0"));
  game.frames(2);
  EXPECT_FALSE(tip->activeInHierarchy());
  game.up(0);
  game.wait(1);
  EXPECT_FALSE(tip->activeInHierarchy());
}

}  // namespace
}  // namespace calm
