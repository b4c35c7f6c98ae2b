/*
 * Plays the lily-pad game with scripted touches and checks how pads, frogs and water respond. The
 * fixture reads component fields and frog animations by object path, and its helpers list the pads
 * in play or push one round with a finger. One test runs in every look and plays on until the
 * popup, while the others check one behaviour each: the drag distance that startles a frog, the
 * ring on the water, each frog's animation and the replacement of a lost pad.
 */
#include "driver/PlayTest.h"
#include "engine/anim/Skeleton.h"

namespace calm {
namespace {

constexpr const char* kRoot = "*enterGame_shuiLian(Clone)";

class Pond : public GameTest {
 protected:
  explicit Pond(Options options = {}) : GameTest("enterGame_shuiLian", std::move(options)) {}

  Json ninfea(const std::string& pad, const char* name) { return game.field("*/Pond/" + pad, "Ninfea", name); }
  std::string frogDoing(const std::string& pad) {
    return game.find("*/Pond/" + pad + "/Frog")->get<Skeleton>()->animationName();
  }
  // Keeps only active direct children of Pond, so objects nested below a pad and inactive ones do
  // not count.
  std::vector<Ref<Object>> padsNow() {
    std::vector<Ref<Object>> found;
    for (Ref<Object> pad : game.findAll("*/Pond/*")) {
      if (pad->parent()->name == "Pond" && pad->activeInHierarchy()) found.push_back(pad);
    }
    return found;
  }
  int pads() { return int(padsNow().size()); }
  /// Pushes a pad round in a loop with one finger for `seconds`.
  void stir(Ref<Object> pad, float seconds) {
    const Vec2 from = game.pointOf(pad);
    std::vector<Vec2> loop;
    // The 25 points close on themselves: the finger starts at the pad, is at (140, 110) from it
    // after a quarter turn and at (0, 220) halfway.
    for (int i = 0; i <= 24; ++i) {
      const float turn = 6.2832f * float(i) / 24;
      loop.push_back(from + Vec2(std::sin(turn) * 140, (1 - std::cos(turn)) * 110));
    }
    game.stroke(loop, seconds);
  }
};

using PondLooks = InEveryLook<Pond>;
CALM_IN_EVERY_LOOK(PondLooks);

TEST_P(PondLooks, PadsArePushedAboutAndFrogsLeapOffUntilTheBarIsFull) {
  gallery("shuiLian-start");
  // These are the two points that onWake draws its line through: a height-to-width ratio of 1.778
  // gives -3.44 and 3.45, and 2.222 gives -2.9 and 2.9.
  const float side = GetParam().height == 1920 ? 3.44f : 2.9f;
  EXPECT_NEAR(game.field(kRoot, "enterGame_shuiLian", "minX").asFloat(), -side, 0.01f);
  EXPECT_NEAR(game.field(kRoot, "enterGame_shuiLian", "maxX").asFloat(), GetParam().height == 1920 ? 3.45f : 2.9f,
              0.01f);
  EXPECT_EQ(pads(), 9);
  EXPECT_EQ(frogDoing("HeHua1"), "idle");

  // A touch on a frog sends it off at once, in its own way, and only once.
  game.tap("*/HeHua1/Frog");
  EXPECT_EQ(frogDoing("HeHua1"), "jump1");
  EXPECT_TRUE(ninfea("HeHua1", "isFall").asBool());
  game.wait(0.5f);
  gallery("shuiLian-play");
  EXPECT_EQ(started("shuiLian/jump1"), 1);
  // A replay would set the time back towards zero, so a later time proves that isFall stopped the
  // second touch.
  const float into = game.find("*/HeHua1/Frog")->get<Skeleton>()->animationTime();
  game.tap("*/HeHua1/Frog");
  EXPECT_GT(game.find("*/HeHua1/Frog")->get<Skeleton>()->animationTime(), into) << "a second touch starts nothing";

  // Pads pushed round knock each other about and feed the bar.
  for (int round = 0; round < 40 && !popup(); ++round) {
    // Listed afresh each round, since a pad that drifted out has been destroyed and replaced. With
    // nine pads the index runs 0, 4, 8, 3, 7, 2, 6, 1, 5, so each gets its turn.
    const std::vector<Ref<Object>> now = padsNow();
    stir(now.at(std::size_t(round * 4 % int(now.size()))), 1.2f);
  }
  gallery("shuiLian-end");
  EXPECT_TRUE(popup()) << "the bar was filled by pushing pads, at " << bar();
  EXPECT_EQ(pads(), 9) << "as many pads as the pond began with";
}

TEST_F(Pond, AFrogKeepsStillUnderAShortPushAndRollsOffUnderALongOne) {
  const Vec2 pad = game.pointOf("*/Pond/HeHua7");
  game.stroke({pad - Vec2(0, 100), pad + Vec2(60, -100)}, 0.3f);
  EXPECT_FALSE(ninfea("HeHua7", "isFall").asBool());
  EXPECT_EQ(frogDoing("HeHua7"), "idle");
  // This finger ends about 170 pixels from its press, past the 100 that startle a frog; the stroke
  // before it ended 60 pixels away.
  game.stroke({pad - Vec2(0, 100), pad + Vec2(170, -90)}, 0.4f);
  EXPECT_TRUE(ninfea("HeHua7", "isFall").asBool());
  EXPECT_EQ(frogDoing("HeHua7"), "gun1");
  EXPECT_EQ(started("shuiLian/jump"), 0) << "a roll is silent";
}

TEST_F(Pond, WaterTouchedBesideThePadsRingsAtOnce) {
  started("");
  game.tap(Vec2(540, 315));
  EXPECT_EQ(game.findAll("*/Ripples/Ripple(Clone)").size(), 1u);
  EXPECT_EQ(started("shuiLian/dip"), 1);
  game.wait(1.2f);
  EXPECT_TRUE(game.findAll("*/Ripples/Ripple(Clone)").empty()) << "the ring fades and is gone";
}

TEST_F(Pond, EachFrogHasAWayOfItsOwn) {
  const std::pair<const char*, const char*> frogs[] = {
      {"HeHua1", "jump1"}, {"HeHua3", "gun3"}, {"HeHua5", "jump2"}, {"HeHua7", "gun1"}, {"HeHua8", "gun2"}};
  for (const auto& [pad, animation] : frogs) {
    game.tap("*/Pond/" + std::string(pad) + "/Frog");
    EXPECT_EQ(frogDoing(pad), animation);
  }
}

TEST_F(Pond, APadPushedOntoTheBankIsReplacedWhereItBegan) {
  const Vec3 start = game.find("*/Pond/HeHua9")->position();
  const Vec2 from = game.pointOf("*/Pond/HeHua9");
  game.stroke({from, from - Vec2(0, 150), from - Vec2(0, 320)}, 1.2f);
  ASSERT_TRUE(game.waitUntil([&] { return !game.find("*/Pond/HeHua9"); }, 3)) << "the pad left the pond";
  // Outlasts the replacement's half-second pop-in.
  game.wait(0.6f);
  EXPECT_EQ(pads(), 9);
  const std::vector<Ref<Object>> spares = game.findAll("*/Pond/Spare*(Clone)");
  ASSERT_EQ(spares.size(), 1u);
  EXPECT_THAT(spares[0]->position(), IsNear(start, 0.3f));
}

}  // namespace
}  // namespace calm
