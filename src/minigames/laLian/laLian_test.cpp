#include "driver/Looks.h"
#include "driver/Testing.h"

namespace calm {
namespace {

using testing::HasSubstr;

/// What the hand holds: a burning match, an unlit one, ash, the cap, nothing.
enum Held { kBurning, kMatch, kAsh, kCap, kNothing };

class SpiritLamp : public testing::Test {
 protected:
  explicit SpiritLamp(Options options = {}) : game(std::move(options)) {
    game.launch("enterGame_laLian");
    game.wait(0.5f);
  }

  int held() { return game.field("*/Hand", "jiuJingDeng_uiFollowMouse", "mouseImgStage").asInt(); }
  float bar() { return game.state()["bar"].asFloat(); }
  bool shows(const char* name) { return bool(game.find(format("*/{}", name))); }
  /// Where the finger goes to hold what it carries over that place: the match's head and the cap are under it.
  Vec2 at(const char* name) { return game.pointOf(format("*/{}", name)); }

  void pickUp(const char* name) {
    game.down(0, finger = game.pointOf(format("*/{}", name)));
    game.frames(3);
  }
  /// Moves the finger that is down along straight legs, evenly, without lifting it.
  void carryAlong(std::vector<Vec2> points, float seconds = 0.3f) {
    points.insert(points.begin(), finger);
    const int steps = std::max(1, int(seconds * 60));
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    for (int step = 1; step <= steps; ++step) {
      float along = length * float(step) / float(steps);
      std::size_t leg = 1;
      while (leg + 1 < points.size() && along > glm::distance(points[leg - 1], points[leg])) {
        along -= glm::distance(points[leg - 1], points[leg]);
        ++leg;
      }
      const float legLength = glm::distance(points[leg - 1], points[leg]);
      game.move(0, finger = glm::mix(points[leg - 1], points[leg], legLength > 0 ? along / legLength : 1));
      game.frames();
    }
    game.frames(3);
  }
  void carry(Vec2 to, float seconds = 0.3f) { carryAlong({to}, seconds); }
  void letGo() {
    game.up(0);
    game.frames(3);
  }
  /// The finger, and the match's head under it, rubbed along the box's near strip, there and back, from beside it. A
  /// check for a strike begins only when the match comes onto the strip after it last left it, so the way back counts
  /// too.
  void strike(float seconds = 0.6f) {
    const Vec2 strip = at("heZi_CaChu_1"), beside = strip - Vec2(300, 0);
    carryAlong({Vec2(beside.x, finger.y), beside});
    carryAlong({strip + Vec2(300, 0), beside, strip + Vec2(300, 0)}, seconds);
  }
  void uncap() {
    pickUp("jiuJingDeng_GaiZi");
    carry(game.pointOf("*/Saucer") + Vec2(0, 260));
    letGo();
  }
  void recap() {
    pickUp("di_GaiZi");
    carry(at("gaiZiAera"));
    letGo();
  }
  void lightTheLamp() {
    pickUp("di_Gun");
    strike();
    ASSERT_EQ(held(), kBurning);
    carry(at("deng_dianRan_1"));
  }

  Play game;
  Vec2 finger;
};

using SpiritLampLooks = InEveryLook<SpiritLamp>;
CALM_IN_EVERY_LOOK(SpiritLampLooks);

TEST_P(SpiritLampLooks, AStruckMatchLightsTheLampAndTheCapPutsItOut) {
  gallery("laLian-start");
  EXPECT_FALSE(shows("deng_dianRan_1")) << "the lamp begins capped";

  uncap();
  EXPECT_TRUE(shows("di_GaiZi"));
  EXPECT_TRUE(shows("deng_dianRan_1"));
  EXPECT_EQ(held(), kNothing);

  game.run("sounds");
  pickUp("di_Gun");
  EXPECT_EQ(held(), kMatch);
  EXPECT_FALSE(shows("di_Gun"));
  strike();
  EXPECT_EQ(held(), kBurning);
  EXPECT_FLOAT_EQ(bar(), 5);
  EXPECT_TRUE(shows("MatchSound"));
  EXPECT_THAT(game.run("sounds")["clips"].dump(), HasSubstr("laLian/strike"));
  gallery("laLian-match");

  carry(at("deng_dianRan_1"));
  EXPECT_TRUE(shows("Flame"));
  EXPECT_TRUE(shows("LampSound"));
  EXPECT_EQ(held(), kAsh);
  EXPECT_FLOAT_EQ(bar(), 10);
  game.wait(1.2f);
  EXPECT_EQ(held(), kNothing);
  EXPECT_TRUE(shows("Ash1"));
  EXPECT_TRUE(shows("di_Gun")) << "a new match lies on the desk";
  letGo();
  gallery("laLian-play");

  // Round after round, until the bar is full.
  recap();
  EXPECT_FALSE(shows("Flame"));
  EXPECT_FALSE(shows("LampSound"));
  for (int round = 0; bar() < 100 && round < 12; ++round) {
    SCOPED_TRACE(format("round {}, bar {}", round, bar()));
    uncap();
    lightTheLamp();
    game.wait(1.2f);
    letGo();
    recap();
  }
  game.wait(2);
  EXPECT_TRUE(game.state()["popup"].asBool());
  gallery("laLian-end");
}

TEST_F(SpiritLamp, ASlowRubLightsNothingAndADroppedMatchBurnsDownWhereItLies) {
  pickUp("di_Gun");
  strike(4);
  EXPECT_EQ(held(), kMatch);
  EXPECT_EQ(bar(), 0);

  // Back off the strip and strike again: it lights now, and let go it stays where it was left.
  carry(at("heZi_CaChu_1") + Vec2(0, 200));
  strike();
  ASSERT_EQ(held(), kBurning);
  letGo();
  const Vec2 left = finger;
  game.wait(1);
  EXPECT_THAT(game.pointOf("*/Hand"), IsNear(left, 0.01f));
  EXPECT_EQ(held(), kBurning);
  game.wait(4.2f);
  EXPECT_EQ(held(), kAsh);
  game.wait(1.2f);
  EXPECT_EQ(held(), kNothing);
  EXPECT_TRUE(shows("di_Gun"));
  EXPECT_TRUE(shows("Ash1"));
}

TEST_F(SpiritLamp, AMatchLightsFromTheFlameAndTheAshHeapsStartAgainWhenAllAreShown) {
  uncap();
  lightTheLamp();
  game.wait(1.2f);
  letGo();
  for (int match = 2; match <= 5; ++match) {
    pickUp("di_Gun");
    carry(at("fireAera"));
    EXPECT_EQ(held(), kBurning) << match;
    letGo();
    game.wait(6.3f);
  }
  EXPECT_TRUE(shows("Ash1"));
  EXPECT_FALSE(shows("Ash2")) << "the fifth heap clears the saucer";

  // A burning match does nothing more to a lamp that burns.
  pickUp("di_Gun");
  carry(at("fireAera"));
  const float before = bar();
  carry(at("deng_dianRan_1"));
  EXPECT_EQ(held(), kBurning);
  EXPECT_EQ(bar(), before);
}

TEST_F(SpiritLamp, TheCapDroppedBesideTheLampLeavesItBurning) {
  uncap();
  lightTheLamp();
  game.wait(1.2f);
  letGo();
  pickUp("di_GaiZi");
  carry(at("gaiZiAera") + Vec2(-420, 0));
  letGo();
  EXPECT_TRUE(shows("Flame"));
  EXPECT_TRUE(shows("di_GaiZi"));
  recap();
  EXPECT_FALSE(shows("Flame"));
  EXPECT_TRUE(shows("jiuJingDeng_GaiZi"));
}

// The match's and the ash's timers belong to the hand, and die with the game.
TEST_F(SpiritLamp, LeavingWithAMatchAlightLeavesNoTimerBehind) {
  pickUp("di_Gun");
  strike();
  ASSERT_EQ(held(), kBurning);
  game.home();
  game.wait(7);
  EXPECT_EQ(game.state()["errors"].asInt(), 0);
  EXPECT_EQ(game.state()["tweens"].asInt(), 0);
}

}  // namespace
}  // namespace calm
