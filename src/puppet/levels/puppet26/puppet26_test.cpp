#include "puppet/levels/PuppetLevelTesting.h"

namespace calm {
namespace {

/// How the level is won, from its start.
void play(PuppetLevelPlay& hand) {
  // Once the slab floats, the puppet is lifted off it and lowered into the lava beside it.
  hand.game.wait(3);
  hand.pickUp("Bip001 Head");
  hand.moveTo(hand.finger + Vec2(-330, 60), 0.8f);
  hand.midPlayShot();
  hand.moveTo(hand.finger + Vec2(0, -420), 0.8f);
  hand.game.wait(0.5f);
  hand.game.up(0);
}

// The slab rides up and down on the lava, and the puppet with it.
const PuppetLevelCase::Listed kLevel{{.number = 26, .play = play, .movesByItself = true}};

}  // namespace
}  // namespace calm

namespace calm {
namespace {

class PuppetLevel26 : public PuppetLevelPlay {};

// The slab is not carried on a track: once the volcano has thrown it up it floats on the lava by the lava's lift,
// bobbing, and rides higher once the puppet's weight is off it.
TEST_F(PuppetLevel26, TheSlabFloatsOnTheLavaAfterTheEruptionAndRidesHigherWithoutThePuppet) {
  start(26);
  const Ref<Object> slab = part("shiBan_tang");
  const float lava = part("yanLiu_break_0")->get<Collider>()->bounds().max.y;
  const Ref<Object> fountain = game.findAll("*/gameSapce/*/Fountain").at(0);
  EXPECT_FALSE(fountain->activeSelf());
  game.wait(3);
  EXPECT_TRUE(fountain->activeSelf());
  ASSERT_TRUE(slab->get<Body>()->isDynamic());
  struct Ride {
    float low = 1e9f, high = -1e9f, sum = 0;
    int count = 0;
  };
  const auto ride = [&](float seconds) {
    Ride seen;
    for (; seen.count < int(seconds / 0.1f); ++seen.count) {
      game.wait(0.1f);
      const float y = slab->position().y;
      seen.low = std::min(seen.low, y), seen.high = std::max(seen.high, y), seen.sum += y;
    }
    return seen;
  };
  const Ride loaded = ride(8);
  EXPECT_GT(loaded.low, lava);
  EXPECT_GT(loaded.high - loaded.low, 0.05f);
  EXPECT_FALSE(level()->isOver);

  pickUp("Bip001 Head");
  moveTo(finger + Vec2(0, 300), 0.6f);
  const Ride light = ride(4);
  EXPECT_GT(light.sum / light.count, loaded.sum / loaded.count + 0.1f);
  game.up(0);
}

}  // namespace
}  // namespace calm
