/*
 * Squeezes the tube with a held finger and follows the paste through the sectors, out of the
 * nozzle and into the refill. hold() presses a sector for a time and lets go; where a test must
 * catch the moment the refill begins, it keeps the finger down itself and waits for isRecharging.
 * The amounts rest on six sectors of 100 and a loss of 45 a second.
 */
#include <numeric>

#include "driver/Looks.h"
#include "engine/audio/Audio.h"
#include "toys/jiYaGao/Toothpaste.h"
#include "toys/tilt/TiltTesting.h"

namespace calm {
namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;

class ToothpasteTube : public testing::Test {
 protected:
  explicit ToothpasteTube(Options options = {}) : game(olderMenu(std::move(options))) {
    game.launch("enterGame_jiYaGao");
    game.wait(0.5f);
  }

  Ref<Toothpaste> toy() { return game.find("*jiYaGao(Clone)")->get<Toothpaste>(); }
  Vec2 sector(int i) { return game.pointOf(format("*jiYaGao(Clone)/Tube/Sector{}", i)); }
  float drawn(int i) { return game.find("*jiYaGao(Clone)/Tube")->get<MeshRenderer>()->blendWeight(i); }
  float cutOff() { return toy()->materialeDentifricio->getFloat("_CutOff"); }
  float fill(int i) { return toy()->settori.at(std::size_t(i)); }
  /// The paste in the tube and out of it.
  float paste() { return std::accumulate(toy()->settori.begin(), toy()->settori.end(), 0.0f) + toy()->pastaUscita; }
  void hold(int i, float seconds) {
    game.down(0, sector(i));
    game.wait(seconds);
    game.up(0);
    game.frames(1);
  }

  Play game;
};

using ToothpasteTubeLooks = InEveryLook<ToothpasteTube>;
CALM_IN_EVERY_LOOK(ToothpasteTubeLooks);

TEST_P(ToothpasteTubeLooks, SqueezesFromTheSealToTheNozzleAndIsFilledAgainWhenAllButEmpty) {
  EXPECT_THAT(toy()->settori, Each(100.0f)) << "the tube starts full";
  EXPECT_EQ(toy()->pastaDentro, 600);
  EXPECT_EQ(cutOff(), 1) << "no paste is out yet";
  gallery("jiYaGao-start");

  // Takes away earlier sounds, so that the squeeze found below belongs to this hold.
  Audio::takeStarted();
  hold(0, 1);
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("jiYaGao/squeeze")));
  EXPECT_NEAR(fill(0), 55, 1) << "45 a second";
  EXPECT_NEAR(drawn(0), 100 - fill(0), 0.01f) << "and the sector is drawn that flat";
  EXPECT_NEAR(cutOff(), 1 - 45.0f / 600, 0.01f) << "with the others full, the paste comes straight out";
  hold(0, 1.5f);
  // A full sector is flat after about 2.2 seconds, so 2.4 empties it, while the 1.2 seconds on
  // sector 2 take 54 and leave 46 for later.
  hold(1, 2.4f);
  hold(2, 1.2f);
  EXPECT_EQ(drawn(1), 100);
  gallery("jiYaGao-play");

  // The rest, sector by sector towards the nozzle, until the camera swings away.
  hold(2, 1.2f);
  for (int i = 3; i < 5; ++i) hold(i, 2.4f);
  // The five flat sectors have given 500. The refill starts once more than 590 is out, so after
  // about 2 seconds here, within the 3 allowed.
  game.down(0, sector(5));
  EXPECT_TRUE(game.waitUntil([&] { return toy()->isRecharging; }, 3));
  game.up(0);
  game.wait(0.15f);
  EXPECT_GT(game.find("*jiYaGao(Clone)/Camera")->position().x, 3) << "the camera swings away";
  // Each swing takes 0.3 seconds. isRecharging already falls when the second one starts, but the
  // camera is back at 0 only when that one ends.
  game.wait(0.6f);
  EXPECT_FALSE(toy()->isRecharging);
  EXPECT_THAT(toy()->settori, Each(100.0f));
  EXPECT_EQ(cutOff(), 1);
  EXPECT_NEAR(game.find("*jiYaGao(Clone)/Camera")->position().x, 0, 0.001f) << "back from the other side";
  EXPECT_EQ(drawn(3), 0);
  hold(1, 0.8f);
  EXPECT_LT(cutOff(), 1) << "the new tube gives paste at once";
  gallery("jiYaGao-end");
}

TEST_F(ToothpasteTube, PushesPasteOnIntoTheFirstSectorWithRoomAndLosesNone) {
  hold(5, 2.5f);
  EXPECT_EQ(fill(5), 0) << "the nozzle's own sector gives all it has";
  EXPECT_EQ(toy()->pastaUscita, 100);
  hold(5, 1);
  EXPECT_EQ(toy()->pastaUscita, 100) << "a flat sector gives nothing";

  // Sector 4 is full, so what sector 3 loses swells the flat nozzle sector.
  hold(3, 1);
  EXPECT_NEAR(fill(3), 55, 1);
  EXPECT_NEAR(fill(5), 45, 1);
  EXPECT_EQ(fill(4), 100);
  EXPECT_EQ(toy()->pastaUscita, 100);
  // Sectors 0 to 2 hold 300, the others 55, 100 and 45, and 100 is outside: 600 again.
  EXPECT_NEAR(paste(), 600, 0.01f);
  EXPECT_NEAR(drawn(5), 100 - fill(5), 0.01f) << "and drawn so";
}

TEST_F(ToothpasteTube, StartsTheRefillWithLessThanTenLeft) {
  for (int i = 0; i < 5; ++i) hold(i, 2.4f);
  game.down(0, sector(5));
  EXPECT_TRUE(game.waitUntil([&] { return toy()->isRecharging; }, 3));
  // It begins in the frame in which fewer than ten are left, while the tube still holds them.
  EXPECT_GT(toy()->pastaUscita, 590);
  // At 60 frames a second a frame gives 0.75, so the first amount past 590 is still below 591.
  EXPECT_LT(toy()->pastaUscita, 591);
  // The sectors are filled again only after the first swing, so the last one still shows what it
  // had left.
  EXPECT_GT(fill(5), 9);
  game.up(0);
}

}  // namespace
}  // namespace calm
