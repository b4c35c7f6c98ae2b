#include "puppet/levels/PuppetLevelTesting.h"

namespace calm {
namespace {

/// Lifts a cup well off the table by its top and lets it go above the table's end.
void liftAway(PuppetLevelPlay& hand, const std::string& cup) {
  hand.pickUp(cup + "/Top");
  hand.moveTo(hand.finger + Vec2(0, 420), 0.6f);
  hand.game.wait(0.3f);
  hand.game.up(0);
  hand.game.wait(0.8f);
}

/// How the level is won, from its start.
void play(PuppetLevelPlay& hand) {
  // Two cups lifted show the puppet under the third; lifting that one too gives the gun its shot.
  liftAway(hand, "Bei1");
  liftAway(hand, "Bei3");
  hand.game.wait(0.8f);
  hand.midPlayShot();
  liftAway(hand, "Bei2");
}

const PuppetLevelCase::Listed kLevel{{.number = 39, .play = play}};

class PuppetLevel39 : public PuppetLevelPlay, public testing::WithParamInterface<std::tuple<int, int, int>> {};
INSTANTIATE_TEST_SUITE_P(, PuppetLevel39,
                         testing::Values(std::tuple{1, 2, 3}, std::tuple{1, 3, 2}, std::tuple{2, 3, 1}));

// The puppet is under whichever cup is left when two are lifted, standing inside it, and the gun holds its fire until
// that cup is lifted too.
TEST_P(PuppetLevel39, ThePuppetIsUnderTheCupThatIsLeftAndIsShotOnceItIsLifted) {
  const auto [first, second, left] = GetParam();
  start(39);
  const Ref<Object> puppet = game.findAll("*/gameSapce/*/Puppet").at(0);
  EXPECT_FALSE(puppet->activeSelf());
  EXPECT_TRUE(part("TipUI"));
  liftAway(*this, format("Bei{}", first));
  EXPECT_FALSE(part("TipUI")) << "the advice stays after a cup is taken";
  EXPECT_FALSE(puppet->activeSelf());
  liftAway(*this, format("Bei{}", second));
  ASSERT_TRUE(puppet->activeSelf());
  game.wait(3);
  const Vec3 cup = part(format("Bei{}", left))->position(), head = part("Bip001 Head")->position();
  EXPECT_LT(std::abs(head.x - cup.x), 2.5f) << "not inside the cup";
  EXPECT_GT(head.y, cup.y + 5);
  EXPECT_FALSE(level()->isOver) << "the gun fired through the cup";
  liftAway(*this, format("Bei{}", left));
  ASSERT_TRUE(game.waitUntil([] { return level()->isOver; }, 2));
}

}  // namespace
}  // namespace calm
