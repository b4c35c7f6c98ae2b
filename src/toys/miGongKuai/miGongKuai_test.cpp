/*
 * Plays the maze toy by solving it: the launched game is probed for walls through the physics, a
 * breadth-first search finds the corridor route, and a finger leads the ball along it to the goal.
 * The search runs again on the layout that follows the win, so no route is written into the test.
 * A second, hand-built scene without walls covers what the route cannot show: how layouts are
 * drawn, and that something other than the ball also sets off the goal.
 */
#include <deque>
#include <map>
#include <set>

#include "driver/Looks.h"
#include "engine/audio/Audio.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "toys/miGongKuai/Labirinto.h"
#include "toys/tilt/TiltTesting.h"

namespace calm {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// The maze's cells: six across, ten down, the start in the top-left one and the goal in the bottom-left one.
constexpr int kColumns = 6, kRows = 10;

class RandomMaze : public testing::Test {
 protected:
  explicit RandomMaze(Options options = {}) : game(olderMenu(std::move(options))) {
    game.launch("enterGame_miGong");
    game.wait(0.5f);
  }

  Ref<Object> part(const std::string& name) { return game.find("*enterGame_miGong(Clone)/" + name); }
  Vec3 startCell() { return part("Start")->position(); }
  // Start and goal sit in the first and last of ten rows, nine steps apart, so a drop of 9 units
  // would make a cell 1 unit wide.
  float cell() { return (part("Start")->position().y - part("Goal")->position().y) / float(kRows - 1); }
  static Vec2 screen(Vec3 world) {
    const Vec3 pixels = Camera::main()->worldToScreen(world);
    return {pixels.x, pixels.y};
  }
  // Rows count downwards while world y grows upwards, hence the minus.
  Vec3 centre(int column, int row) { return startCell() + Vec3(float(column), -float(row), 0) * cell(); }

  /// Whether a wall stands on the edge between two neighbouring cells, as the physics sees it, wherever the ball is.
  bool walled(std::pair<int, int> a, std::pair<int, int> b) {
    // The middle of the shared edge is half a cell from either centre; for (0, 0) and (1, 0) it
    // lies half a cell to the right of the start.
    const Vec3 edge = (centre(a.first, a.second) + centre(b.first, b.second)) / 2.0f;
    const Ref<Collider2D> found = Physics2D::overlapPoint({edge.x, edge.y});
    // Triggers do not block the ball, so the goal must not count as a wall, and neither must the
    // ball itself if it lies on the edge.
    return found && !found->isTrigger && found->object() != part("Ball");
  }

  /// The cells from the start to the goal, walking the corridors of the layout that is shown.
  std::vector<std::pair<int, int>> way() {
    const std::pair<int, int> from{0, 0}, to{0, kRows - 1};
    // Also serves as the set of visited cells. The start is entered as its own predecessor so that
    // the search never goes back into it.
    std::map<std::pair<int, int>, std::pair<int, int>> cameFrom{{from, from}};
    std::deque<std::pair<int, int>> open{from};
    while (!open.empty()) {
      const auto here = open.front();
      // Taking from the front while adding at the back visits cells in order of distance, so the
      // route found is a shortest one.
      open.pop_front();
      for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const std::pair<int, int> next{here.first + dc, here.second + dr};
        // The bounds come first, so that the outer border is never probed and the walk cannot
        // leave the grid.
        if (next.first < 0 || next.first >= kColumns || next.second < 0 || next.second >= kRows) continue;
        if (cameFrom.contains(next) || walled(here, next)) continue;
        cameFrom[next] = here;
        open.push_back(next);
      }
    }
    std::vector<std::pair<int, int>> cells;
    // An unreachable goal gives an empty route, which the callers' check on the length turns into
    // a failure.
    if (!cameFrom.contains(to)) return cells;
    // Follows the predecessors back from the goal, putting each in front so that the result reads
    // from start to goal. The loop stops before the start, which is added afterwards.
    for (auto at = to; at != from; at = cameFrom[at]) cells.insert(cells.begin(), at);
    cells.insert(cells.begin(), from);
    return cells;
  }

  /// Which upper and lower halves are shown.
  std::string layout() {
    std::string shown;
    for (const Ref<Object>& half : game.findAll("*enterGame_miGong(Clone)/*"))
      if ((half->name.starts_with("Upper") || half->name.starts_with("Lower")) && half->activeSelf())
        shown += half->name;
    return shown;
  }

  Play game;
};

using RandomMazeLooks = InEveryLook<RandomMaze>;
CALM_IN_EVERY_LOOK(RandomMazeLooks);

TEST_P(RandomMazeLooks, AFingerLeadsTheBallThroughTheCorridorsIntoTheHoleAndANewLayoutComes) {
  gallery("miGongKuai-start");
  EXPECT_EQ(layout().size(), std::string("Upper1Lower1").size()) << "one upper half and one lower half: " << layout();
  const std::vector<std::pair<int, int>> cells = way();
  ASSERT_GE(cells.size(), 10u) << "the layout leads from the start to the goal";
  // Empties the list of started sounds, so that the victory found later belongs to this run.
  Audio::takeStarted();
  const Ref<Object> ball = part("Ball");
  game.down(0, game.pointOf(ball));
  game.frames();
  bool won = false;
  // Starts at 1 because the ball already rests in cell 0.
  for (std::size_t i = 1; i < cells.size() && !won; ++i) {
    const Vec2 from = screen(centre(cells[i - 1].first, cells[i - 1].second));
    const Vec2 to = screen(centre(cells[i].first, cells[i].second));
    for (int step = 1; step <= 6; ++step) {
      game.move(0, lerp(from, to, float(step) / 6));
      game.frames();
    }
    // The ball comes after the finger and settles in the cell before the finger goes on.
    game.waitUntil(
        [&] {
          // Near the start means a win only after a few cells; on the first ones the ball is there
          // simply because it has not gone far. The route has at least ten cells, so the goal
          // always comes later than this.
          won = distance(ball->position(), startCell()) < 0.1f && i > 3;
          return won || distance(ball->position(), centre(cells[i].first, cells[i].second)) < 0.3f;
        },
        1.5f);
    // The wait can also end by running out of time, so the outcome is tested again here.
    ASSERT_TRUE(won || distance(ball->position(), centre(cells[i].first, cells[i].second)) < 0.3f)
        << "the ball is stuck before cell " << cells[i].first << "," << cells[i].second;
    if (i == cells.size() / 2) gallery("miGongKuai-play");
  }
  EXPECT_TRUE(won) << "the ball went into the hole and was put back at the start";
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("miGongKuai/victory")));
  // With the finger still down at the hole, the ball waits at the start.
  game.wait(0.5f);
  // A jump longer than `salto` makes CalamitaDito ignore the finger until no touch is left.
  // Without that, the finger resting at the hole would pull the ball away from the start at once.
  EXPECT_LT(distance(ball->position(), startCell()), 0.1f);
  game.up(0);
  game.frames(2);
  EXPECT_EQ(layout().size(), std::string("Upper1Lower1").size());
  EXPECT_GE(way().size(), 10u) << "the new layout leads to the goal too";
  gallery("miGongKuai-end");
}

// Two halves of each kind, a ball, and a pebble that anything could push into the goal.
constexpr const char* kSmallMaze = R"({"children": [
  {"name": "Channels", "GestoreSuoni": {"canali": ["Tap", "Stroke", "Finger"]},
   "children": [{"name": "Tap", "AudioPlayer": {}}, {"name": "Stroke", "AudioPlayer": {}}, {"name": "Finger", "AudioPlayer": {}}]},
  {"name": "Up1"}, {"name": "Up2"}, {"name": "Down1"}, {"name": "Down2"},
  {"name": "Start", "position": [-3, 0, 0]},
  {"name": "Ball", "position": [-1, 0, 0], "Body2D": {"useGravity": false}, "CircleCollider2D": {"radius": 0.3}},
  {"name": "Pebble", "position": [0, 5, 0], "Body2D": {"type": "Kinematic"}, "CircleCollider2D": {"radius": 0.2}},
  {"name": "Maze", "Labirinto": {"pezziSopra": ["/Up1", "/Up2"], "pezziSotto": ["/Down1", "/Down2"],
    "pallina": "/Ball", "partenzaPallina": "/Start"}},
  {"name": "Goal", "position": [3, 0, 0], "CircleCollider2D": {"radius": 0.3, "isTrigger": true},
   "LabirintoCollider": {"labirinto": "/Maze", "suonoVittoria": "miGongKuai/victory"}}]})";

TEST(RandomMazeLayouts, EachDrawShowsOneHalfOfEachKindAndAnythingInTheGoalDrawsAgain) {
  Fixture game;
  const Ref<Object> maze = game.spawn(kSmallMaze);
  // The first layout is drawn in onStart, so frames must pass before `shown` has anything to
  // compare with.
  game.frames(2);
  const auto shown = [&] {
    std::string names;
    for (const char* half : {"Up1", "Up2", "Down1", "Down2"})
      if (maze->find(half)->activeSelf()) names += half;
    return names;
  };
  std::set<std::string> seen;
  bool repeated = false;
  std::string last = shown();
  // With even draws over four pairings, the chance that forty of them miss some pairing is about 4
  // in 100,000, and that no draw repeats the one before about 1 in 100,000.
  for (int draw = 0; draw < 40; ++draw) {
    maze->find("Maze")->get<Labirinto>()->GeneraPuzzle();
    const std::string now = shown();
    ASSERT_EQ(int(now.find("Up") != std::string::npos) + int(now.find("Down") != std::string::npos), 2) << now;
    // Both kinds are present by now, and eight characters leave room for just one of each: a
    // second upper half would give eleven, as in "Up1Up2Down1".
    ASSERT_EQ(now.size(), std::string("Up1Down1").size()) << now;
    repeated = repeated || now == last;
    // Updates `last` only after the comparison above has used it.
    seen.insert(last = now);
  }
  EXPECT_EQ(seen.size(), 4u) << "every pairing of halves comes up";
  EXPECT_TRUE(repeated) << "a draw may give the layout it replaces";

  // Not the ball but a pebble rolls in: it still counts.
  const Ref<Object> ball = maze->find("Ball");
  // The draws above left the ball at the start. Moving it away first makes the final check prove
  // that the pebble's win put it back.
  ball->setPosition({-1, 0, 0});
  game.frames(2);
  Audio::takeStarted();
  maze->find("Pebble")->setPosition({3, 0, 0});
  game.frames(3);
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("miGongKuai/victory")));
  EXPECT_LT(distance(ball->position(), Vec3(-3, 0, 0)), 1e-3f) << "the ball is back at the start";
}

}  // namespace
}  // namespace calm
