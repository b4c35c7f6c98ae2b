#include "driver/PlayTest.h"
#include "engine/host/Options.h"
#include "engine/physics2d/Physics2D.h"
#include "shell/RankUI.h"

namespace calm {
namespace {

constexpr const char* kKey = "enterGame_tuiQiu";

class PushBall : public GameTest {
 protected:
  explicit PushBall(Options options = {}) : GameTest(kKey, std::move(options)) {}

  Json ball(const char* name) { return game.field("*/qiu", "tuiQiu_qiu", name); }
  bool inPlay() { return ball("canControl").asBool(); }
  bool winShown() { return bool(game.find("*/winTx")); }
  Ref<Body2D> body() { return game.find("*/qiu")->get<Body2D>(); }

  /// Where a finger lets go to push the ball from its spot along `heading` at `strength` (the aim's length).
  Vec2 fingerFor(Vec2 heading, float strength) {
    const Vec2 aim = -glm::normalize(heading) * strength;
    const float band = (aim.y + 1) / 2 * 0.8f - 0.4f;
    return Vec2(aim.x / 2 + 0.5f, band / 2 + 0.3f) * Screen::size();
  }
  /// Takes the ball on its spot, pulls to the point and lets go.
  void push(Vec2 finger) {
    game.down(0, game.pointOf("*/qiu"));
    game.frames(2);
    game.move(0, finger);
    game.frames(6);
    game.up(0);
    game.frames();
  }
  void pushAt(Vec2 target, float strength) {
    push(fingerFor(target - game.pointOf(game.findAll("*/zhiShi").front()), strength));
  }
  /// Plays one hole straight in; false if the ball missed it.
  bool sink() {
    pushAt(game.pointOf("*/dong"), 0.7f);
    return game.waitUntil([&] { return !inPlay(); }, 4);
  }
};

using PushBallLooks = InEveryLook<PushBall>;
CALM_IN_EVERY_LOOK(PushBallLooks);

// Holes are played by pulling back and letting go, each hole moving on, until the full bar's popup ends the round.
TEST_P(PushBallLooks, HolesArePlayedUntilTheBarIsFull) {
  gallery("tuiQiu-start");
  game.down(0, game.pointOf("*/qiu"));
  game.frames(2);
  game.move(0, fingerFor(game.pointOf("*/dong") - game.pointOf("*/qiu"), 0.7f));
  game.frames(4);
  EXPECT_FALSE(game.find("*/ani")) << "the hint goes at the first touch";
  gallery("tuiQiu-play");
  game.up(0);
  game.frames();

  int holes = 0;
  Vec2 lastHole = game.pointOf("*/dong");
  for (bool first = true; !popup() && holes < 40; first = false) {
    if (!first) {
      ASSERT_TRUE(sink()) << "hole " << holes;
    } else {
      ASSERT_TRUE(game.waitUntil([&] { return !inPlay(); }, 4));
    }
    ++holes;
    ASSERT_TRUE(game.waitUntil([&] { return winShown(); }, 1.1f));
    if (holes == 1) {
      game.frames(12);
      gallery("tuiQiu-end");
      EXPECT_GE(started("tuiQiu/win"), 1);
    }
    ASSERT_TRUE(game.waitUntil([&] { return inPlay() || popup(); }, 3));
    if (popup()) break;
    EXPECT_FALSE(winShown());
    const Vec2 hole = game.pointOf("*/dong");
    EXPECT_GT(glm::distance(hole, lastHole), 1) << "the hole moves";
    lastHole = hole;
  }
  ASSERT_TRUE(popup()) << holes << " holes and no full bar";
  EXPECT_GT(holes, 15);
  game.closePopup();
  ASSERT_TRUE(game.waitUntil([&] { return inPlay(); }, 2));
  EXPECT_FALSE(winShown());
  EXPECT_LT(bar(), 5);
}

TEST_F(PushBall, TheAimIsTakenFromWhereTheFingerIs) {
  struct Case {
    Vec2 share;
    Vec2 dir;
    float strength;
  };
  const Case cases[] = {
      {{0.5f, 0.3f}, {0, 0}, 0}, {{0.5f, 0.1f}, {0, -1}, 0.71f},     {{0.5f, 0.02f}, {0, -1}, 0.71f},
      {{1, 0.5f}, {1, 1}, 1},    {{0.75f, 0.3f}, {0.5f, 0}, 0.355f},
  };
  for (const Case& c : cases) {
    game.down(0, c.share * Screen::size());
    game.frames(3);
    EXPECT_THAT(decode<Vec2>(game.field("/*", "tuiQiu_IPointButton", "dir")), IsNear(c.dir, 1e-3f))
        << c.share.x << "," << c.share.y;
    EXPECT_NEAR(game.field("/*", "tuiQiu_IPointButton", "dirVal").asFloat(), c.strength, 1e-3f)
        << c.share.x << "," << c.share.y;
    game.up(0);
    game.frames();
  }
  // Let go at the aim's middle, the ball stays; let go at the bottom, it goes straight up.
  game.down(0, Vec2(0.5f, 0.3f) * Screen::size());
  game.frames(2);
  game.up(0);
  game.frames(5);
  EXPECT_EQ(body()->velocity(), Vec2());
  game.down(0, Vec2(0.5f, 0.1f) * Screen::size());
  game.frames(2);
  game.up(0);
  game.frames(3);
  EXPECT_THAT(glm::normalize(body()->velocity()), IsNear(Vec2(0, 1), 1e-3f));
}

// A ball sent slantwise into a rail leaves it at the mirrored slant, a little faster, and the bar counts the knock.
TEST_F(PushBall, ABounceMirrorsTheWayTheBallCameAwayFromTheRail) {
  const Vec2 spot = game.pointOf("*/qiu");
  pushAt(spot + Vec2(-1, 1.2f), 0.5f);
  game.wait(0.1f);
  Vec2 before = body()->velocity();
  ASSERT_LT(before.x, 0);
  for (int frame = 0; frame < 180 && body()->velocity().x < 0; ++frame) {
    before = body()->velocity();
    game.frames();
  }
  ASSERT_GT(body()->velocity().x, 0) << "the ball never met the left rail";
  const Vec2 after = body()->velocity();
  EXPECT_NEAR(after.x / glm::length(after), -before.x / glm::length(before), 0.05f) << after.x << "," << after.y;
  EXPECT_NEAR(after.y / glm::length(after), before.y / glm::length(before), 0.05f) << after.x << "," << after.y;
  EXPECT_GT(glm::length(after), glm::length(before) * 0.95f);
  EXPECT_EQ(started("tuiQiu/knock"), 1);
  EXPECT_NEAR(bar(), 2, 0.01f);
}

// A ball that reaches the hole all but stopped sinks in a second at most, and the next hole follows.
TEST_F(PushBall, AStillBallSinksAndTheGameGoesOn) {
  pushAt(game.pointOf("*/qiu") + Vec2(0, 1), 0.02f);
  game.wait(2);
  ASSERT_LT(body()->speed(), 15);
  Ref<Object> hole = game.find("*/dong");
  hole->setPosition(game.find("*/qiu")->position());
  ASSERT_TRUE(game.waitUntil([&] { return !inPlay(); }, 0.2f));
  EXPECT_TRUE(game.waitUntil([&] { return winShown(); }, 1.05f));
  EXPECT_TRUE(game.waitUntil([&] { return inPlay(); }, 1.1f));
  EXPECT_NEAR(bar(), 4, 0.01f);
}

// The round's end comes while the bar is still filling from something else; the popup must come all the same, and
// closing it must bring the next hole.
TEST_F(PushBall, ARoundThatEndsWhileTheBarFillsIsNotLost) {
  RankUI::Instance()->AddJieYaJinDuTiao(92);
  ASSERT_FALSE(RankUI::Instance()->canAdd);
  ASSERT_TRUE(sink());
  ASSERT_TRUE(game.waitUntil([&] { return winShown(); }, 1.1f));
  game.wait(1.05f);
  ASSERT_FALSE(RankUI::Instance()->canAdd) << "the bar was meant to be busy as the round ended";
  ASSERT_TRUE(game.waitUntil([&] { return popup(); }, 6));
  EXPECT_FALSE(inPlay());
  game.closePopup();
  EXPECT_TRUE(game.waitUntil([&] { return inPlay(); }, 1));
  EXPECT_FALSE(winShown());
}

}  // namespace
}  // namespace calm
