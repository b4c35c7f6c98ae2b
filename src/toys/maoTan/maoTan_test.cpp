/*
 * Checks the fur toy in two settings: launched from the menu with a finger stroking across it, and
 * as a small patch spawned from JSON with a marker moved by hand. The launched game shows that
 * touch, marker and hairs work together, while the small patch has known coordinates, so hair
 * positions and angles can be checked against exact numbers. Both measure a hair through `turn`,
 * which reads the rotation that Pelo sets.
 */
#include "driver/Looks.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "toys/tilt/TiltTesting.h"

namespace calm {
namespace {

/// How far a hair has turned from straight up, in degrees.
float turn(const Ref<Object>& hair) {
  // The arguments of atan2 are swapped on purpose, x before y, so the angle is measured from
  // vertical: an up of (0, 1) gives 0 and (0.7, 0.7) gives 45. The absolute value drops the side,
  // so a lean to the left counts the same as one to the right.
  const Vec3 up = hair->rotation() * kUp;
  return std::abs(std::atan2(up.x, up.y)) * 180 / 3.14159265f;
}

class FurPatch : public testing::Test {
 protected:
  explicit FurPatch(Options options = {}) : game(olderMenu(std::move(options))) {
    game.launch("enterGame_linPian");
    game.wait(0.5f);
  }

  std::vector<Ref<Object>> hairs() { return game.findAll("*enterGame_linPian(Clone)/Hairs/*"); }

  /// The hair nearest a point on the screen.
  Ref<Object> hairAt(Vec2 point) {
    Ref<Object> nearest;
    float best = 1e9f;
    for (const Ref<Object>& hair : hairs()) {
      const float away = distance(game.pointOf(hair), point);
      if (away < best) best = away, nearest = hair;
    }
    return nearest;
  }

  Play game;
};

using FurPatchLooks = InEveryLook<FurPatch>;
CALM_IN_EVERY_LOOK(FurPatchLooks);

TEST_P(FurPatchLooks, HairsUnderAStrokeTurnToTheFingerAndStaySo) {
  gallery("maoTan-start");
  const std::vector<Ref<Object>> all = hairs();
  ASSERT_GT(all.size(), 1000u);
  const Color colour = Camera::main()->background;
  EXPECT_EQ(all.front()->get<SpriteRenderer>()->color, colour) << "hairs and background share the patch's colour";
  for (const Ref<Object>& hair : all) ASSERT_LT(turn(hair), 0.01f) << "every hair starts straight up";

  const Vec2 from{300, 700}, to{800, 1300}, far{200, 1500};
  // The stroke's midpoint is (550, 1000), so this picks the hair nearest (590, 1000), about 31
  // pixels off the line. A hair right on the line could end with the marker almost straight above
  // it, where Pelo ignores it.
  const Ref<Object> onTheWay = hairAt(lerp(from, to, 0.5f) + Vec2(40, 0)), aside = hairAt(far);
  game.down(0, from);
  game.frames();
  for (int step = 1; step <= 30; ++step) {
    // Each step is about 17 by 20 pixels, small enough for the marker to touch hairs along the way
    // instead of leaping over them.
    game.move(0, lerp(from, to, float(step) / 30));
    game.frames();
    if (step == 18) gallery("maoTan-play");
  }
  game.up(0);
  game.wait(0.5f);
  EXPECT_GT(turn(onTheWay), 20) << "a hair beside the stroke now points across, at where the finger passed";
  EXPECT_LT(turn(aside), 0.01f) << "a hair far from the stroke is untouched";
  const float kept = turn(onTheWay);
  game.wait(1);
  EXPECT_EQ(turn(onTheWay), kept) << "the hair keeps its direction after the finger lifts";
  gallery("maoTan-end");
}

// A patch of its own, one unit each way from (0, 1) to (1, 0), with a marker moved by hand.
constexpr const char* kSmallPatch = R"({"children": [
  {"name": "Eye", "position": [0, 0, -10], "Camera": {"orthographic": true, "orthographicSize": 2}},
  {"name": "TopLeft", "position": [0, 1, 0]}, {"name": "BottomRight", "position": [1, 0, 0]}, {"name": "Hairs"},
  {"name": "Hair", "active": false, "CircleCollider2D": {"radius": 0.05, "isTrigger": true}, "Pelo": {"mesh": "."}},
  {"name": "Marker", "position": [0, 50, 0], "CircleCollider2D": {"radius": 0.1, "isTrigger": true}},
  {"name": "Patch", "ControllerPeli": {"telecamera": "/Eye", "offset": 0.25, "altoSx": "/TopLeft",
    "bassoDx": "/BottomRight", "container": "/Hairs", "templatePelo": "/Hair", "tocco": "/Marker"}}]})";

TEST(FurPatchGrid, TakesTheLeftAndBottomEdgesAndTurnsOnlyToAMarkerOffToTheSide) {
  Fixture game;
  const Ref<Object> patch = game.spawn(kSmallPatch);
  game.frames(2);
  const std::vector<Ref<Object>> hairs = patch->find("Hairs")->children();
  // One unit at 0.25 a step gives four columns and four rows.
  ASSERT_EQ(hairs.size(), 16u);
  float leftmost = 1, lowest = 1, rightmost = 0, highest = 0;
  for (const Ref<Object>& hair : hairs) {
    leftmost = std::min(leftmost, hair->position().x), rightmost = std::max(rightmost, hair->position().x);
    lowest = std::min(lowest, hair->position().y), highest = std::max(highest, hair->position().y);
  }
  EXPECT_FLOAT_EQ(leftmost, 0);
  EXPECT_FLOAT_EQ(lowest, 0);
  // The last step is 3 * 0.25; a hair at 1 would stand on an edge that is left out.
  EXPECT_FLOAT_EQ(rightmost, 0.75f);
  EXPECT_FLOAT_EQ(highest, 0.75f);

  // The hair at (0.5, 0.5), with the marker straight above it and then a little to its right.
  const Ref<Object> marker = patch->find("Marker");
  const auto middle = std::ranges::find_if(
      hairs, [](const Ref<Object>& hair) { return distance(hair->position(), Vec3(0.5f, 0.5f, 0)) < 1e-4f; });
  ASSERT_NE(middle, hairs.end());
  // The marker is 0.06 away, within the summed radii of 0.15, so the trigger does fire. Only the
  // 0.005 across, below `kLeastAcross`, keeps the hair still.
  marker->setPosition({0.505f, 0.56f, 0});
  game.frames(3);
  EXPECT_LT(turn(*middle), 0.01f) << "a marker straight above turns nothing";
  // Now 0.06 across and 0.06 up: Pelo sets 45 - 90 = -45 degrees, which `turn` reports as 45.
  marker->setPosition({0.56f, 0.56f, 0});
  game.frames(3);
  EXPECT_NEAR(turn(*middle), 45, 0.5f) << "it points at the marker, up and to the right";
  marker->setPosition({0, 50, 0});
  game.frames(3);
  EXPECT_NEAR(turn(*middle), 45, 0.5f) << "and stays so once the marker has gone";
}

}  // namespace
}  // namespace calm
