/*
 * Plays the dart toy with simulated touches and checks where throws aim, which sounds start and
 * when a throw is refused. The fixture opens the toy and notes the dart's screen point once; flick
 * turns a pull in world units into a drag from there. The tests then read the aim marker, the
 * shadow and the component's fields, after waits that must outlast the flight or spring they
 * cover.
 */
#include "driver/Looks.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "toys/tilt/TiltTesting.h"

namespace calm {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class Dartboard : public testing::Test {
 protected:
  explicit Dartboard(Options options = {}) : game(olderMenu(std::move(options))) {
    game.launch("enterGame_feiBiao");
    game.wait(0.5f);
    // Taken before any throw, so later flicks still start at the hand even when the dart is in the
    // board.
    grip = game.pointOf("*enterGame_feiBiao(Clone)/Dart");
  }

  Ref<Object> part(const std::string& name) { return game.find("*enterGame_feiBiao(Clone)/" + name); }
  Json field(const std::string& name) { return game.field("*enterGame_feiBiao(Clone)", "Freccette", name); }
  /// The grip's point on the plane where flicks are measured.
  static Vec3 onPlane(Vec2 screen) {
    return Camera::main()->screenRay(screen).hitPlane({0, 0, 0}, {0, 0, 1}).value_or(Vec3());
  }
  static Vec2 screen(Vec3 world) {
    const Vec3 pixels = Camera::main()->worldToScreen(world);
    return {pixels.x, pixels.y};
  }
  /// A finger on the dart that moves by `pull` world units on that plane in `seconds` and lifts.
  void flick(Vec2 pull, float seconds = 0.12f) {
    const Vec3 from = onPlane(grip);
    game.drag(grip, screen(from + Vec3(pull, 0)), seconds);
    game.frames(1);
  }
  Vec3 aim() { return part("Aim")->position(); }
  // Found by its place as the dart's second child, so reordering those children breaks the check.
  bool shadowShown() { return part("Dart")->child(1)->activeSelf(); }

  Play game;
  Vec2 grip;
};

using DartboardLooks = InEveryLook<Dartboard>;
CALM_IN_EVERY_LOOK(DartboardLooks);

TEST_P(DartboardLooks, AFlickStraightDownLandsInTheBullAndAPullToTheLeftThrowsRight) {
  gallery("feiBiaoBan-start");
  Audio::takeStarted();
  flick({0, -3.5f});
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("feiBiaoBan/throw")));
  EXPECT_NEAR(aim().x, 0, 1e-3f);
  // A pull of 3.5 less the lowest 1 is 2.5 of a range of 5, and half way falls inside the bull's
  // 1.96 to 2.31.
  EXPECT_NEAR(aim().y, 2.135f, 0.01f) << "half way up the board";
  game.frames(8);
  gallery("feiBiaoBan-play");
  game.wait(0.6f);
  EXPECT_NEAR(glm::distance(part("Dart")->position(), aim()), 0, 0.01f) << "stuck at the aim point";
  EXPECT_TRUE(shadowShown());
  EXPECT_THAT(Audio::takeStarted(),
              testing::AllOf(Contains(HasSubstr("feiBiaoBan/thud")), Contains(HasSubstr("feiBiaoBan/applause"))));

  flick({-1.5f, -2});
  EXPECT_FALSE(shadowShown()) << "the next throw takes the shadow away";
  game.wait(0.8f);
  // The 3.5 units between the side lines are spread over pulls from -3 to 3, so 1.5 gives 0.875,
  // outside the bull's half width of 0.18.
  EXPECT_NEAR(aim().x, 1.5f * 3.5f / 6, 0.01f) << "pulled left, aimed right";
  EXPECT_THAT(Audio::takeStarted(), Not(Contains(HasSubstr("feiBiaoBan/applause"))));
  EXPECT_TRUE(shadowShown());
  gallery("feiBiaoBan-end");
}

TEST_F(Dartboard, ThrowsNothingForASlowShortOrEarlyFlick) {
  struct Case {
    const char* what;
    Vec2 pull;
    float seconds;
  };
  // Each pull breaks one condition of onUpdate: 0.6 s is over the limit of 0.5, 0.8 units is under
  // the minimum of 1, and the last goes the wrong way.
  for (const Case& c :
       {Case{"held too long", {0, -3}, 0.6f}, Case{"too short", {0, -0.8f}, 0.1f}, Case{"upwards", {0, 2}, 0.1f}}) {
    flick(c.pull, c.seconds);
    game.frames(2);
    EXPECT_EQ(field("isLaunching"), Json(false)) << c.what;
  }
  flick({0, -2});
  EXPECT_EQ(field("isLaunching"), Json(true));
  const Vec3 first = aim();
  game.frames(6);
  flick({2, -5});
  EXPECT_EQ(aim(), first) << "a flick during a flight is dropped";
}

TEST_F(Dartboard, AFingerBesideTheDartTakesItAndItFollowsTheFingerBack) {
  const Vec3 rest = part("Dart")->position();
  const Vec2 beside = grip + Vec2(250, -60);
  game.down(0, beside);
  game.frames(2);
  game.move(0, beside - Vec2(0, 200));
  game.frames(2);
  EXPECT_LT(part("Dart")->position().y, rest.y - 0.1f) << "pulled back at once";
  game.wait(0.7f);
  game.up(0);
  game.wait(0.4f);
  EXPECT_EQ(field("isLaunching"), Json(false)) << "held too long to throw";
  EXPECT_NEAR(glm::distance(part("Dart")->position(), rest), 0, 0.01f) << "it springs back to the hand";
}

TEST_F(Dartboard, AWideOrLongPullIsClampedToTheBoardsEdge) {
  flick({5, -9});
  // At the slowest share of 0.5 the default flight of 0.45 s takes 0.9 s, and 0.1 s to settle
  // follows before isLaunching clears.
  game.wait(1.5f);
  EXPECT_NEAR(aim().x, -1.75f, 0.01f);
  EXPECT_NEAR(aim().y, part("Top")->position().y, 0.01f);
  // Thrown at the top line, it flies longer than the quickest throw.
  EXPECT_EQ(field("isLaunching"), Json(false));
}

}  // namespace
}  // namespace calm
