/*
 * Plays the sushi stack by tapping, and follows it through the fields of its component, the sounds
 * started and the progress bar. A tap drops the hanging piece, and the tests then wait until
 * another piece hangs or the stack has failed. Since a failed stack clears itself after two
 * seconds, several tests go on to check the new one.
 */
#include "driver/PlayTest.h"

namespace calm {
namespace {

constexpr const char* kRoot = "*enterGame_taShi(Clone)";

class Sushi : public GameTest {
 protected:
  explicit Sushi(Options options = {}) : GameTest("enterGame_taShi", std::move(options)) {}

  Json field(const char* name) { return game.field(kRoot, "shouSi", name); }
  // True while a piece hangs and may be dropped: a tap or a failed stack turns it off, and the
  // birth of the next piece turns it on.
  bool ready() { return field("canControl").asBool(); }
  // The hanging piece counts as well, so a fresh board gives 1.
  int pieces() { return int(field("curGameAllObjs").size()); }
  /// Taps at a share of the screen's width, level with the hanging piece, and waits for the next piece to hang.
  bool dropAt(float share) {
    game.tap(Vec2(share * Screen::size().x, Screen::size().y * 0.7f));
    // A failed stack also ends the wait with true, so callers read `isDie` to tell the two apart.
    // If the stack has already failed, this returns at once.
    return game.waitUntil([&] { return ready() || field("isDie").asBool(); }, 6);
  }
};

using SushiLooks = InEveryLook<Sushi>;
CALM_IN_EVERY_LOOK(SushiLooks);

TEST_P(SushiLooks, StacksTappedPiecesUntilOneFallsOffThenClearsTheBoard) {
  gallery("taShi-start");
  ASSERT_TRUE(ready());
  EXPECT_TRUE(game.find("*/GameCanvas/Hint")->activeInHierarchy());

  // The first tap drops at once; a second tap while it falls is ignored.
  const float before = bar();
  game.tap(Vec2(Screen::size().x / 2, Screen::size().y * 0.7f));
  EXPECT_FALSE(ready());
  game.frames(3);
  game.tap(Vec2(Screen::size().x * 0.8f, Screen::size().y * 0.7f));
  ASSERT_TRUE(game.waitUntil([&] { return ready(); }, 6));
  const std::string heard = game.run("sounds")["clips"].dump();
  EXPECT_THAT(heard, testing::ContainsRegex("shouSi/drop.*shouSi/land"));
  EXPECT_THAT(heard, testing::Not(testing::ContainsRegex("shouSi/drop.*shouSi/drop"))) << "one drop";
  EXPECT_NEAR(bar() - before, 2, 0.01);
  EXPECT_EQ(pieces(), 2) << "the landed piece and the next one hanging";

  // Stacked a little off the middle, first one way and then the other, the stack leans until it gives.
  const float shares[] = {0.55f, 0.45f, 0.6f, 0.4f, 0.66f, 0.34f, 0.7f, 0.3f};
  // The middle drop above is the first, so the loop starts at share 0.45. With a `sideXVal` of
  // 6.75 that aims at 6.75 * (0.9 - 1) = -0.675, and the later shares reach out to 2.7 either
  // side.
  int drops = 1;
  while (!field("isDie").asBool() && drops < 30) {
    ASSERT_TRUE(dropAt(shares[drops % 8])) << "drop " << drops;
    if (++drops == 3) gallery("taShi-play");
  }
  ASSERT_TRUE(field("isDie").asBool()) << "thirty pieces stood";
  EXPECT_GT(drops, 2);
  game.wait(0.5f);
  gallery("taShi-end");
  EXPECT_TRUE(game.find("*/GameCanvas/Toppled")->activeInHierarchy()) << "the screen says why taps are refused";
  EXPECT_TRUE(field("curDanGao").isNull()) << "no piece hangs while the board is cleared";
  const float atEnd = bar();
  // Earlier drops have sounded by now; this call keeps them out of the count below.
  started("");
  dropAt(0.5f);
  EXPECT_EQ(started("shouSi/drop"), 0);

  ASSERT_TRUE(game.waitUntil([&] { return ready(); }, 3));
  EXPECT_EQ(pieces(), 1);
  EXPECT_FALSE(field("isDie").asBool());
  EXPECT_FALSE(game.find("*/GameCanvas/Toppled"));
  EXPECT_EQ(bar(), atEnd) << "the end of a stack adds nothing";
}

TEST_F(Sushi, AimsTheTapAcrossTheWholeWidth) {
  const float side = field("sideXVal").asFloat();
  EXPECT_NEAR(side, 6.75f, 0.01f);
  for (const float share : {0.f, 0.5f, 1.f}) {
    // Share 1 means the last pixel. On a screen 1080 wide that is 1079, which aims at 6.7375
    // instead of 6.75, within the tolerance.
    game.tap(Vec2(share * (Screen::size().x - 1), Screen::size().y * 0.7f));
    EXPECT_NEAR(field("dropTargetX").asFloat(), side * (2 * share - 1), 0.02f);
    game.waitUntil([&] { return ready(); }, 6);
  }
}

// The place of the press decides, not that of the release: `mousDownPos` is set on the press and
// is what the overlay check looks at.
TEST_F(Sushi, APressOnTheOverlayDropsNothingWhereverItIsLetGo) {
  started("");
  game.down(0, game.pointOf("*/MyGameUI_Home"));
  game.frames(2);
  game.move(0, Vec2(Screen::size().x / 2, Screen::size().y * 0.7f));
  game.frames(2);
  game.up(0);
  game.frames(2);
  EXPECT_TRUE(ready());
  EXPECT_EQ(started("shouSi/drop"), 0);
  EXPECT_EQ(game.state()["game"].asText(), "ab2_enterGame_taShi(Clone)");
}

TEST_F(Sushi, ATallStackLiftsTheViewAndANewStackBringsItDown) {
  for (int drop = 0; drop < 14 && !field("isDie").asBool(); ++drop) ASSERT_TRUE(dropAt(0.5f));
  ASSERT_FALSE(field("isDie").asBool()) << "a stack dropped straight down stands";
  game.wait(1);
  const float view = game.find("*/Camera")->position().y;
  // The view rises by the stack's top + 4.5 - 6, so a view above 2 means a stack higher than 3.5.
  EXPECT_GT(view, 2);
  EXPECT_NEAR(game.find("*/StartPoint")->position().y, view + 6, 0.01f)
      << "the piece hangs where it hung on an empty board";
  // Share 0.02 aims far to the left, near -6.48, where the piece misses the stack and ends it.
  dropAt(0.02f);
  ASSERT_TRUE(field("isDie").asBool());
  ASSERT_TRUE(game.waitUntil([&] { return ready(); }, 3));
  // Longer than the 0.6 seconds the view takes to move.
  game.wait(1);
  EXPECT_NEAR(game.find("*/Camera")->position().y, 0, 0.01f);
}

// A piece dropped where neither the board nor the stack is ends the stack like a fall, so that play goes on.
TEST_F(Sushi, APieceThatMissesTheBoardEndsTheStack) {
  started("");
  dropAt(0.02f);
  ASSERT_TRUE(field("isDie").asBool()) << "the lost piece was taken as a failed stack";
  ASSERT_TRUE(game.waitUntil([&] { return ready(); }, 3));
  EXPECT_EQ(pieces(), 1);
  game.tap(Vec2(Screen::size().x / 2, Screen::size().y * 0.7f));
  // One drop is the lost piece, the other the new one.
  EXPECT_EQ(started("shouSi/drop"), 2) << "the next tap drops the new piece";
}

}  // namespace
}  // namespace calm
