/*
 * Plays the mazes through their real buttons: a depth-first search probes the scene's wall
 * colliders for a route, which is then driven one held button at a time while the marble's
 * position is watched. One test does this in every look and checks that a win brings the other
 * maze; the other test covers combined buttons, the limit of the bar and the restart.
 */
#include "driver/PlayTest.h"
#include "engine/physics2d/Physics2D.h"

namespace calm {
namespace {

constexpr const char* kKey = "enterGame_miGong";

struct Way {
  const char* button;
  Vec2 heading;
};
// The order matters: the last test uses a finger's number as the index here, so finger 1 holds
// down.
const Way kWays[] = {{"*/btn_up", {0, 1}}, {"*/btn_down", {0, -1}}, {"*/btn_left", {-1, 0}}, {"*/btn_right", {1, 0}}};

Json rootField(Play& game, const char* name) { return game.field("*miGong(Clone)", kKey, name); }
Vec2 marble(Play& game) { return game.pointOf("*/Case/Player"); }

/// The steps from a cell to the goal, found by feeling for the real walls.
bool findRoute(Vec2 from, Vec2 goal, Vec2 pitch, std::vector<const Way*>& route) {
  if (glm::distance(from, goal) < 1) return true;
  for (const Way& way : kWays) {
    // Turning straight back is barred, and a route holds at most 73 steps, which ends the search
    // even where ways form a loop.
    if (route.size() > 72 || (!route.empty() && way.heading == -route.back()->heading)) continue;
    const Vec2 step = way.heading * pitch;
    // A wall between two cells lies halfway between their middles, so a single probe there tells
    // whether the way is open.
    const Ref<Collider2D> between = Physics2D::overlapPoint(from + step / 2.f);
    if (between && between->object()->name == "Wall") continue;
    route.push_back(&way);
    if (findRoute(from + step, goal, pitch, route)) return true;
    // A dead end takes its step back, so on success the route holds only the steps that lead to
    // the goal.
    route.pop_back();
  }
  return false;
}

/// Holds one button at a time, and turns as much too early as a person might.
void solve(Play& game, Vec2 cells, const std::function<void()>& shot) {
  constexpr float kEarlyPixels = 22;
  // Seven by eight cells give a pitch of 128 by 128; eight by nine give 112 by about 113.8.
  const Vec2 pitch = Vec2(896, 1024) / cells;
  Vec2 cell = marble(game);
  std::vector<const Way*> route;
  ASSERT_TRUE(findRoute(cell, game.pointOf("*/collider_end"), pitch, route));
  for (std::size_t i = 0; i < route.size(); ++i) {
    const Way& way = *route[i];
    cell += way.heading * pitch;
    // Steps in the same direction share one press; the button is let go only before a turn.
    if (i == 0 || route[i - 1] != &way) game.down(0, game.pointOf(way.button));
    ASSERT_TRUE(game.waitUntil(
        [&] {
          // The product is the distance still to go along the heading, and turns negative past the
          // cell, so overshooting ends the wait too. Reaching the goal may end it earlier by
          // clearing canMove.
          return glm::dot(cell - marble(game), way.heading) < kEarlyPixels || !rootField(game, "canMove").asBool();
        },
        2))
        << "stuck at step " << i;
    if (i == route.size() / 2) shot();
    if (i + 1 == route.size() || route[i + 1] == &way) continue;
    game.up(0);
    game.frames();
  }
  ASSERT_FALSE(rootField(game, "canMove").asBool());
}

using MazeEverywhere = InEveryLook<PlayTest>;
CALM_IN_EVERY_LOOK(MazeEverywhere);

TEST_P(MazeEverywhere, BothMazesAreSolvedAndTakeTurns) {
  game.launch(kKey);
  game.wait(1);
  gallery("miGong-start");
  for (int map : {1, 2}) {
    ASSERT_EQ(rootField(game, "curMap").asInt(), map);
    solve(game, map == 1 ? Vec2(7, 8) : Vec2(8, 9), [&] { gallery(map == 1 ? "miGong-play" : "miGong-second"); });
    game.frames();
    const Vec2 atGoal = marble(game);
    game.wait(0.6f);
    // The last button is still held here, so this shows that a won maze ignores it.
    EXPECT_THAT(marble(game), IsNear(atGoal, 1));
    game.up(0);
    gallery(map == 1 ? "miGong-end" : "miGong-end2");
    EXPECT_LT(game.state()["bar"].asFloat(), 100);
    ASSERT_TRUE(game.waitUntil([&] { return game.state()["popup"].asBool(); }));
    game.closePopup();
    game.wait(1);
  }
  EXPECT_EQ(rootField(game, "curMap").asInt(), 1);
  EXPECT_THAT(marble(game), IsNear(game.pointOf("*/startPoint"), 1));
}

TEST(Maze, HeldButtonsCombineAndWallsStopTheMarbleButNotTheBar) {
  Play game({.language = "zh"});
  game.launch(kKey);
  game.wait(1);
  EXPECT_EQ(game.field("*/RestartText", "Text", "text"), Json("重来"));
  const Vec2 start = marble(game);

  for (int finger = 0; finger < 4; ++finger) game.down(finger, game.pointOf(kWays[finger].button));
  game.frames(2);
  EXPECT_EQ(decode<Vec3>(rootField(game, "dir")), Vec3(300, -300, 0));
  for (int finger : {0, 2, 3}) game.up(finger);
  game.wait(60);
  // One cell of 128 down, then a wall holds the marble for the rest of the minute while the bar
  // keeps rising.
  EXPECT_NEAR(marble(game).y, start.y - 128, 15);
  EXPECT_NEAR(game.state()["bar"].asFloat(), 99.72f, 0.05f);

  game.up(1);
  game.frames();
  game.tap("*/Btn_ReStart");
  game.wait(0.5f);
  EXPECT_THAT(marble(game), IsNear(start, 1));
}

}  // namespace
}  // namespace calm
