/*
 * Plays the board with presses and drags at screen points and reads the result back from where the
 * visible number pictures stand. pointOf turns a place into a screen point and shown goes the
 * other way, so both rest on the same pitch. solve finds the moves for a dealt board, and the
 * dragging test carries them out while it tracks the layout it expects. The last test leaves the
 * screen out and checks the shuffle and the parity count on a plain list.
 */
#include <queue>
#include <unordered_set>

#include "driver/Looks.h"
#include "engine/audio/Audio.h"
#include "toys/shuZi/ControllerFifteen.h"

namespace calm {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// The numbers row by row, with 0 for the gap.
using Layout = std::string;
// Written as a list of characters because the gap is a zero character, at which a string literal
// would be cut short.
const Layout kSolved{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0};
constexpr float kPitchPixels = 222;

Int2 cellOf(int place) { return {place % 4, place / 4}; }
// Counts steps along rows and columns, so places 3 and 4 are 3 + 1 = 4 apart although their
// numbers are neighbours.
int stepsBetween(int a, int b) { return std::abs(a % 4 - b % 4) + std::abs(a / 4 - b / 4); }
int gapOf(const Layout& layout) { return int(layout.find('\0')); }

/// The places whose tiles must go into the gap, one after the other. A greedy search: quick, not shortest.
std::string solve(const Layout& start) {
  using Node = std::tuple<int, Layout, std::string>;
  // std::greater puts the lowest cost on top; the default order would take the worst layout first.
  std::priority_queue<Node, std::vector<Node>, std::greater<>> open;
  std::unordered_set<Layout> seen{start};
  // The limit ends the search on a board that has no solution. Giving up returns an empty string,
  // and so does a start that is already solved, so callers can't tell the two apart.
  for (open.emplace(0, start, ""); seen.size() < 2'000'000;) {
    // The node is copied, not referred to, because pop() destroys the top.
    const auto [cost, layout, moves] = open.top();
    open.pop();
    if (layout == kSolved) return moves;
    for (int place = 0; place < 16; ++place) {
      if (stepsBetween(place, gapOf(layout)) != 1) continue;
      Layout next = layout;
      std::swap(next[place], next[gapOf(layout)]);
      // A layout counts as seen once it is queued, so it can't be queued again by a longer way
      // round.
      if (!seen.insert(next).second) continue;
      int astray = 0;
      // A number's home is the place one below it: 7 belongs in place 6. The gap is left out of
      // the sum. Weighting the distance by four against the moves made so far is what makes the
      // search greedy.
      for (int i = 0; i < 16; ++i) astray += next[i] ? stepsBetween(i, next[i] - 1) : 0;
      open.emplace(int(moves.size()) + 4 * astray, next, moves + char(place));
    }
  }
  return {};
}

class SlidingTiles : public testing::Test {
 protected:
  explicit SlidingTiles(Options options = {}) : game(std::move(options)) { game.launch("enterGame_shuZi"); }

  Vec2 pointOf(int place) {
    // The middle of the board lies between cells 1 and 2 both ways, hence 1.5. Place 0 comes out
    // 1.5 * 222 = 333 pixels to the left of it and as far above, since rows count downwards and
    // the screen's y is flipped here.
    return game.pointOf("*/Board") + (Vec2(cellOf(place)) - 1.5f) * Vec2(1, -1) * kPitchPixels;
  }

  /// What the screen shows. A tile that is not in the middle of a cell is left out.
  Layout shown() {
    Layout layout(16, 0);
    for (const Ref<Object>& numeral : game.findAll("*/Board/Tile*/num_*")) {
      if (!numeral->activeInHierarchy()) continue;
      const Vec2 cell = (game.pointOf(numeral) - pointOf(0)) * Vec2(1, -1) / kPitchPixels;
      const Int2 nearest(glm::round(cell));
      // The tolerance is about one pixel: 0.005 * 222 = 1.11.
      if (glm::distance(cell, Vec2(nearest)) > 0.005f) continue;
      layout.at(nearest.y * 4 + nearest.x) = char(std::stoi(numeral->name.substr(4)));
    }
    return layout;
  }

  Play game;
};

using SlidingTilesLooks = InEveryLook<SlidingTiles>;
CALM_IN_EVERY_LOOK(SlidingTilesLooks);

TEST_P(SlidingTilesLooks, AreSolvedByDragging) {
  game.wait(1);
  gallery("shuZi-start");
  Layout layout = shown();
  const std::string moves = solve(layout);
  ASSERT_FALSE(moves.empty());
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const int gap = gapOf(layout);
    // Quick and slow drags take turns, so that both a flick and a steady pull are tried.
    game.drag(pointOf(moves[i]), pointOf(gap), i % 2 ? 0.08f : 0.25f);
    game.wait(0.25f);
    std::swap(layout[moves[i]], layout[gap]);
    // Stops at the first wrong move, since the later ones are planned for a layout that would no
    // longer be there.
    ASSERT_EQ(shown(), layout) << "move " << i;
    game.closePopup();
    if (i == moves.size() * 3 / 4) gallery("shuZi-play");
  }
  game.wait(0.3f);
  gallery("shuZi-end");
  const std::vector<std::string> heard = Audio::takeStarted();
  EXPECT_THAT(heard, Contains("shuZi/solved").Times(1));
  EXPECT_THAT(heard, Contains(HasSubstr("shuZi/clack")).Times(testing::Ge(int(moves.size()))));
  EXPECT_THAT(heard, Contains(HasSubstr("shuZi/slide")));
  EXPECT_GT(game.state()["bar"].asFloat(), 10);
}

TEST_F(SlidingTiles, MovesWholeRowsAndOnlyIntoTheGap) {
  Layout layout = shown();
  // Place 5 shares neither row nor column with the gap at 15, so its tile has no way to go. The
  // third drag covers 50 / 222 = 0.225 of a cell, which is too far for a tap and short of the 0.4
  // that commits a slide.
  game.drag(pointOf(5), pointOf(15), 0.2f);
  game.drag(pointOf(14), pointOf(12), 0.2f);
  game.drag(pointOf(14), pointOf(14) + Vec2(50, 0), 0.5f);
  game.wait(0.4f);
  EXPECT_EQ(shown(), layout) << "a blocked tile, a pull away from the gap and a timid one";

  // The 300 pixels upwards must not count, as a tile is moved by the part of the stroke along its
  // row. The tap follows without a wait, so it has to queue behind the slide.
  game.drag(pointOf(12), pointOf(15) + Vec2(0, 300), 0.1f);
  game.tap(pointOf(0));
  game.wait(0.6f);
  // The bottom row's three tiles move one place right and the gap comes to 12. The swaps below
  // then carry it up the first column to place 0.
  std::rotate(layout.begin() + 12, layout.begin() + 15, layout.end());
  for (const int place : {12, 8, 4}) std::swap(layout[place], layout[place - 4]);
  EXPECT_EQ(shown(), layout) << "a wild stroke along the bottom row, and at once a tap on the first column";
}

TEST_F(SlidingTiles, AShortFlickSlidesATileHoweverLateTheFingerLifts) {
  game.wait(1);
  Layout layout = shown();
  // A quarter of a cell in three frames, into the gap, which moves back along the bottom row and up.
  const std::array<std::pair<int, int>, 4> flicks{{{14, 15}, {13, 14}, {12, 13}, {8, 12}}};
  for (int late = 0; late < 4; ++late) {
    const auto [from, to] = flicks.at(std::size_t(late));
    // A quarter of a cell is less than the 0.4 that commits, so the flick has to make up the other
    // 0.15. With the 0.06 seconds it is weighed by, that takes more than 2.5 cells a second.
    const Vec2 start = pointOf(from), way = (pointOf(to) - start) / 4.f;
    game.down(0, start);
    game.frames(2);
    for (int frame = 1; frame <= 3; ++frame) {
      game.move(0, start + way * float(frame) / 3.f);
      // No frame passes after the third move, so with late at 0 the lift falls into the same frame
      // as that move.
      if (frame < 3) game.frames();
    }
    game.frames(late);
    game.up(0);
    game.wait(0.6f);
    std::swap(layout[from], layout[to]);
    EXPECT_EQ(shown(), layout) << "lifted " << late << " frames after the last move";
    // Starts the next flick from what is on the screen, so that one failure does not spoil the
    // rounds after it.
    layout = shown();
  }
}

TEST_F(SlidingTiles, NeitherJumpsNorJamsUnderRandomTouching) {
  const std::vector<Ref<Object>> tiles = game.find("*/Board")->get<ControllerFifteen>()->cubetti;
  std::vector<Vec2> last;
  for (const Ref<Object>& tile : tiles) last.push_back(game.pointOf(tile));
  const Layout dealt = shown();
  Random random(5);
  for (int frame = 0; frame < 2400; ++frame) {
    const int finger = random.below(2);
    const Vec2 point = pointOf(random.below(16)) + random.inCircle() * 100.f;
    // Six of the nine draws do nothing, which gives the tiles frames in which to travel between
    // touches.
    switch (random.below(9)) {
      case 0:
        game.up(finger), game.down(finger, point);
        break;
      case 1:
        game.move(finger, point);
        break;
      case 2:
        game.up(finger);
        break;
    }
    game.frames();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
      const Vec2 now = game.pointOf(tiles[i]);
      // exchange stores the new point and hands back the one from the frame before, so this bounds
      // the travel in one frame to about 63 pixels.
      ASSERT_LT(glm::distance(now, std::exchange(last[i], now)), kPitchPixels / 3.5f) << "frame " << frame;
    }
  }
  // A finger left down would keep its stroke going and its tiles off the middle of their cells,
  // where shown leaves them out.
  game.up(0), game.up(1);
  game.wait(1.5f);
  const Layout layout = shown();
  EXPECT_NE(layout, dealt);
  // A tile stuck between cells, or two in one cell, would leave a second 0 in the layout and fail
  // here.
  EXPECT_TRUE(std::ranges::is_permutation(layout, kSolved));
  EXPECT_FALSE(solve(layout).empty());
}

TEST_F(SlidingTiles, EyesLookBothWaysAgainAndAgain) {
  // Lets one whole round of glances pass first. Eyes that looked about just once would by now rest
  // at 0.321 and miss both ends.
  game.wait(6.7f);
  std::vector<float> xs;
  for (int frame = 0; frame < 402; ++frame, game.frames()) xs.push_back(game.find("*/RightEye")->localPosition().x);
  EXPECT_NEAR(std::ranges::min(xs), 0.253f, 0.002f);
  EXPECT_NEAR(std::ranges::max(xs), 0.399f, 0.002f);
}

TEST(ControllerFifteen, EveryDealMovesEveryNumberAndKeepsTheParity) {
  Fixture engine;
  for (int deal = 0; deal < 40; ++deal) {
    // Starting after rbegin() skips the gap's 0 and leaves 15 down to 1, so place p holds 15 - p.
    std::vector<int> numbers(kSolved.rbegin() + 1, kSolved.rend());  // falling: no pair rises
    ControllerFifteen::ShuffleArray(numbers);
    for (int place = 0; place < 15; ++place) EXPECT_NE(numbers[place], 15 - place);
    // One cycle through fifteen places equals 14 swaps, and each swap turns the parity over, so
    // the count of rising pairs stays even as it was at 0. The single swap below makes it odd.
    EXPECT_TRUE(ControllerFifteen::checkSolvable(numbers));
    std::swap(numbers[0], numbers[9]);
    EXPECT_FALSE(ControllerFifteen::checkSolvable(numbers));
  }
}

}  // namespace
}  // namespace calm
