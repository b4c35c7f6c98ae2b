#include "driver/PlayTest.h"

namespace calm {
namespace {

struct Gear {
  const char* name;
  int teeth;
};
constexpr Gear kGears[] = {{"Gear1", 18}, {"Gear2", 12}, {"Gear3", 24}, {"Gear4", 10}, {"Gear5", 12}};
/// Which gear drives which.
constexpr std::pair<int, int> kMeshes[] = {{0, 1}, {1, 2}, {2, 3}, {2, 4}};

/// In [-pitch / 2, pitch / 2).
float offsetWithin(float degrees, float pitch) {
  return std::fmod(std::fmod(degrees + pitch / 2, pitch) + pitch, pitch) - pitch / 2;
}

class Gears : public testing::Test {
 protected:
  explicit Gears(Options options = {}) : game(std::move(options)) {
    game.launch("enterGame_chiLun");
    game.wait(0.3f);
  }

  float field(const char* name) { return game.field("*chiLun(Clone)", "GestoreIngranaggi", name).asFloat(); }
  float bar() { return game.state()["bar"].asFloat(); }
  int clicks() {
    const std::string heard = game.run("sounds")["clips"].dump();
    int count = 0;
    for (std::size_t at = heard.find("chiLun/click"); at != std::string::npos;
         at = heard.find("chiLun/click", at + 1)) {
      ++count;
    }
    return count;
  }

  /// Takes the knob and draws it round the axle, clockwise, by `degrees`, a few degrees a frame.
  void crank(float degrees, float perFrame = 4) {
    const Vec2 pivot = game.pointOf("*/Pivot"), knob = game.pointOf("*/Handle");
    const Vec2 arm = knob - pivot;
    const float start = std::atan2(arm.x, arm.y), length = glm::length(arm);
    game.down(0, knob);
    game.frames(2);
    for (float turned = perFrame; turned <= degrees; turned += perFrame) {
      const float a = start + glm::radians(turned);
      game.move(0, pivot + length * Vec2(std::sin(a), std::cos(a)));
      game.frames();
    }
    game.frames(6);
    game.up(0);
  }

  /// How far each meshing pair is from tooth-in-gap, in degrees of the pitch (360 a tooth).
  std::vector<float> meshErrors() {
    std::vector<float> errors;
    for (const auto& [a, b] : kMeshes) {
      const Ref<Object> driver = game.find(format("*/{}/Teeth", kGears[a].name));
      const Ref<Object> driven = game.find(format("*/{}/Teeth", kGears[b].name));
      const Vec2 line = Vec2(driven->position() - driver->position());
      const float towards = glm::degrees(std::atan2(line.y, line.x));
      const float pitchA = 360.f / kGears[a].teeth, pitchB = 360.f / kGears[b].teeth;
      // The driver's nearest tooth, and the driven gear's nearest gap, from the line between their axles.
      const float tooth = offsetWithin(driver->euler().z - towards, pitchA);
      const float gap = offsetWithin(driven->euler().z + pitchB / 2 - towards - 180, pitchB);
      errors.push_back(std::abs(offsetWithin(tooth * kGears[a].teeth + gap * kGears[b].teeth, 360)));
    }
    return errors;
  }

  Play game;
};

using GearsLooks = InEveryLook<Gears>;
CALM_IN_EVERY_LOOK(GearsLooks);

TEST_P(GearsLooks, TheCrankDrivesMeshingGearsAndEachToothClicks) {
  gallery("chiLun-start");
  EXPECT_THAT(meshErrors(), testing::Each(testing::Lt(20)));
  clicks();
  crank(130);
  // Every pair still meets tooth in gap, whichever way each turns.
  EXPECT_THAT(meshErrors(), testing::Each(testing::Lt(20)));
  // A click at each 20 degrees; each click starts counting afresh, so what lies over the 20 is lost.
  const float angle = field("angolo");
  const int heard = clicks();
  EXPECT_GE(heard, int(angle / 24));
  EXPECT_LE(heard, int(angle / 20));
  EXPECT_NEAR(bar(), 2 * heard, 1e-3f);
  for (int i = 0; i < 5; ++i) {
    const float expected = 360 - angle * game.field("*chiLun(Clone)", "GestoreIngranaggi", "damping")[i].asFloat();
    const float actual = game.find(format("*/{}", kGears[i].name))->euler().z;
    EXPECT_NEAR(offsetWithin(actual - expected, 360), 0, 0.01f) << kGears[i].name;
  }
  gallery("chiLun-play");

  for (int i = 0; i < 10 && !game.state()["popup"].asBool(); ++i) crank(200);
  EXPECT_TRUE(game.waitUntil([&] { return game.state()["popup"].asBool(); })) << "a full bar";
  game.closePopup();
  EXPECT_THAT(meshErrors(), testing::Each(testing::Lt(20)));
  gallery("chiLun-end");
}

TEST_F(Gears, AStillCrankIsSilentButCrossingTheTopClicksAtOnce) {
  clicks();
  const Vec2 knob = game.pointOf("*/Handle");
  game.down(0, knob);
  game.wait(1);
  EXPECT_EQ(clicks(), 0);
  // A little back and forth across straight up counts almost a whole turn each time.
  game.move(0, knob + Vec2(-12, 0));
  game.frames(8);
  game.move(0, knob + Vec2(12, 0));
  game.frames(8);
  game.up(0);
  EXPECT_GE(clicks(), 2);
}

}  // namespace
}  // namespace calm
