#include "puppet/levels/PuppetLevelTesting.h"

namespace calm {
namespace {

/// How the level is won, from its start.
void play(PuppetLevelPlay& hand) {
  // Lifted over the machine and lowered into its hopper.
  hand.carryOver(hand.onScreen("jiQi_break_0").x);
  hand.midPlayShot();
  hand.moveTo(hand.finger + Vec2(0, 260), 0.6f);
  hand.game.wait(0.5f);
  hand.game.up(0);
}

const PuppetLevelCase::Listed kLevel{{.number = 41, .play = play}};

class PuppetLevel41 : public PuppetLevelPlay {
 protected:
  /// Shown or hidden.
  Ref<Object> any(const std::string& name) { return game.findAll("*/gameSapce/*/" + name).at(0); }
};

// The hopper shuts the puppet in and the machine sends out its bottles one after another, each towards the crate.
TEST_F(PuppetLevel41, TheHopperTurnsThePuppetIntoBottlesThatFlyToTheCrate) {
  start(41);
  const Ref<Object> machine = part("jiQi");
  std::vector<Vec3> places;
  for (int frame = 0; frame < 90; ++frame, game.frames()) places.push_back(machine->localPosition());
  EXPECT_GT(glm::distance(*std::ranges::max_element(places, {}, [](Vec3 at) { return at.x; }),
                          *std::ranges::min_element(places, {}, [](Vec3 at) { return at.x; })),
            0.5f)
      << "the machine does not shudder";

  play();
  ASSERT_TRUE(level()->isOver);
  EXPECT_FALSE(level()->canDrag);
  EXPECT_FALSE(any("Puppet")->activeSelf());
  EXPECT_TRUE(part("ShutLid")->activeSelf());
  EXPECT_FALSE(any("OpenLid")->activeSelf());
  const std::vector<Ref<Object>> bottles = part("Bottles")->children();
  ASSERT_EQ(bottles.size(), 6);
  const float chute = bottles[0]->position().x;
  game.wait(0.7f);
  for (std::size_t i = 0; i < bottles.size(); ++i) EXPECT_TRUE(bottles[i]->activeInHierarchy()) << i;
  game.wait(2);
  // They came down in the crate, well to the left of the chute; one may bounce out.
  const float crate = part("Crate")->position().x;
  int inCrate = 0;
  for (std::size_t i = 0; i < bottles.size(); ++i) {
    EXPECT_LT(bottles[i]->position().x, chute - 2) << i;
    inCrate += std::abs(bottles[i]->position().x - crate) < 2.5f;
  }
  EXPECT_GE(inCrate, 4);
}

}  // namespace
}  // namespace calm
