#include "puppet/levels/PuppetLevelTesting.h"

namespace calm {
namespace {

/// How the level is won, from its start.
void play(PuppetLevelPlay& hand) {
  // The durian is lifted off the stall, raised above the puppet and brought down
  // on its head.
  hand.pickUp("liuLian_break_1500");
  hand.moveTo(hand.onScreen("Bip001 Head") + Vec2(40, 450), 1);
  hand.game.wait(0.5f);
  hand.midPlayShot();
  hand.moveTo(hand.onScreen("Bip001 Head") + Vec2(0, -80), 0.12f);
  hand.game.up(0);
}

const PuppetLevelCase::Listed kLevel{{.number = 21, .play = play}};

class PuppetLevel21 : public PuppetLevelPlay {};

TEST_F(PuppetLevel21, TheDurianBearsAGentleTouchAndBreaksThePuppetUnderAHardBlow) {
  start(21);
  pickUp("liuLian_break_1500");
  moveTo(onScreen("Bip001 Head") + Vec2(40, 300), 1.5f);
  moveTo(onScreen("Bip001 Head") + Vec2(0, 40), 1.5f);
  game.wait(1);
  game.gallery("puppet-21-touch");
  game.up(0);
  game.wait(2);
  EXPECT_FALSE(level()->isOver);
  play();
  EXPECT_TRUE(game.waitUntil([] { return level()->isOver; }, 5));
}

// The durian thumps when it is dropped onto the street, and not when it is thrown into an unseen wall.
TEST_F(PuppetLevel21, TheDurianThumpsOnTheStreetAndNotOnTheWalls) {
  start(21);
  const auto thumping = [] { return std::ranges::count(Audio::playing(), std::string("puppet21/thump")) > 0; };
  bool heard = false;
  pickUp("liuLian_break_1500");
  moveTo({1060, finger.y + 200}, 0.15f);
  for (int frame = 0; frame < 60; ++frame, game.frames()) heard |= thumping();
  EXPECT_FALSE(heard) << "a wall";
  moveTo({540, 1500}, 1);
  game.wait(0.5f);
  game.up(0);
  for (int frame = 0; frame < 120; ++frame, game.frames()) heard |= thumping();
  EXPECT_TRUE(heard) << "the street";
}

}  // namespace
}  // namespace calm
