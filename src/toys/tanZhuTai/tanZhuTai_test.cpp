#include "driver/Looks.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Text.h"
#include "toys/tanZhuTai/Pinball.h"
#include "toys/tilt/TiltTesting.h"

namespace calm {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr const char* kKey = "enterGame_tanZhu";
/// Inside the rails, where the middle of the ball can be.
constexpr float kInnerHalfWidth = 4.5f - 0.3f, kArchY = 2.0f, kInnerArch = 4.5f - 0.3f;

class PinballTable : public testing::Test {
 protected:
  explicit PinballTable(Options options = {}) : game(olderMenu(std::move(options))) {
    game.launch(kKey);
    game.frames();
  }

  Ref<Object> part(const std::string& name) { return game.find(std::string("*") + kKey + "(Clone)/" + name); }
  Ref<Pinball> table() { return game.find(std::string("*") + kKey + "(Clone)")->get<Pinball>(); }
  Ref<Object> ball() { return part("Ball"); }
  Ref<Body2D> body() { return ball()->get<Body2D>(); }
  std::string shown() { return part("GameCanvas/Points")->get<Text>()->text; }
  /// A point of the screen, as a share of its width and height.
  static Vec2 screen(float x, float y) { return Vec2(x, y) * Screen::size(); }
  /// How far the flipper has turned up from its rest.
  float lift(const char* name) {
    const float z = part(name)->euler().z;
    return name == std::string("FlipperLeft") ? z + 28 : 208 - z;
  }
  /// Whether the ball is inside the rails, with a little give for the contact's own depth.
  bool inside() {
    const Vec3 p = ball()->position();
    if (std::abs(p.x) > kInnerHalfWidth + 0.05f) return false;
    return p.y <= kArchY || glm::length(Vec2(p.x, p.y - kArchY)) <= kInnerArch + 0.05f;
  }
  /// Puts the ball somewhere and lets the physics find out what it touches there.
  void place(Vec2 where, Vec2 velocity = {}) {
    ball()->setPosition({where, ball()->position().z});
    body()->setVelocity(velocity);
    game.frames(2);
  }

  Play game;
};

using PinballTableLooks = InEveryLook<PinballTable>;
CALM_IN_EVERY_LOOK(PinballTableLooks);

// A player watches the ball and, as it comes down on a flipper, holds that side of the screen. The ball is shot in
// from the launch point, the flippers send it back up, bumpers score, and drains cost points and shoot it in again.
TEST_P(PinballTableLooks, IsPlayedWithTheFlippersFromEitherSideOfTheScreen) {
  Audio::takeStarted();
  EXPECT_GT(body()->velocity().y, 20) << "the ball is shot in at once";
  EXPECT_NEAR(ball()->position().x, part("Launcher")->position().x, 1.5f);
  game.frames(8);
  gallery("tanZhuTai-start");

  int flips = 0, drains = 0, lowest = 0, best = 0;
  bool sawBumper = false, staysInside = true;
  std::vector<std::string> heard;
  const auto watch = [&] {
    const int score = table()->punteggio;
    if (score < lowest) ++drains;
    lowest = score;
    best = std::max(best, score);
    staysInside = staysInside && inside();
    for (const Ref<Object>& bumper : game.findAll(std::string("*") + kKey + "(Clone)/Bumper?"))
      sawBumper = sawBumper || bumper->localScale().y > 1.2f;
    for (std::string clip : Audio::takeStarted()) heard.push_back(std::move(clip));
  };
  for (int turn = 0; turn < 60 && (flips < 4 || drains < 1 || best < 20); ++turn) {
    // Wait until the ball comes down over one of the flippers.
    game.waitUntil(
        [&] {
          watch();
          const Vec3 p = ball()->position();
          return body()->velocity().y < 0 && p.y < -5.2f && p.y > -7.3f && std::abs(p.x) > 0.4f;
        },
        4);
    const bool left = ball()->position().x < 0;
    game.down(0, screen(left ? 0.25f : 0.75f, 0.3f));
    bool sentUp = false;
    for (int frame = 0; frame < 12; ++frame) {
      game.frames();
      watch();
      sentUp = sentUp || (body()->velocity().y > 10 && ball()->position().y < -4);
    }
    flips += sentUp;
    if (turn == 5) gallery("tanZhuTai-play");
    game.up(0);
    game.frames(6);
    watch();
  }
  std::printf("PLAYED flips %d drains %d best %d score %d\n", flips, drains, best, table()->punteggio);
  EXPECT_GE(flips, 4) << "the flippers send the ball back up";
  EXPECT_GE(drains, 1) << "a drained ball costs points";
  EXPECT_GE(best, 20) << "the bumpers and the goal score";
  EXPECT_TRUE(sawBumper) << "a bumper swells when it is hit";
  EXPECT_TRUE(staysInside) << "the ball never leaves the table";
  EXPECT_THAT(heard, Contains(HasSubstr("tanZhuTai/flipper")));
  EXPECT_THAT(heard, Contains(HasSubstr("tanZhuTai/bumper")));
  EXPECT_THAT(heard, Contains(HasSubstr("tanZhuTai/drain")));
  EXPECT_THAT(heard, Contains(HasSubstr("tanZhuTai/launch")));
  EXPECT_EQ(shown(), std::to_string(table()->punteggio));
  gallery("tanZhuTai-end");
  game.home();
  EXPECT_FALSE(game.find(std::string("*") + kKey + "(Clone)"));
}

}  // namespace
}  // namespace calm
