#include "driver/PlayTest.h"
#include "engine/physics2d/Physics2D.h"

namespace calm {
namespace {

constexpr const char* kKey = "enterGame_touQiu";

class Pins : public GameTest {
 protected:
  explicit Pins(Options options = {}) : GameTest(kKey, std::move(options)) {}

  Json root(const char* name) { return game.field("/*", kKey, name); }
  int stuck() { return int(game.find("*/qiu/zhens")->children().size()); }
  std::string counter() { return game.field("*/Count", "Text", "text").asText(); }

  /// Degrees from the bottom of the ball to each stuck pin, the way that the ball turns.
  std::vector<float> pinAngles() {
    const Vec3 centre = game.find("*/qiu")->position();
    std::vector<float> angles;
    for (Ref<Object> pin : game.find("*/qiu/zhens")->children()) {
      const Vec3 d = pin->position() - centre;
      angles.push_back(glm::degrees(std::atan2(d.x, -d.y)));
    }
    return angles;
  }
  /// A pin takes a fifth of a second to reach the ball, which meanwhile turns 38 degrees. Waits until no pin will
  /// cross the bottom as the shot pin arrives, or until one will.
  void waitForGap(bool toHit) {
    ASSERT_TRUE(game.waitUntil(
        [&] {
          const std::vector<float> angles = pinAngles();
          const bool hit = std::ranges::any_of(angles, [&](float a) { return a > -42 && a < -34; });
          const bool near = std::ranges::any_of(angles, [&](float a) { return a > -48 && a < -12; });
          return toHit ? hit : !near;
        },
        3));
  }
  void shoot() {
    game.down(0, game.pointOf("*/ShootButton"));
    game.frames();
    game.up(0);
  }
  /// Shoots into a free place and waits for the pin to go in.
  void shootOneIn() {
    const int before = stuck();
    waitForGap(false);
    shoot();
    ASSERT_TRUE(game.waitUntil([&] { return stuck() == before + 1; }, 1)) << "pin " << before + 1;
  }
};

using PinsLooks = InEveryLook<Pins>;
CALM_IN_EVERY_LOOK(PinsLooks);

// Pins go in, more than the pool first held, until one is sent into another; then the ball stops, the pin falls,
// and the next round brings the next skin with an empty ball.
TEST_P(PinsLooks, PinsGoInUntilOneMeetsAnotherAndTheNextBallComes) {
  gallery("touQiu-start");
  EXPECT_TRUE(game.find("*/skin1"));
  for (int pin = 1; pin <= 9; ++pin) {
    shootOneIn();
    if (pin == 5) gallery("touQiu-play");
  }
  EXPECT_EQ(counter(), "9");
  EXPECT_NEAR(bar(), 45, 0.01f);
  EXPECT_EQ(started("touQiu/chaQiu"), 9);

  waitForGap(true);
  shoot();
  ASSERT_TRUE(game.waitUntil([&] { return started("touQiu/zhuang") > 0; }, 1));
  const Vec3 turned = game.find("*/qiu")->localEuler();
  game.wait(0.4f);
  gallery("touQiu-end");
  EXPECT_THAT(game.find("*/qiu")->localEuler(), IsNear(turned, 0.01f)) << "the ball stops";
  EXPECT_EQ(stuck(), 9) << "the pins stay in the ball until the restart";
  const Ref<Object> failed = game.find("*/zhenStartPoint")->children().at(0);
  EXPECT_LT(failed->position().y, game.find("*/qiu")->position().y - 600) << "the failed pin drops";
  EXPECT_FALSE(root("canShoot").asBool());

  game.wait(1.7f);
  EXPECT_EQ(stuck(), 0);
  EXPECT_EQ(counter(), "0");
  EXPECT_GT(game.findAll("*/zhenPool").at(0)->children().size(), 8u) << "the copies made for the round are pooled too";
  EXPECT_TRUE(game.find("*/skin2"));
  EXPECT_FALSE(game.find("*/skin1"));
  EXPECT_TRUE(root("canShoot").asBool());
  shootOneIn();
  EXPECT_EQ(counter(), "1");
}

TEST_F(Pins, APressWhileAPinFliesDoesNothingAndSkinsTakeTurns) {
  shoot();
  game.frames(3);
  shoot();
  game.wait(0.5f);
  EXPECT_EQ(started("touQiu/shoot"), 1);
  EXPECT_EQ(stuck(), 1);
  for (const char* skin : {"*/skin2", "*/skin3", "*/skin1"}) {
    waitForGap(true);
    shoot();
    ASSERT_TRUE(game.waitUntil([&] { return stuck() == 0; }, 3));
    EXPECT_TRUE(game.find(skin)) << skin;
    shootOneIn();
  }
}

}  // namespace
}  // namespace calm
