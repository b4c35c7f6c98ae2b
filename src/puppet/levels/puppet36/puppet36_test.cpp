#include "puppet/levels/PuppetLevelTesting.h"

namespace calm {
namespace {

/// Strokes a finger from side to side across the bottom of the picture, that many times.
void strokes(PuppetLevelPlay& hand, int times) {
  hand.game.down(0, hand.finger = {340, 1500});
  hand.game.frames();
  for (int time = 0; time < times; ++time) {
    hand.moveTo({740, 1500}, 0.6f);
    hand.moveTo({340, 1500}, 0.05f);
  }
  hand.game.up(0);
}

/// How the level is won, from its start: the wheel turned all the way by strokes to the right.
void play(PuppetLevelPlay& hand) {
  hand.game.down(0, hand.finger = {200, 1500});
  hand.game.frames();
  for (int time = 0; time < 4; ++time) {
    hand.moveTo({900, 1500}, 0.6f);
    if (time == 1) hand.midPlayShot();
    hand.game.up(0);
    hand.game.frames();
    hand.game.down(0, hand.finger = {200, 1500});
    hand.game.frames();
  }
  hand.game.up(0);
}

const PuppetLevelCase::Listed kLevel{{.number = 36, .play = play}};

class PuppetLevel36 : public PuppetLevelPlay {};

// Strokes to the right wind the chains out, and the puppet is stretched between them; strokes to the left wind them
// back, and at the start they do nothing.
TEST_F(PuppetLevel36, StrokesWindTheChainsOutAndBack) {
  start(36);
  const Ref<Object> wrist = part("End3"), wheel = part("Wheel");
  const Vec3 wristAt = wrist->position();
  game.down(0, finger = {900, 1500});
  game.frames();
  moveTo({200, 1500}, 0.5f);
  game.up(0);
  EXPECT_THAT(wrist->position(), IsNear(wristAt, 0.01f)) << "a stroke to the left wound past the start";
  const float shoulders = glm::distance(part("Bip001 L Hand")->position(), part("Bip001 R Hand")->position());
  strokes(*this, 2);
  EXPECT_GT(glm::distance(wrist->position(), wristAt), 1);
  EXPECT_GT(std::abs(wheel->localEuler().z), 100);
  game.wait(0.5f);
  EXPECT_GT(glm::distance(part("Bip001 L Hand")->position(), part("Bip001 R Hand")->position()), shoulders + 0.3f)
      << "the chains did not pull the wrists apart";
  EXPECT_FALSE(level()->isOver);
  game.down(0, finger = {900, 1500});
  game.frames();
  for (int time = 0; time < 3; ++time) {
    moveTo({200, 1500}, 0.6f);
    moveTo({900, 1500}, 0.05f);
  }
  game.up(0);
  EXPECT_LT(glm::distance(wrist->position(), wristAt), 0.5f) << "strokes to the left did not wind the chains back";
  EXPECT_FALSE(level()->isOver);
}

}  // namespace
}  // namespace calm
