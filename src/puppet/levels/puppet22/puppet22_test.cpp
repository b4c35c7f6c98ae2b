#include "puppet/levels/PuppetLevelTesting.h"
#include "puppet/levels/puppet22/ShakePar.h"

namespace calm {
namespace {

/// How the level is won, from its start.
void play(PuppetLevelPlay& hand) {
  // Carried off the roof's edge and flung down into the street.
  hand.pickUp("Bip001 Pelvis");
  hand.moveTo(hand.finger + Vec2(420, 60), 0.8f);
  hand.game.wait(0.3f);
  hand.midPlayShot();
  hand.moveTo(hand.finger + Vec2(0, -700), 0.1f);
  hand.game.up(0);
}

const PuppetLevelCase::Listed kLevel{{.number = 22, .play = play}};

class PuppetLevel22 : public PuppetLevelPlay {};

// Every hook lets go within the first quarter minute and is given a new load each time; a load that lies in the street
// is cleared away a while later.
TEST_F(PuppetLevel22, TheCraneKeepsOneLoadOnEachHookAndClearsTheStreet) {
  start(22);
  const auto loads = [this](const std::string& where) {
    int count = 0;
    for (const Ref<Object>& child : part(where)->children()) count += child->name.ends_with("_break_3000");
    return count;
  };
  const auto lying = [this] {
    int count = 0;
    for (const Ref<Object>& child : part("GameScene")->children()) count += child->name.ends_with("_break_3000");
    return count;
  };
  game.wait(15.5f);
  for (const std::string hook : {"Hook1", "Hook2", "Hook3"}) EXPECT_EQ(loads(hook), 1) << hook;
  EXPECT_GE(lying(), 3);
  game.wait(30);
  // Each hook lets go every 6 to 10 s and a load lies for 12 s: never more than three from one hook at once.
  EXPECT_LE(lying(), 9) << "the street is never cleared";
  EXPECT_FALSE(level()->isOver);
}

// The crane stands still until it is asked to tremble, trembles close about its place, and comes back to it.
TEST_F(PuppetLevel22, TheCraneTremblesOnlyWhenAskedAndComesBack) {
  start(22);
  const Ref<Object> crane = part("Crane");
  const Vec3 place = crane->localPosition();
  game.wait(2);
  EXPECT_EQ(crane->localPosition(), place);
  const Ref<Puppet_Level_22_shakePar> shaking = crane->get<Puppet_Level_22_shakePar>();
  shaking->StartShaking(0.5f);
  float furthest = 0;
  for (int frame = 0; frame < 20; ++frame, game.frames())
    furthest = std::max(furthest, glm::distance(crane->localPosition(), place));
  EXPECT_GT(furthest, 0.01f);
  EXPECT_LE(furthest, shaking->shakeAmount + 1e-4f);
  game.wait(0.5f);
  EXPECT_EQ(crane->localPosition(), place);
  EXPECT_EQ(shaking->shakeTimer, 0);
}

}  // namespace
}  // namespace calm
