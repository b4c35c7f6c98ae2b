#include "puppet/levels/PuppetLevelTesting.h"

namespace calm {
namespace {

/// Carries the puppet into the glowing door beside it.
void intoTheDoor(PuppetLevelPlay& hand) {
  hand.pickUp("Bip001 Head");
  hand.moveTo(hand.finger + Vec2(0, 60), 0.3f);
  hand.moveTo(hand.onScreen("chuangSongMeng_0") + Vec2(0, 80), 0.8f);
  hand.game.wait(0.6f);
  hand.game.up(0);
}

/// How the level is won, from its start.
void play(PuppetLevelPlay& hand) {
  intoTheDoor(hand);
  hand.game.wait(0.8f);
  hand.midPlayShot();
}

const PuppetLevelCase::Listed kLevel{{.number = 40, .play = play}};

class PuppetLevel40 : public PuppetLevelPlay {
 protected:
  int exitTaken() { return game.field("*/gameSapce/*", "Puppet_Level_40", "level_40_exit").asInt(); }

  /// Plays the level from the start until the puppet has come out of the given door; false if it never did.
  bool comeOutOf(int exit) {
    for (int tries = 0; tries < 30; ++tries) {
      start(40);
      pickUp("Bip001 Head");
      moveTo(finger + Vec2(0, 60), 0.3f);
      moveTo(onScreen("chuangSongMeng_0") + Vec2(0, 80), 0.8f);
      game.waitUntil([this] { return exitTaken() != 0; }, 1);
      game.up(0);
      if (exitTaken() == exit) return true;
      game.home();
      game.wait(1);
    }
    return false;
  }
};

// Whichever door the puppet comes out of, it comes to grief: on the gear, in the poison or among the bees.
TEST_F(PuppetLevel40, EachOfTheThreeExitsEndsInAWin) {
  for (const int exit : {1, 2, 3}) {
    ASSERT_TRUE(comeOutOf(exit)) << exit;
    EXPECT_FALSE(game.findAll("*/gameSapce/*/Puppet").at(0)->activeSelf());
    EXPECT_TRUE(part(format("TruePuppet{}", exit))) << exit;
    EXPECT_TRUE(game.waitUntil([] { return level()->isOver; }, 12)) << exit;
    game.gallery(format("puppet-40-exit{}", exit));
    game.home();
    game.wait(1);
  }
}

// By the hive, the bees wait for the puppet to lie still, but not for ever: a puppet that keeps moving is stung when
// they have waited half a minute.
TEST_F(PuppetLevel40, TheBeesComeForAPuppetThatNeverLiesStill) {
  ASSERT_TRUE(comeOutOf(3));
  // Rocked to and fro, as on a shaking floor.
  const std::vector<Ref<Body>> limbs = part("TruePuppet3")->get<PuppetPlayerMode_Sum>()->allRbs;
  const auto keepMoving = [&](float seconds) {
    for (int frame = 0; frame < int(seconds / Time::kFrame) && !level()->isOver; ++frame) {
      for (const Ref<Body>& limb : limbs) limb->setVelocity({frame % 20 < 10 ? 6.f : -6.f, limb->velocity().y, 0});
      game.frames();
    }
  };
  keepMoving(25);
  EXPECT_EQ(game.field("*/gameSapce/*/Bee1", "Puppet_Level_40_miFeng", "puppet_Level_40_MiFeng_State").dump(), "0");
  EXPECT_FALSE(level()->isOver);
  keepMoving(12);
  EXPECT_TRUE(level()->isOver) << "the bees never came";
}

}  // namespace
}  // namespace calm
