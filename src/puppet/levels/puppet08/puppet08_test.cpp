#include "puppet/levels/PuppetLevelTesting.h"

namespace calm {
namespace {

/// How the level is won, from its start.
void play(PuppetLevelPlay& hand) {
  // A fast sweep tears the parachute off, and the puppet falls to the street.
  hand.pickUp("Bip001 Head");
  hand.moveTo(hand.finger + Vec2(-60, 700), 0.12f);
  hand.moveTo({250, 1250}, 0.5f);
  EXPECT_EQ(hand.game.field("*/gameSapce/*", "Puppet_Level_8", "hasTuoLi_JiangLuoSan"), Json(true));
  hand.game.wait(0.3f);
  hand.midPlayShot();
  hand.game.up(0);
}

const PuppetLevelCase::Listed kLevel{{.number = 8, .play = play}};

class PuppetLevel8 : public PuppetLevelPlay {};

TEST_F(PuppetLevel8, TheParachuteSetsThePuppetDownSoftly) {
  start(8);
  const float roof = part("Bip001 Spine1")->position().y;
  pickUp("Bip001 Head");
  moveTo(finger - Vec2(350, -40), 1.5f);
  game.up(0);
  game.wait(30);
  EXPECT_FALSE(level()->isOver);
  EXPECT_EQ(game.field("*/gameSapce/*", "Puppet_Level_8", "hasTuoLi_JiangLuoSan"), Json(false));
  EXPECT_LT(part("Bip001 Spine1")->position().y, roof - 40);
  EXPECT_TRUE(level()->puppetPlayerMode_Sums[0]->isOnGround);
}

}  // namespace
}  // namespace calm
