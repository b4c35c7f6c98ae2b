#include "puppet/levels/PuppetLevelTesting.h"

// When a puppet counts as at rest, with the real solver.
namespace calm {
namespace {

class PuppetAtRest : public PuppetLevelPlay {};

// A limb that trembles where it is, a moment faster than a unit a second and back, kept a lying puppet from ever being
// at rest, and what waited for its rest waited for ever. A puppet that is carried about is not at rest.
TEST_F(PuppetAtRest, TremblingLimbsRestAndACarriedPuppetDoesNot) {
  // A puppet that stands still, chained, and that nothing else moves.
  start(17);
  game.wait(3);
  const Ref<PuppetPlayerMode_Sum> puppet = level()->puppetPlayerMode_Sums.at(0);
  EXPECT_TRUE(puppet->IsStatyState());
  const Ref<Body> hand = part("Bip001 L Hand")->get<Body>();
  bool everAtRest = false;
  for (int frame = 0; frame < 60; ++frame) {
    game.frames();
    hand->setVelocity({frame % 2 == 0 ? 2.5f : -2.5f, 0, 0});
    if (frame > 30) everAtRest = everAtRest || puppet->IsStatyState();
  }
  EXPECT_TRUE(everAtRest) << "a trembling hand kept the puppet from rest";
  pickUp("Bip001 Pelvis");
  moveTo(finger + Vec2(-200, 300), 1);
  EXPECT_FALSE(puppet->IsStatyState());
  game.up(0);
}

}  // namespace
}  // namespace calm
