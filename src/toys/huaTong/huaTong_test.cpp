/*
 * Checks the kaleidoscope by its picture and by the numbers it hands to the effect. The first test
 * samples colours along rays from the middle, at angles counted from the current roll, and
 * compares them by their mean distance. The second spawns a bare camera with extreme settings and
 * reads the effect's values.
 */
#include "driver/PlayTest.h"
#include "engine/render/PostEffect.h"

namespace calm {
namespace {

/// The colours along a ray from the middle of the picture.
std::vector<Vec3> ray(const Bitmap& picture, float degrees) {
  const Vec2 middle = Vec2(picture.width, picture.height) / 2.f;
  const Vec2 heading{std::cos(degrees * kToRadians), std::sin(degrees * kToRadians)};
  std::vector<Vec3> colors;
  for (int away = 10; away < picture.width / 2 - 1; ++away) {
    const Int2 at = middle + heading * float(away);
    const Pixel pixel = picture.at(at.x, at.y);
    colors.emplace_back(pixel.r, pixel.g, pixel.b);
  }
  return colors;
}

// Needs a non-empty `a` and a `b` at least as long; rays from pictures of the same width are
// equally long.
float difference(const std::vector<Vec3>& a, const std::vector<Vec3>& b) {
  float sum = 0;
  for (std::size_t i = 0; i < a.size(); ++i) sum += glm::distance(a[i], b[i]);
  return sum / float(a.size());
}

using KaleidoscopeEverywhere = InEveryLook<PlayTest>;
CALM_IN_EVERY_LOOK(KaleidoscopeEverywhere);

TEST_P(KaleidoscopeEverywhere, ItsPictureIsMirroredAndMoves) {
  constexpr float kAlike = 25, kUnlike = 50;
  game.launch("enterGame_huaTong");
  const auto roll = [&] { return game.field("*huaTong(Clone)/Camera", "Mirror", "_roll").asFloat(); };
  game.wait(3);
  gallery("huaTong-start");

  const Bitmap picture = game.picture();
  const std::vector<Vec3> first = ray(picture, roll() + 8);
  // Colours 8 degrees to either side of each line, 60 degrees apart, must match; 24 degrees lies
  // elsewhere in the wedge and must not.
  for (int wedge = 0; wedge < 6; ++wedge) {
    EXPECT_LT(difference(first, ray(picture, roll() + 60.f * wedge + 8)), kAlike) << wedge;
    EXPECT_LT(difference(first, ray(picture, roll() + 60.f * wedge - 8)), kAlike) << wedge;
  }
  EXPECT_GT(difference(first, ray(picture, roll() + 24)), kUnlike);

  // The pattern itself changes; it does not merely turn.
  game.wait(4);
  // Counting from the new roll cancels the turn of the mirrors, so a difference comes from the
  // scene behind them.
  EXPECT_GT(difference(first, ray(game.picture(), roll() + 8)), kUnlike);
  gallery("huaTong-play");
  game.wait(15);
  gallery("huaTong-end");
}

TEST(Kaleidoscope, HasAtLeastOneWedgeAndWrapsOnlyForwards) {
  Fixture scene;
  const Ref<Object> camera = scene.spawn(R"({"name": "Eye", "Camera": {},
      "Mirror": {"_repeat": -2, "_offset": 359.5, "velocitaOffset": 60, "velocitaRoll": -60}})");
  // Stops at the first frame that moves. With 1/60 of a second, the offset reaches 360.5 and is
  // set to 0, not 0.5, while the roll goes to -1 and is not wrapped.
  ASSERT_TRUE(scene.waitUntil([&] { return scene.field("*Eye*", "Mirror", "_roll").asFloat() < 0; }));
  const Ref<PostEffect> effect = camera->get<PostEffect>();
  EXPECT_FLOAT_EQ(effect->floats["_Divisor"], 2 * kPi);
  EXPECT_EQ(effect->floats["_Offset"], 0);
  EXPECT_NEAR(effect->floats["_Roll"], -kToRadians, 1e-5f);
  EXPECT_FALSE(effect->keywords["SYMMETRY_ON"]);
}

}  // namespace
}  // namespace calm
