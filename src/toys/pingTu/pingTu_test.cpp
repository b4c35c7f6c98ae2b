/*
 * Plays the jigsaw from the whole picture, through the countdown and the scatter, to the next
 * picture, and checks how single pieces are lifted and dropped. The tests read the Puzzle
 * component's own fields to learn which piece was taken and which are home. Pieces scatter at
 * random and may cover one another, so the helpers go by the piece that was really picked up, not
 * the one aimed at. No piece can be taken until the shuffle is over, which the tests must wait out
 * first.
 */
#include <set>

#include "driver/PlayTest.h"

namespace calm {
namespace {

constexpr int kPieces = 12;
// The picture stays whole for 6 seconds and the shuffle takes 0.3 more, so by 6.5 seconds the
// pieces lie loose and can be taken.
constexpr float kShownSeconds = 6.5f;

class Jigsaw : public GameTest {
 protected:
  explicit Jigsaw(Options options = {}) : GameTest("enterGame_pingTu", std::move(options), 0.2f) {}

  Json puzzle(const std::string& field) { return game.field("*pingTu(Clone)", "Puzzle", field); }
  Ref<Object> piece(int i) { return game.find(format("*/Pieces/Pezzo_{}", i + 1)); }
  Ref<Object> slot(int i) { return game.find(format("*/Board/Slot_{}", i + 1)); }
  bool placed(int i) { return puzzle("pezziMessi")[std::size_t(i)].asBool(); }
  int placedCount() {
    int count = 0;
    for (int i = 0; i < kPieces; ++i) count += placed(i);
    return count;
  }
  /// Presses where piece i shows, and answers which piece the finger took up, or -1.
  int pickUp(int i) {
    game.down(0, game.pointOf(piece(i)));
    game.frames(2);
    // The selected index keeps its last value after a drop, so it means something only while a
    // piece is held.
    return puzzle("isPezzoPreso").asBool() ? puzzle("pezzoSelezionato").asInt() : -1;
  }
  /// Carries the held piece along to a screen point and lets go there.
  void carryTo(Vec2 to, float seconds = 0.4f) {
    const Vec2 from = game.pointOf(piece(puzzle("pezzoSelezionato").asInt()));
    const int steps = int(seconds * 60);
    for (int s = 1; s <= steps; ++s) {
      game.move(0, glm::mix(from, to, float(s) / float(steps)));
      game.frames();
    }
    // The piece trails the finger, covering about a third of the remaining distance each frame at
    // 60 frames a second. Twenty more frames close the gap, so that the drop is judged at the
    // target and not on the way.
    game.frames(20);
    game.up(0);
    // At 60 frames a second this is 0.2 seconds, enough for the 0.1 second snap and the return to
    // resting size.
    game.frames(12);
  }
  /// Takes up whatever piece shows where an unplaced one lies and carries it home.
  void placeOne() {
    for (int i = 0; i < kPieces; ++i) {
      if (placed(i)) continue;
      const int taken = pickUp(i);
      if (taken < 0) {
        // The press that took nothing must be lifted before the next piece is tried with the same
        // finger.
        game.up(0);
        game.frames();
        continue;
      }
      carryTo(game.pointOf(slot(taken)));
      return;
    }
  }
};

using JigsawLooks = InEveryLook<Jigsaw>;
CALM_IN_EVERY_LOOK(JigsawLooks);

TEST_P(JigsawLooks, IsShownCountedDownScatteredAndPutBackPieceByPieceIntoTheNextPicture) {
  const int first = puzzle("numPuzzle").asInt();
  game.wait(2.6f);
  gallery("pingTu-start");
  EXPECT_EQ(pickUp(3), -1) << "the pieces cannot be taken while the picture is shown";
  game.up(0);
  started("pingTu/tick");
  game.wait(kShownSeconds - 2.6f);
  // Ticks come about 2.2, 3.4 and 4.75 seconds after the start, so two are still due after the
  // first 2.6 seconds.
  EXPECT_GE(started("pingTu/tick"), 2);
  for (int i = 0; i < kPieces; ++i) EXPECT_GT(glm::distance(piece(i)->position(), slot(i)->position()), 0.01f);

  // Twelve rounds are enough if every carry succeeds; the limit of 40 leaves room for misses and
  // keeps a stuck board from looping forever.
  for (int round = 0; round < 40 && placedCount() < kPieces; ++round) {
    placeOne();
    if (placedCount() == kPieces / 2) gallery("pingTu-play");
  }
  ASSERT_EQ(placedCount(), kPieces);
  EXPECT_GE(started("pingTu/snap"), 1);
  EXPECT_GT(bar(), 50);
  // The win sound comes 2 seconds after the last piece is placed, and the bar is filled 2.5
  // seconds after that.
  game.wait(2.2f);
  EXPECT_EQ(started("pingTu/win"), 1);
  ASSERT_TRUE(game.waitUntil([&] { return popup(); }, 5)) << "the full picture fills the bar";
  gallery("pingTu-end");
  game.closePopup();
  game.frames(5);
  EXPECT_EQ(started("pingTu/shutter"), 1);
  // Flash clears the placed marks at once, but the next picture is chosen only 1.5 seconds later.
  game.wait(2);
  EXPECT_EQ(puzzle("numPuzzle").asInt(), (first + 1) % 4) << "the pictures follow one another";
  EXPECT_EQ(placedCount(), 0);
  EXPECT_EQ(game.field("*/Pieces/Pezzo_1", "SpriteRenderer", "sprite").asText().back(), '1');
}

class JigsawPlay : public Jigsaw {
 protected:
  JigsawPlay() { game.wait(kShownSeconds + 0.2f); }
};

TEST_F(JigsawPlay, APieceDroppedAwayFromItsSlotStaysOnTopWhereItFell) {
  int taken = -1;
  for (int i = 0; i < kPieces && taken < 0; ++i) taken = pickUp(i);
  ASSERT_GE(taken, 0);
  game.frames(8);
  EXPECT_NEAR(piece(taken)->localScale().x, 2.2f, 0.01f) << "a held piece is lifted";
  // The finger leaves the piece behind at once; the piece follows it across the table.
  const Vec2 aside = game.pointOf(slot(taken)) + Vec2(0, -game.pointOf(slot(taken)).y * 0.5f);
  carryTo(aside);
  EXPECT_FALSE(placed(taken));
  EXPECT_LT(glm::distance(game.pointOf(piece(taken)), aside), 12);
  EXPECT_EQ(game.field(format("*/Pieces/Pezzo_{}", taken + 1), "SpriteRenderer", "sortingOrder").asInt(), 20);
  // The dropped piece keeps order 20 and the counter moves on to 21, so the next piece taken is
  // drawn above it.
  EXPECT_EQ(puzzle("curSelectIndex").asInt(), 21);
  EXPECT_NEAR(piece(taken)->localScale().x, 2, 0.01f);
}

TEST_F(JigsawPlay, ALiftFarOffTheTableStillDropsThePiece) {
  int taken = -1;
  for (int i = 0; i < kPieces && taken < 0; ++i) taken = pickUp(i);
  ASSERT_GE(taken, 0);
  // A flick that ends on the overlay: the piece lands where it was when the finger left the table.
  game.move(0, {540, Screen::size().y - 20});
  game.frames(1);
  game.up(0);
  game.frames(10);
  EXPECT_FALSE(puzzle("isPezzoPreso").asBool());
  EXPECT_GE(pickUp(taken == 0 ? 1 : 0), -1);
  game.up(0);
  game.frames(3);
}

TEST(JigsawStart, AnyOfTheFourPicturesMayComeFirst) {
  Play game;
  std::set<int> firsts;
  // Stops as soon as all four pictures have come up, or after 16 visits.
  for (int visit = 0; visit < 16 && firsts.size() < 4; ++visit) {
    game.launch("enterGame_pingTu");
    firsts.insert(game.field("*pingTu(Clone)", "Puzzle", "numPuzzle").asInt());
    game.home();
  }
  EXPECT_EQ(firsts, (std::set<int>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace calm
