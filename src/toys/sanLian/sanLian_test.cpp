#include "driver/Looks.h"
#include "engine/audio/Audio.h"
#include "toys/tilt/TiltTesting.h"

namespace calm {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr int kLines[8][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};

/// The board as a player sees it: which picture shows in each cell.
class NoughtsAndCrosses : public testing::Test {
 protected:
  explicit NoughtsAndCrosses(Options options = {}) : game(olderMenu(std::move(options))) {
    game.launch("enterGame_sanLian");
  }

  std::string cell(int number) { return "*sanLian(Clone)/GameCanvas/Slate/Cell" + std::to_string(number); }
  bool shows(int number, const char* mark) { return game.findAll(cell(number) + "/" + mark).at(0)->activeSelf(); }
  int count(const char* mark) {
    int found = 0;
    for (int number = 0; number < 9; ++number) found += shows(number, mark);
    return found;
  }
  bool empty(int number) { return !shows(number, "Cross") && !shows(number, "Nought"); }
  bool lineShows() {
    for (int line = 0; line < 8; ++line) {
      if (!game.findAll("*sanLian(Clone)/GameCanvas/Slate/Lines/Line" + std::to_string(line)).at(0)->activeSelf())
        continue;
      return true;
    }
    return false;
  }
  std::string heard() {
    std::string all;
    for (const std::string& clip : Audio::takeStarted()) all += clip + " ";
    return all;
  }

  /// The cell that gives `mark` a third in a line, or -1.
  int third(const char* mark) {
    for (const auto& line : kLines) {
      int marks = 0, free = -1;
      for (const int number : line) {
        if (shows(number, mark))
          ++marks;
        else if (empty(number))
          free = number;
      }
      if (marks == 2 && free >= 0) return free;
    }
    return -1;
  }

  /// Waits for a cross to show where the player tapped, and then for the nought that answers it.
  void play(int number) {
    const int noughts = count("Nought");
    game.tap(cell(number));
    game.waitUntil([&] { return lineShows() || count("Nought") > noughts || count("Cross") == 0; }, 2);
    if (!lineShows()) game.wait(0.6f);
  }

  Play game;
};

using NoughtsAndCrossesLooks = InEveryLook<NoughtsAndCrosses>;
CALM_IN_EVERY_LOOK(NoughtsAndCrossesLooks);

TEST_P(NoughtsAndCrossesLooks, IsWonByTapsAndClearsForTheNextRound) {
  game.wait(1);
  gallery("sanLian-start");
  Audio::takeStarted();
  // Corners first: the computer blocks only the ends of a line, so the middle of one is the player's to take.
  const int order[] = {0, 2, 6, 8, 4, 1, 3, 5, 7};
  for (int move = 0; move < 5 && !lineShows(); ++move) {
    int choice = third("Cross");
    for (int i = 0; choice < 0; ++i) {
      if (empty(order[i])) choice = order[i];
    }
    play(choice);
    if (move == 1) gallery("sanLian-play");
  }
  ASSERT_TRUE(lineShows()) << "two corners and the middle between them win";
  const std::string sounds = heard();
  EXPECT_THAT(sounds, HasSubstr("sanLian/mark"));
  EXPECT_THAT(sounds, HasSubstr("sanLian/win"));
  game.wait(0.5f);
  gallery("sanLian-end");
  game.wait(1.5f);
  EXPECT_FALSE(lineShows());
  EXPECT_LE(count("Cross") + count("Nought"), 1) << "the board has cleared for the next round";
}

TEST_F(NoughtsAndCrosses, ATapDuringTheLastMarksFadeAfterADrawIsRefused) {
  // Rounds are played for a draw: block every two noughts, never make a line of crosses.
  bool drawn = false;
  for (int round = 0; round < 30 && !drawn; ++round) {
    game.wait(1.5f);
    if (count("Cross") + count("Nought") > 0) continue;  // the computer opens after a draw: not the round wanted
    Audio::takeStarted();
    while (!drawn && !lineShows() && count("Cross") + count("Nought") < 9) {
      int choice = third("Nought");
      for (int number = 0; number < 9 && choice < 0; ++number) {
        if (!empty(number)) continue;
        choice = number;
        for (const auto& line : kLines) {
          int crosses = 0;
          bool through = false;
          for (const int other : line) crosses += shows(other, "Cross"), through |= other == number;
          if (through && crosses == 2) choice = -1;
        }
      }
      for (int number = 0; number < 9 && choice < 0; ++number) choice = empty(number) ? number : -1;
      game.tap(cell(choice));
      game.frames();
      drawn = heard().find("sanLian/draw") != std::string::npos;
      if (!drawn) game.wait(1.2f);
    }
  }
  ASSERT_TRUE(drawn) << "no round ended in a draw";
  // The board cleared at once; the ninth cross is still fading in.
  EXPECT_EQ(count("Cross") + count("Nought"), 0);
  game.tap(cell(4));
  game.wait(2);
  EXPECT_EQ(count("Cross"), 0) << "the tap is refused";
  EXPECT_EQ(count("Nought"), 1) << "the computer opens the next round with one nought";
  game.tap(cell(shows(4, "Nought") ? 0 : 4));
  game.wait(1.5f);
  EXPECT_EQ(count("Cross"), 1) << "then the move is the player's";
  EXPECT_EQ(count("Nought"), 2);
}

}  // namespace
}  // namespace calm
