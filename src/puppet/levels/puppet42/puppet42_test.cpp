#include "engine/anim/Animator.h"
#include "puppet/levels/PuppetLevelTesting.h"

namespace calm {
namespace {

/// How the level is won, from its start.
void play(PuppetLevelPlay& hand) {
  // Lowered off the jetty to the water, where the crocodile goes for it.
  hand.pickUp("Bip001 Head");
  hand.moveTo(hand.finger + Vec2(160, -40), 0.5f);
  hand.moveTo(hand.onScreen("trigger_shuiMian") + Vec2(-60, -170), 0.8f);
  hand.game.waitUntil([] { return PuppetLevelPlay::level()->isOver; }, 1.2f);
  hand.midPlayShot();
  hand.game.waitUntil([] { return PuppetLevelPlay::level()->isOver; }, 6);
  hand.game.up(0);
}

const PuppetLevelCase::Listed kLevel{{.number = 42, .play = play}};

class PuppetLevel42 : public PuppetLevelPlay {};

// The crocodile keeps to its beat, turning at each end, and leaves the puppet on the jetty alone.
TEST_F(PuppetLevel42, TheCrocodilePatrolsItsBeatAndTurnsAtItsEnds) {
  start(42);
  const Ref<Object> crocodile = part("eYu");
  float least = 100, most = -100;
  int turns = 0;
  bool right = crocodile->forward().x > 0;
  for (int frame = 0; frame < 30 * 60; ++frame, game.frames()) {
    least = std::min(least, crocodile->position().x);
    most = std::max(most, crocodile->position().x);
    if (std::abs(crocodile->forward().x) > 0.9f && (crocodile->forward().x > 0) != right) {
      right = !right;
      ++turns;
    }
  }
  EXPECT_GE(turns, 2);
  EXPECT_LT(least, -8);
  EXPECT_GT(most, 8);
  EXPECT_GT(least, -11);
  EXPECT_LT(most, 11);
  EXPECT_FALSE(level()->isOver);
}

// Its jaws break the puppet: it chews, the puppet's walls go so that its limbs fly, and the wooden limbs float.
TEST_F(PuppetLevel42, TheJawsSnapThePuppetAndItsLimbsFloat) {
  start(42);
  play();
  ASSERT_TRUE(level()->isOver);
  EXPECT_EQ(part("eYu")->get<Animator>()->state(), "eat");
  EXPECT_FALSE(game.findAll("*/gameSapce/*/sides").at(0)->activeSelf());
  game.wait(1.2f);
  EXPECT_EQ(part("eYu")->get<Animator>()->state(), "idle");
  game.wait(4);
  int floating = 0;
  for (const Ref<Body>& body : level()->puppetPlayerMode_Sums[0]->allRbs) {
    floating += std::abs(body->object()->position().y - 3) < 1.6f;
  }
  EXPECT_GE(floating, 8) << "the limbs sink or fly off";
}

// A puppet dropped from high up throws up one splash where it falls in: the bones that follow it in make no more.
TEST_F(PuppetLevel42, AFallIntoTheWaterThrowsUpOneSplash) {
  start(42);
  const auto splashes = [this] {
    int shown = 0;
    for (const Ref<Object>& splash : game.findAll("*/gameSapce/*/Splash?")) shown += splash->activeSelf();
    return shown;
  };
  EXPECT_EQ(splashes(), 0);
  pickUp("Bip001 Head");
  moveTo(finger + Vec2(0, 380), 0.6f);
  EXPECT_EQ(splashes(), 0) << "lifted";
  moveTo(finger + Vec2(420, 0), 0.6f);
  game.wait(0.4f);
  EXPECT_EQ(splashes(), 0);
  game.up(0);
  ASSERT_TRUE(game.waitUntil([&] { return splashes() > 0; }, 3));
  game.wait(0.15f);
  EXPECT_EQ(splashes(), 1);
}

}  // namespace
}  // namespace calm
