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
    const float turned = name == std::string("FlipperLeft") ? z + 28 : 208 - z;
    return std::remainder(turned, 360.f);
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
  EXPECT_EQ(table()->punteggio, 0) << "no bumper scores for the rubber ring inside it";
  Audio::takeStarted();
  EXPECT_GT(body()->velocity().y, 20) << "the ball is shot in at once";
  EXPECT_NEAR(ball()->position().x, part("Launcher")->position().x, 1.5f);
  game.frames(8);
  gallery("tanZhuTai-start");

  int flips = 0, drains = 0, lowest = 0, best = 0, goals = 0, goalPlace = table()->indiceObiettivo;
  bool sawBumper = false, staysInside = true, shotMidPlay = false;
  std::vector<std::string> heard;
  const auto watch = [&] {
    const int score = table()->punteggio;
    if (score < lowest) ++drains;
    lowest = score;
    best = std::max(best, score);
    goals += std::exchange(goalPlace, table()->indiceObiettivo) != goalPlace;
    staysInside = staysInside && inside();
    for (const Ref<Object>& bumper : game.findAll(std::string("*") + kKey + "(Clone)/Bumper?")) {
      if (bumper->localScale().y < 1.3f) continue;
      sawBumper = true;
      // The middle of play is shown as a bumper flares.
      if (flips >= 2 && !shotMidPlay) gallery("tanZhuTai-play");
      shotMidPlay = shotMidPlay || flips >= 2;
    }
    for (std::string clip : Audio::takeStarted()) heard.push_back(std::move(clip));
  };
  for (int turn = 0; turn < 60 && (flips < 4 || drains < 1 || best < 20 || goals < 1 || !shotMidPlay); ++turn) {
    // Wait until the ball comes down over one of the flippers, or rolls down it.
    game.waitUntil(
        [&] {
          watch();
          const Vec3 p = ball()->position();
          // Out along the blade, not in the crook by its pivot, where a flipper only pins the ball.
          const float alongBlade = 2.55f - std::abs(p.x);
          return body()->velocity().y < 0.5f && p.y < -5.0f && p.y > -7.3f && alongBlade > 0.6f && alongBlade < 2.0f;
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
    game.up(0);
    game.frames(6);
    watch();
  }
  EXPECT_GE(flips, 4) << "the flippers send the ball back up";
  EXPECT_GE(drains, 1) << "a drained ball costs points";
  EXPECT_GE(best, 20) << "the bumpers and the goal score";
  EXPECT_GE(goals, 1) << "the ball finds the goal, which moves on";
  EXPECT_TRUE(sawBumper) << "a bumper swells when it is hit";
  EXPECT_TRUE(shotMidPlay);
  EXPECT_TRUE(staysInside) << "the ball never leaves the table";
  EXPECT_THAT(heard, Contains(HasSubstr("tanZhuTai/flipper")));
  EXPECT_THAT(heard, Contains(HasSubstr("tanZhuTai/bumper")));
  EXPECT_THAT(heard, Contains(HasSubstr("tanZhuTai/drain")));
  EXPECT_THAT(heard, Contains(HasSubstr("tanZhuTai/launch")));
  EXPECT_THAT(heard, Contains(HasSubstr("tanZhuTai/goal")));
  EXPECT_EQ(shown(), std::to_string(table()->punteggio));
  gallery("tanZhuTai-end");
  game.home();
  EXPECT_FALSE(game.find(std::string("*") + kKey + "(Clone)"));
}

// Each flipper is driven by its motor alone: held, it swings up to its stop; let go, it falls back.
TEST_F(PinballTable, EachHalfOfTheScreenHoldsUpItsOwnFlipper) {
  Audio::takeStarted();
  // Exactly at the middle is the left half.
  game.down(0, screen(0.5f, 0.4f));
  game.frames(10);
  EXPECT_TRUE(table()->toccoSx);
  EXPECT_FALSE(table()->toccoDx);
  EXPECT_NEAR(lift("FlipperLeft"), 56, 2) << "up against its stop";
  EXPECT_NEAR(lift("FlipperRight"), 0, 2);
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("tanZhuTai/flipper")));
  game.up(0);
  game.frames(12);
  EXPECT_FALSE(table()->toccoSx);
  EXPECT_NEAR(lift("FlipperLeft"), 0, 2) << "back at rest";
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("tanZhuTai/flipper"))) << "the release sounds too";

  game.down(0, screen(0.51f, 0.4f));
  game.frames(10);
  EXPECT_TRUE(table()->toccoDx);
  EXPECT_NEAR(lift("FlipperRight"), 56, 2);
  game.up(0);
  game.frames(2);
}

// The ball leaves a flipper as fast as the blade swings into it: lying on the blade it only rolls, until the flipper
// comes up under it.
TEST_F(PinballTable, AFlipperHitsTheBallWithItsOwnSwing) {
  const Ref<Object> flipper = part("FlipperLeft");
  const Vec3 onBlade = flipper->toWorld({1.3f, 0.6f, 0});
  place(Vec2(onBlade));
  game.frames(3);
  EXPECT_LT(body()->speed(), 6) << "at rest, the blade is only a slope";
  game.down(0, screen(0.2f, 0.4f));
  float fastest = 0;
  for (int frame = 0; frame < 10; ++frame, game.frames()) fastest = std::max(fastest, body()->speed());
  game.up(0);
  EXPECT_GT(fastest, 15);
  EXPECT_GT(body()->velocity().y, 8) << "and it goes back up the table";
}

// A finger is judged by where it is when it lifts, so one that slides across lifts the other side's flipper; the
// side it came down on stays up until no finger is left on the screen.
TEST_F(PinballTable, AFingerThatSlidesAcrossLetsGoOfTheOtherSide) {
  game.down(0, screen(0.2f, 0.4f));
  game.down(1, screen(0.3f, 0.6f));
  game.frames(2);
  game.move(0, screen(0.8f, 0.4f));
  game.frames(2);
  game.up(0);
  game.frames(2);
  EXPECT_TRUE(table()->toccoSx);
  EXPECT_FALSE(table()->toccoDx);
  game.up(1);
  game.frames(2);
  EXPECT_FALSE(table()->toccoSx);
  game.frames(10);
  EXPECT_NEAR(lift("FlipperLeft"), 0, 2);
}

// A drain costs ten points, never going below nothing, and shoots the ball in again from the launch point.
TEST_F(PinballTable, ADrainedBallCostsTenPointsAndIsShotInAgain) {
  for (auto [before, after] : {std::pair(25, 15), {7, 0}, {0, 0}}) {
    table()->punteggio = before;
    Audio::takeStarted();
    place({0, -8.6f}, {0, -5});
    EXPECT_EQ(table()->punteggio, after) << "from " << before;
    EXPECT_EQ(shown(), std::to_string(after));
    const std::vector<std::string> heard = Audio::takeStarted();
    EXPECT_THAT(heard, Contains(HasSubstr("tanZhuTai/drain")));
    EXPECT_THAT(heard, Contains(HasSubstr("tanZhuTai/launch")));
    EXPECT_NEAR(ball()->position().x, part("Launcher")->position().x, 0.2f);
    EXPECT_GT(body()->velocity().y, 20);
    EXPECT_GT(ball()->position().y, part("Drain")->position().y);
    EXPECT_GT(part("Launcher/Flare")->get<SpriteRenderer>()->color.a, 0.5f) << "the launch point flares";
  }
}

// The goal scores ten and is always moved, to one of its other places; a bumper scores five at every hit and swells
// again to its full size, however soon the hits follow each other.
TEST_F(PinballTable, TheGoalMovesOnAndBumpersScoreEveryHit) {
  std::vector<Ref<Object>> places;
  for (int i = 1; i <= 5; ++i) places.push_back(part("GoalPlace" + std::to_string(i)));
  const Ref<Object> goal = part("Goal");
  EXPECT_NE(table()->indiceObiettivo, 0) << "the first goal is never at the first place";
  const int start = table()->punteggio;
  for (int hit = 1; hit <= 6; ++hit) {
    const int was = table()->indiceObiettivo;
    EXPECT_EQ(goal->position(), places.at(std::size_t(was))->position());
    Audio::takeStarted();
    place(Vec2(goal->position()));
    EXPECT_EQ(table()->punteggio, start + 10 * hit);
    EXPECT_NE(table()->indiceObiettivo, was);
    EXPECT_EQ(goal->position(), places.at(std::size_t(table()->indiceObiettivo))->position());
    EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("tanZhuTai/goal")));
    EXPECT_TRUE(part("Ball/Burst")->get<Particles>()->playing());
    place({0, -4}, {});
  }

  const Ref<Object> bumper = part("Bumper1");
  const Vec2 centre(bumper->position());
  for (int hit = 1; hit <= 2; ++hit) {
    const int before = table()->punteggio;
    place(centre + Vec2(0, 0.9f), {0, -3});
    EXPECT_EQ(table()->punteggio, before + 5) << "hit " << hit;
    EXPECT_NEAR(bumper->localScale().y, 1.5f, 0.15f) << "hit " << hit;
    place({0, -4}, {});
  }
  game.wait(1.5f);
  EXPECT_NEAR(bumper->localScale().y, 1, 0.02f) << "and shrinks back";
}

// The ball never passes through a flipper, a rail or a block, however fast it comes.
TEST_F(PinballTable, AFastBallStaysOnTheTable) {
  const Vec2 shots[][2] = {
      {{2.5f, -3}, {-30, -45}}, {{-3, 0}, {-60, 10}}, {{0, 4}, {20, 60}}, {{-1.5f, -5}, {-5, -60}}};
  for (const auto& [from, velocity] : shots) {
    game.down(0, screen(0.2f, 0.4f));
    place(from, velocity);
    for (int frame = 0; frame < 30; ++frame) {
      game.frames();
      ASSERT_TRUE(inside()) << "shot from " << from.x << ", " << from.y;
    }
    game.up(0);
    game.frames();
  }
}

// A shake rattles the view for a moment and puts it back where it was; the ball is left alone.
TEST_F(PinballTable, AShakeRattlesTheView) {
  const Ref<Object> camera = part("Camera");
  const Vec3 rest = camera->position();
  Audio::takeStarted();
  game.shake();
  bool moved = false;
  for (int frame = 0; frame < 60; ++frame, game.frames()) moved = moved || camera->position() != rest;
  EXPECT_TRUE(moved);
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("tanZhuTai/rattle")));
  game.wait(1.5f);
  EXPECT_EQ(camera->position(), rest);
}

}  // namespace
}  // namespace calm
