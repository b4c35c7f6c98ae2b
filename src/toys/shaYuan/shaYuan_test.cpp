/*
 * Plays the sand garden through simulated touches and reads back its trails, its sounds and a few
 * fields of its component. The fixture launches the toy, turns world points into screen points for
 * the strokes and finds the furrows by tag and name. The first test is one long session in which
 * each stage builds on the furrows left by the stages before, so its steps can't be reordered. The
 * second follows fingers that overlap or are cancelled.
 */
#include "driver/Looks.h"
#include "engine/audio/Audio.h"
#include "engine/effects/Line.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "toys/tilt/TiltTesting.h"

namespace calm {
namespace {

using testing::Contains;
using testing::HasSubstr;

class ZenSandGarden : public testing::Test {
 protected:
  explicit ZenSandGarden(Options options = {}) : game(olderMenu(std::move(options))) {
    game.launch("enterGame_shaYuan");
    game.wait(0.5f);
  }

  // Takes a point on the plane z = 0. It needs the main camera, so it works only once the toy has
  // been launched.
  static Vec2 at(float x, float y) { return Vec2(Camera::main()->worldToScreen({x, y, 0})); }
  // The tag alone isn't enough, as other trails may carry it, so the name picks out the furrows.
  // The tests index the result as being in drawing order, with the newest at the back.
  static std::vector<Ref<Object>> furrows() {
    std::vector<Ref<Object>> found = Scene::findAllTagged("ScieSabbiose");
    std::erase_if(found, [](const Ref<Object>& trail) { return trail->name != "Furrow(Clone)"; });
    return found;
  }
  static int points(Ref<Object> furrow) { return furrow->get<WorldTrail>()->pointCount(); }
  /// Draws with one finger through world points.
  void draw(std::vector<Vec2> through, float seconds = 0.6f) {
    // The vector came in by value, so the world points can be overwritten with screen points
    // without touching the caller's.
    for (Vec2& point : through) point = at(point.x, point.y);
    game.stroke(through, seconds);
  }
  // Counts the points of every tagged trail, whatever its name, and so can exceed the sum over
  // furrows().
  int drawnPoints() {
    int sum = 0;
    for (const Ref<Object>& trail : Scene::findAllTagged("ScieSabbiose")) sum += trail->get<WorldTrail>()->pointCount();
    return sum;
  }

  Play game;
};

using ZenSandGardenLooks = InEveryLook<ZenSandGarden>;
CALM_IN_EVERY_LOOK(ZenSandGardenLooks);

TEST_P(ZenSandGardenLooks, FurrowsDrawnRakedAndSmoothedByTheWave) {
  gallery("shaYuan-start");
  // Discards what has sounded so far, so that the check after the stroke sees only the stroke's
  // own sounds.
  Audio::takeStarted();
  draw({{-3, -2}, {-1, 0}, {1, -1}, {3, 1}, {2, 4}});
  ASSERT_EQ(furrows().size(), 1u);
  const Ref<Object> first = furrows()[0];
  EXPECT_GT(points(first), 20);
  EXPECT_EQ(first->parent()->name, "enterGame_shaYuan(Clone)") << "a finished furrow stays where it was drawn";
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("shaYuan/sand")));

  // Held still, a finger deepens nothing; the next stroke lies in front of the first.
  const float depth = game.field("*shaYuan(Clone)", "ZenGarden", "incremento")[2].asFloat();
  game.down(0, at(-2, 5));
  game.wait(1);
  EXPECT_EQ(game.field("*shaYuan(Clone)", "ZenGarden", "incremento")[2].asFloat(), depth);
  game.move(0, at(0, 3)), game.frames(5), game.move(0, at(2, 5)), game.frames(5);
  game.up(0), game.frames(2);
  ASSERT_EQ(furrows().size(), 2u);
  EXPECT_LT(furrows()[1]->position().z, first->position().z);

  // The rake is pulled, not drawn through, and leaves its own marks.
  const Ref<Object> rake = game.find("*shaYuan(Clone)/Rake");
  const Vec3 rakeFrom = rake->position();
  // Checked further down to be above zero, so that the small count after the wave proves smoothing
  // and not that nothing had been drawn.
  const int before = drawnPoints();
  game.drag(game.pointOf(rake), at(-2, -5), 0.8f);
  game.frames(2);
  // Still two: a press that lands on the rake must not begin a furrow as well.
  EXPECT_EQ(furrows().size(), 2u);
  EXPECT_LT(rake->position().x, rakeFrom.x - 2);
  EXPECT_LT(rake->position().z, rakeFrom.z) << "the rake keeps ahead of the furrows";
  EXPECT_GT(game.find("*Rake/Teeth")->get<WorldTrail>()->pointCount(), 10);
  gallery("shaYuan-play");

  // The second finger cannot press the stone; the first can.
  game.down(0, at(3, 3));
  game.frames(2);
  game.down(1, game.pointOf("*shaYuan(Clone)/Smooth"));
  game.frames(2);
  game.up(1), game.up(0), game.frames(2);
  EXPECT_FALSE(game.field("*shaYuan(Clone)", "ZenGarden", "isAnimating").asBool());
  // Two furrows lay there before and finger 0 has added the third. A fourth would mean that finger
  // 1 had drawn from the stone.
  EXPECT_EQ(furrows().size(), 3u) << "the finger on the stone begins no furrow";

  Audio::takeStarted();
  game.tap("*shaYuan(Clone)/Smooth");
  game.wait(0.2f);
  EXPECT_TRUE(game.field("*shaYuan(Clone)", "ZenGarden", "isAnimating").asBool());
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("shaYuan/wave")));
  // The key asks for the wave as well. The sounds were emptied just before, so a second wave sound
  // could only come from this press.
  game.key("B");
  game.frames(2);
  EXPECT_THAT(Audio::takeStarted(), testing::Not(Contains(HasSubstr("shaYuan/wave"))))
      << "a wave running ignores another";
  game.wait(0.9f);
  gallery("shaYuan-wave");
  EXPECT_GT(before, 0);
  game.wait(2);
  EXPECT_FALSE(game.field("*shaYuan(Clone)", "ZenGarden", "isAnimating").asBool());
  // Three furrows at one point each make 3, which leaves room for a single point on another tagged
  // trail.
  EXPECT_LE(drawnPoints(), 4) << "the wave smooths every furrow, each back to the one point where it stands";
  EXPECT_EQ(furrows().size(), 3u) << "and keeps their objects";

  draw({{-3, 4}, {0, 2}, {3, 4}});
  EXPECT_GT(points(furrows().back()), 10);
  // The order in depth carries on past the wave: a new furrow still lies in front of one drawn
  // before it.
  EXPECT_LT(furrows().back()->position().z, furrows()[1]->position().z);
  gallery("shaYuan-end");
  game.home();
  game.wait(1);
  // Finished furrows hang under the toy's root, so leaving the toy has to take them along. One
  // left in the scene would fail here.
  EXPECT_TRUE(Scene::findAllTagged("ScieSabbiose").empty());
}

// With two fingers down, the first lifting first must still leave the second's furrow to end with its own finger,
// and a cancelled finger ends its furrow as a lift does.
TEST_F(ZenSandGarden, EachFingerEndsItsOwnFurrow) {
  game.down(0, at(-3, 4)), game.down(1, at(2, 4)), game.frames(2);
  // Ten steps of 0.3 bring both fingers from y = 4 down to y = 1. The second finger's later moves
  // start from that height, so its trail goes on without a jump.
  for (int step = 1; step <= 10; ++step) {
    game.move(0, at(-3, 4 - 0.3f * float(step))), game.move(1, at(2, 4 - 0.3f * float(step)));
    game.frames(1);
  }
  ASSERT_EQ(furrows().size(), 2u);
  game.up(0), game.frames(2);
  for (int step = 1; step <= 5; ++step) game.move(1, at(2 + 0.3f * float(step), 1)), game.frames(1);
  game.up(1), game.frames(2);
  // Hanging under the toy's root is how a finished furrow is told here, so this shows that both
  // strokes have ended.
  for (const Ref<Object>& furrow : furrows()) EXPECT_EQ(furrow->parent()->name, "enterGame_shaYuan(Clone)");
  const Ref<Object> second = furrows()[1];
  const int drawn = points(second);
  // A stroke well away from the second furrow. Were that one still tied to a finger, its point
  // count would grow now.
  draw({{-3, -4}, {3, -5}});
  EXPECT_EQ(points(second), drawn) << "the second furrow does not streak to the next touch";
  EXPECT_EQ(furrows().size(), 3u);

  InputDevice::fingerDown(7, at(-2, 2));
  game.frames(2);
  InputDevice::fingerMove(7, at(0, 2));
  game.frames(2);
  // The flag marks the lift as a cancellation. The furrow must still end, and the toy must not go
  // on believing that the finger is down.
  InputDevice::fingerUp(7, true);
  game.frames(2);
  EXPECT_EQ(furrows().back()->parent()->name, "enterGame_shaYuan(Clone)");
  EXPECT_FALSE(game.field("*shaYuan(Clone)", "ZenGarden", "tocco1isDown").asBool());
}

}  // namespace
}  // namespace calm
