#include "puppet/levels/PuppetLevelTesting.h"

namespace calm {
namespace {

/// How the level is won, from its start.
void play(PuppetLevelPlay& hand) {
  // Three blows of the hammer split the stone.
  hand.pickUp("HammerRack/chuiZi");
  hand.moveTo(hand.onScreen("Stone") + Vec2(-180, 420), 0.5f);
  hand.midPlayShot();
  for (int blow = 0; blow < 3 && !PuppetLevelPlay::level()->isOver; ++blow)
    hand.strikeAt(hand.onScreen("Stone") + Vec2(-180, 0));
  hand.game.up(0);
}

const PuppetLevelCase::Listed kLevel{{.number = 13, .play = play}};

class PuppetLevel13 : public PuppetLevelPlay {};

TEST_F(PuppetLevel13, OnlyAHardBlowOfTheHammerCracksTheStone) {
  start(13);
  const auto blows = [&] { return game.field("*/gameSapce/*", "Puppet_Level_13", "level_13_blows"); };
  pickUp("HammerRack/chuiZi");
  // Held by its head, it is set down on the stone.
  moveTo(finger + Vec2(0, 400), 1);
  moveTo(onScreen("Stone") + Vec2(-180, 600), 1.5f);
  game.wait(1.5f);
  moveTo(onScreen("Stone") + Vec2(-180, 20), 3);
  game.wait(1);
  EXPECT_EQ(blows().dump(), "0");
  strikeAt(onScreen("Stone") + Vec2(-180, 0));
  EXPECT_EQ(blows().dump(), "1");
  EXPECT_TRUE(game.find("*/gameSapce/*/Crack1")->activeSelf());
  EXPECT_FALSE(level()->isOver);
  game.up(0);
}

// The hammer hangs head down in its rack, and it is found where it is drawn: its point is its head, and a press on
// either end of the head takes it.
TEST_F(PuppetLevel13, TheHammerIsFoundWhereItIsDrawn) {
  for (const float along : {-1.5f, 0.f, 1.5f}) {
    start(13);
    // The middle of the head is 2 along the rack and 4.1 above its foot.
    const Vec3 head = part("Rack")->position() + Vec3(2, 4.1f, 0.4f);
    const Vec2 drawn = Camera::main()->worldToScreen(head);
    EXPECT_LT(glm::distance(onScreen("HammerRack/chuiZi"), drawn), 30);
    game.down(0, Camera::main()->worldToScreen(head + Vec3(along, 0, 0)));
    game.frames(2);
    const Ref<SpringJoint> hold = part("dragObj/Rigidbody dragger-1")->get<SpringJoint>();
    ASSERT_TRUE(hold->connectedBody) << "nothing held at " << along;
    EXPECT_EQ(hold->connectedBody->object()->name, "chuiZi");
    game.up(0);
    game.home();
  }
}

TEST_F(PuppetLevel13, AThrowableLeavesOneCopyInItsHolder) {
  start(13);
  const auto inRack = [&] { return game.findAll("*/gameSapce/*/HammerRack/chuiZi").size(); };
  const auto free = [&] { return game.findAll("*/gameSapce/*/GameScene/chuiZi").size(); };
  ASSERT_EQ(inRack(), 1u);
  for (int taken = 1; taken <= 2; ++taken) {
    pickUp("HammerRack/chuiZi");
    moveTo(finger + Vec2(500, 200), 0.6f);
    game.up(0);
    game.wait(1.2f);
    EXPECT_EQ(inRack(), 1u);
    ASSERT_EQ(free(), std::size_t(taken));
  }
  // The freed one leaves nothing more behind when it is taken again.
  game.down(0, finger = game.pointOf(game.findAll("*/gameSapce/*/GameScene/chuiZi").back()));
  game.frames(3);
  game.up(0);
  EXPECT_EQ(inRack(), 1u);
  EXPECT_EQ(free(), 2u);
}

}  // namespace
}  // namespace calm
