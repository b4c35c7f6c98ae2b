/*
 * Plays three fixed matches by tapping and compares the final board, strike, sound, progress and
 * the board of the next round. The scripts can be fixed because the opponent leaves nothing to
 * chance: the same taps bring the same replies.
 */
#include "driver/Testing.h"

namespace calm {
namespace {

std::string board(Play& game) {
  std::string marks;
  for (int cell = 1; cell <= 9; ++cell) {
    marks += game.find(format("*/Cell{}/x", cell)) ? 'x' : game.find(format("*/Cell{}/o", cell)) ? 'o' : '.';
  }
  return marks;
}

struct Match {
  const char* name;
  std::vector<int> taps;
  const char *finalBoard, *strike, *sound, *nextBoard;
};

class TicTacToe : public testing::TestWithParam<Match> {};

TEST_P(TicTacToe, IsPlayedToItsEndAndStartsAgain) {
  const Match& match = GetParam();
  Play game;
  game.launch("enterGame_jingZi");
  game.gallery("jingZi-start");
  for (const int cell : match.taps) {
    game.tap(format("*/Cell{}", cell));
    const std::string placed = board(game);
    // The board is locked during this tap, so it adds no progress either; the sum of 4 per
    // scripted tap relies on that.
    game.tap("*/Cell8");
    EXPECT_EQ(board(game), placed) << "a tap while the opponent thinks";
    game.wait(1);
  }
  // The strike stays up for 1 s after the verdict, so it must be read early in that time.
  game.wait(0.3f);
  EXPECT_EQ(board(game), match.finalBoard);
  const Ref<Object> strike = game.find("*/Strikes/*");
  EXPECT_EQ(strike ? strike->name : "", match.strike);
  game.gallery(format("jingZi-{}", match.name == std::string("win") ? "play" : match.name));

  game.wait(1);
  EXPECT_THAT(game.run("sounds")["clips"].dump(), testing::HasSubstr(match.sound));
  EXPECT_EQ(board(game), match.nextBoard);
  EXPECT_FALSE(game.find("*/Strikes/*"));
  EXPECT_FLOAT_EQ(game.state()["bar"].asFloat(), 4.f * float(match.taps.size()));
}

INSTANTIATE_TEST_SUITE_P(, TicTacToe,
                         testing::Values(Match{"win", {5, 9, 3, 7}, "oox.xox.x", "res_7", "jingZi/win", "........."},
                                         Match{"loss", {5, 9, 6, 8}, "oo.oxxoxx", "res_4", "jingZi/lose", "o........"},
                                         Match{"draw", {5, 2, 7, 6, 9}, "oxooxxxox", "", "jingZi/draw", "........."}),
                         [](const auto& match) { return match.param.name; });

}  // namespace
}  // namespace calm
