#include "driver/PlayTest.h"
#include "engine/physics2d/Physics2D.h"

namespace calm {
namespace {

constexpr const char* kKey = "enterGame_tanZhu";
constexpr float kPlain = 900, kStrong = 3600;

class MarbleTable : public GameTest {
 protected:
  explicit MarbleTable(Options options = {}) : GameTest(kKey, std::move(options)) {}

  Ref<Object> marble() { return game.find("*/gameSpace/qiu"); }
  Ref<Body2D> body() { return marble()->get<Body2D>(); }
  float angle(const char* flipper) {
    return decode<Vec3>(game.field(flipper, "tanZhu_taiGang_iPointButton", "nowAngle")).z;
  }

  /// Holds a side of the screen for a moment and lets go.
  void flip(bool left, float seconds = 0.25f) {
    game.down(0, Vec2(left ? 0.2f : 0.8f, 0.3f) * Screen::size());
    game.wait(seconds);
    game.up(0);
    game.frames();
  }
  /// Lets the marble drop from above a point, and waits until it has met what lies below.
  void dropOnto(Vec3 point, float height = 120) {
    marble()->setPosition(point + Vec3(0, height, 0));
    body()->stop();
    game.frames();
    // It falls no faster than this before it lands.
    ASSERT_TRUE(game.waitUntil([&] { return body()->velocity().y > 1 || body()->speed() > 600; }, 2))
        << "the marble met nothing";
  }
};

using MarbleTableLooks = InEveryLook<MarbleTable>;
CALM_IN_EVERY_LOOK(MarbleTableLooks);

// Flippers are worked from both sides of the screen, and their releases fill the bar; a flipper that is up when the
// marble comes down sends it off hard.
TEST_P(MarbleTableLooks, FlippersAreWorkedUntilTheBarIsFull) {
  gallery("tanZhu-start");
  bool strong = false;
  int releases = 0;
  for (; releases < 40 && !popup(); ++releases) {
    // Wait for the marble to come down towards a flipper, then swing it.
    game.waitUntil(
        [&] { return body()->velocity().y < 0 && marble()->position().y < game.pointOf("*/left_taiGang").y + 140; }, 3);
    const bool left = marble()->position().x < game.pointOf("*/gameSpace").x;
    game.down(0, Vec2(left ? 0.2f : 0.8f, 0.3f) * Screen::size());
    for (int frame = 0; frame < 15; ++frame) {
      game.frames();
      strong = strong || body()->speed() > kStrong * 0.9f;
    }
    if (releases == 6) gallery("tanZhu-play");
    game.up(0);
    game.wait(0.2f);
  }
  EXPECT_TRUE(strong) << "no flipper ever sent the marble off";
  ASSERT_TRUE(popup()) << releases << " releases and no full bar";
  EXPECT_GE(releases, 20);
  gallery("tanZhu-end");
  game.closePopup();
  flip(true);
  EXPECT_NEAR(bar(), 5, 0.01f);
}

TEST_F(MarbleTable, FlippersSwingByAStepAFrameAndEveryReleaseCounts) {
  game.down(0, Vec2(0.2f, 0.3f) * Screen::size());
  game.frames(3);
  EXPECT_NEAR(angle("*/left_taiGang"), 21, 0.01f);
  game.frames(20);
  EXPECT_NEAR(angle("*/left_taiGang"), 56, 0.01f);
  EXPECT_EQ(angle("*/right_taiGang"), 0);
  game.up(0);
  game.frames(3);
  EXPECT_NEAR(angle("*/left_taiGang"), 35, 0.01f);
  game.down(1, Vec2(0.8f, 0.3f) * Screen::size());
  game.frames(30);
  EXPECT_NEAR(angle("*/right_taiGang"), -56, 0.01f);
  EXPECT_EQ(angle("*/left_taiGang"), 0);
  game.up(1);
  game.frames(20);
  EXPECT_NEAR(bar(), 10, 0.01f);
  EXPECT_EQ(started("tanZhu/flipper"), 2);
  // A tap too short to move the flipper counts too.
  game.tap(Vec2(0.2f, 0.3f) * Screen::size());
  EXPECT_NEAR(bar(), 15, 0.01f);
}

// What the marble meets decides its speed, and it always leaves what it hit: the velocity that it brought is
// reflected, not what the solver left of it.
TEST_F(MarbleTable, TheMarbleLeavesWhatItHitsAtThatThingsSpeed) {
  const Ref<Object> bumper = game.find("*/luYuanZhangAi_2");
  dropOnto(bumper->position() + Vec3(-15, 0, 0));
  const Vec2 away = glm::normalize(Vec2(marble()->position() - bumper->position()));
  EXPECT_NEAR(body()->speed(), kStrong, 60);
  EXPECT_GT(glm::dot(glm::normalize(body()->velocity()), away), 0.5f);
  EXPECT_LT(bumper->localScale().y, 1) << "the bumper pulses";
  EXPECT_GE(started("tanZhu/knock"), 1);

  const Ref<Object> flipper = game.find("*/left_taiGang/tanGangSprCollider");
  const Vec3 onBlade = flipper->toWorld({100, 30, 0});
  dropOnto(onBlade, 60);
  EXPECT_NEAR(body()->speed(), kPlain, 60) << "off a flipper at rest";

  game.down(0, Vec2(0.2f, 0.3f) * Screen::size());
  game.wait(0.5f);
  dropOnto(flipper->toWorld({100, 30, 0}), 60);
  EXPECT_NEAR(body()->speed(), kStrong, 60) << "off a held flipper";
  EXPECT_GT(glm::dot(body()->velocity(), Vec2(flipper->toWorld({0, 1, 0}) - flipper->position())), 0);
  game.up(0);
}

TEST_F(MarbleTable, TheBoosterKicksUpAndTheFlowerJumpsAway) {
  game.wait(1.2f);
  dropOnto(game.find("*/Booster")->position());
  EXPECT_GT(body()->velocity().y, 12 * 170 - 60);
  EXPECT_LT(body()->velocity().y, 14 * 170 + 60);
  EXPECT_GE(started("tanZhu/booster"), 1);

  const Ref<Object> flower = game.find("*/hua");
  const Vec3 was = flower->localPosition();
  dropOnto(flower->position(), 100);
  EXPECT_GT(glm::distance(flower->localPosition(), was), 1);
  for (Ref<Object> bumper : game.findAll("*/luYuanZhangAi_*")) {
    EXPECT_GT(glm::distance(flower->localPosition(), bumper->localPosition()), 100) << "not hidden under a bumper";
  }
  EXPECT_EQ(started("tanZhu/flower"), 1);
  EXPECT_LT(body()->speed(), kPlain * 0.9f) << "the flower does not set the marble's speed";
}

}  // namespace
}  // namespace calm
