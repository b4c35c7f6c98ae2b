/*
 * Checks particles, lines and trails by running frames and then looking at counts or at single
 * pixels of the picture. The parameter chooses between the canvas and the world form, and both
 * must pass the same numbers. A last test runs a whole set of effects until they have removed
 * themselves.
 */
#include "driver/Testing.h"
#include "engine/effects/Line.h"
#include "engine/effects/Particles.h"

namespace calm {
namespace {

/// Every case runs on a canvas and in a world whose units are screen pixels, around the middle of the screen.
class EffectTest : public testing::TestWithParam<bool> {
 protected:
  // Paints the effect pure red, the colour that redAt() looks for, and returns it by its shared
  // type, whichever component was made.
  template <class Kind>
  Ref<Kind> make(const std::string& kind, const char* fields) {
    Json component = Json::parse(fields);
    component.set("color", "#ff0000");
    const Json effect = Json::object({{"name", "Effect"}, {(GetParam() ? "Ui" : "World") + kind, component}});
    return instantiate(Template::fromJson(effect), {stage})->get<Kind>();
  }

  bool redAt(Vec2 fromMiddle) {
    const Bitmap picture = game.picture();
    // Offsets count 1080 to the picture's width: in a picture 540 wide, an offset of 200 is 100
    // pixels.
    const Vec2 point = Vec2(picture.width, picture.height) / 2.f + fromMiddle * (picture.width / 1080.f);
    return picture.at(int(point.x), int(point.y)) == Pixel{255, 0, 0, 255};
  }

  Fixture game;
  Ref<Object> stage = game.spawn(GetParam() ? R"({"name": "Ui", "Canvas": {}})" : R"({"name": "World", "children": [
      {"name": "Eye", "position": [0, 0, -100], "Camera": {"orthographic": true, "orthographicSize": 960}}]})");
};

TEST_P(EffectTest, ParticlesComeAtTheirRateAndInBurstsThenTheObjectGoes) {
  const auto particles =
      make<Particles>("Particles", R"({"rate": 30, "burst": 5, "bursts": [{"time": 0.7, "count": 100}],
      "lifetime": 2, "destroyWhenDone": true})");
  game.frames(30);
  // Half a second at 30 a second gives 15, and the opening burst 5.
  EXPECT_EQ(particles->count(), 20);
  game.frames(50);
  // 5 and 100 from the bursts and 30 from the rate, which has ended by now. The last of them live
  // until about frame 180, between the two checks below.
  EXPECT_EQ(particles->count(), 135);
  EXPECT_FALSE(particles->emitting());
  game.frames(90);
  EXPECT_TRUE(particles);
  game.frames(15);
  EXPECT_FALSE(particles);
}

TEST_P(EffectTest, ParticlesFlyAndFallAndOnlyLocalOnesFollowTheObject) {
  const auto particles = make<Particles>("Particles", R"({"playOnEnable": false, "burst": 1, "lifetime": 5, "width": 40,
      "direction": [1, 0], "spread": 0, "speed": 200, "gravity": [0, -400]})");
  for (bool local : {false, true}) {
    particles->local = local;
    particles->object()->setLocalPosition({});
    particles->play();
    game.frames(60);
    // After one second the particle has gone 200 across and fallen 400 / 2 = 200. Raising the
    // object by 500 afterwards carries only a local particle along, to 300.
    particles->object()->setLocalPosition({0, 500, 0});
    EXPECT_EQ(redAt({200, -200}), !local);
    EXPECT_EQ(redAt({200, 300}), local);
    particles->object()->setActive(false);
    particles->object()->setActive(true);
    EXPECT_FALSE(particles->playing());
  }
}

TEST_P(EffectTest, LineTapersAndHasRoundCapsAndCorners) {
  make<Line>("Line",
             R"({"points": [[-300, 0], [0, 0], [0, 300]], "width": 100, "widthAlong": [[0.5, 1], [1, 0, "Linear"]]})");
  EXPECT_TRUE(redAt({-150, 45}));
  EXPECT_FALSE(redAt({-150, 56}));
  // The cap's radius is 50: 42 beyond the end is inside, while 44 both ways is about 62 away,
  // where a square cap would still be red.
  EXPECT_TRUE(redAt({-342, 0}));
  EXPECT_FALSE(redAt({-344, 44}));
  EXPECT_TRUE(redAt({30, -30}));
  EXPECT_FALSE(redAt({44, -44}));
  // Three quarters along, the width has shrunk to 50, so the edge is 25 from the middle.
  EXPECT_TRUE(redAt({18, 150}));
  EXPECT_FALSE(redAt({32, 150}));
}

TEST_P(EffectTest, TrailLeavesAGapWhileOffAndFades) {
  const auto trail = make<Trail>("Trail", R"({"width": 30, "seconds": 1, "spacing": 5})");
  game.frames(100);
  for (int step = 1; step <= 4; ++step) {
    trail->emitting = step != 2;
    trail->object()->setLocalPosition({100 * step, 0, 0});
    game.frames(10);
  }
  EXPECT_TRUE(redAt({50, 0}));
  EXPECT_FALSE(redAt({200, 0}));
  // The first stretch is now about 75 frames old, past its second, and the last one only about 45.
  game.frames(35);
  EXPECT_FALSE(redAt({50, 0}));
  EXPECT_TRUE(redAt({350, 0}));
  trail->clear();
  EXPECT_FALSE(redAt({350, 0}));
}

INSTANTIATE_TEST_SUITE_P(, EffectTest, testing::Bool(), [](auto info) { return info.param ? "Canvas" : "World"; });

TEST(KitEffects, BurstAndThenRemoveThemselves) {
  Fixture game;
  const Ref<Object> stage = game.spawn("effects-fixtures/kit");
  game.frames(16);
  game.gallery("effects");
  EXPECT_EQ(stage->getAllBelow<Particles>().size(), 8u);
  for (Ref<Particles> effect : stage->getAllBelow<Particles>())
    EXPECT_GT(effect->count(), 5) << effect->object()->path();
  game.wait(3);
  EXPECT_FALSE(stage->getBelow<Particles>());
}

}  // namespace
}  // namespace calm
