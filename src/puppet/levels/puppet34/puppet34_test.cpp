#include "puppet/levels/PuppetLevelTesting.h"

namespace calm {
namespace {

/// How the level is won, from its start: the puppet laid on the anvil, under the press.
void play(PuppetLevelPlay& hand) {
  hand.pickUp("Bip001 Pelvis");
  hand.moveTo(hand.finger + Vec2(0, 140), 0.5f);
  hand.moveTo(hand.onScreen("trigger_down") + Vec2(0, 80), 1);
  hand.midPlayShot();
  hand.game.wait(2);
  hand.game.up(0);
}

const PuppetLevelCase::Listed kLevel{{.number = 34, .play = play}};

class PuppetLevel34 : public PuppetLevelPlay {};

// The ram goes between its two heights for ever and thumps once at each bottom turn, not on every step down there.
TEST_F(PuppetLevel34, TheRamStrokesBetweenItsHeightsAndThumpsOnceAStroke) {
  start(34);
  const Ref<Object> ram = part("shanBan");
  const Ref<AudioPlayer> thump = part("Thump")->get<AudioPlayer>();
  float lowest = ram->position().y, highest = lowest;
  int thumps = 0, bottoms = 0;
  bool was = thump->isPlaying();
  float before = ram->position().y;
  bool falling = false;
  for (int frame = 0; frame < int(6.3f / Time::kFrame); ++frame) {
    game.frames();
    const float y = ram->position().y;
    if (falling && y > before) ++bottoms;
    falling = y < before || (y == before && falling);
    before = y;
    lowest = std::min(lowest, y);
    highest = std::max(highest, ram->position().y);
    const bool now = thump->isPlaying();
    thumps += now && !was;
    was = now;
  }
  EXPECT_NEAR(lowest, 9.46f, 0.25f);
  EXPECT_NEAR(highest, 17.32f, 0.25f);
  EXPECT_GE(bottoms, 3);
  EXPECT_EQ(thumps, bottoms);
  EXPECT_FALSE(level()->isOver);
}

}  // namespace
}  // namespace calm
