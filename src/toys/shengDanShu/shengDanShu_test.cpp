/*
 * Handles the tree's baubles with a simulated finger and checks which hang, fly or shatter, and
 * how the tree bends under a tilt. The helpers split a grip into carrying and letting go, because
 * what the finger does just before the lift decides the outcome. Baubles are looked up afresh by
 * number on each call, since hanging changes their parent and breaking removes them.
 */
#include "driver/Looks.h"
#include "engine/audio/Audio.h"
#include "engine/physics3d/Body.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "toys/shengDanShu/Pino.h"
#include "toys/tilt/TiltTesting.h"

namespace calm {
namespace {

using testing::Contains;
using testing::HasSubstr;

class ChristmasTreeToy : public testing::Test {
 protected:
  explicit ChristmasTreeToy(Options options = {}) : game(olderMenu(std::move(options))) {
    game.launch("enterGame_shengDan");
    game.wait(0.5f);
  }

  static std::string path(const std::string& name) { return "*enterGame_shengDan(Clone)/" + name; }
  /// Wherever it hangs.
  Ref<Object> bauble(int i) { return game.find("*/Bauble" + std::to_string(i)); }
  Ref<Body> body(int i) { return bauble(i)->get<Body>(); }
  Ref<Pino> toy() { return game.find("*enterGame_shengDan(Clone)")->get<Pino>(); }
  // Asks for the bauble's present place, so take the point just before the touch.
  Vec2 on(int i) { return game.pointOf(bauble(i)); }
  /// On the screen, in front of the needles.
  static Vec2 at(float x, float y) { return Vec2(Camera::main()->worldToScreen({x, y, Pino::kZAttaccata})); }
  // Also false for a bauble that has shattered; bauble(i) tells a loose one from one that is gone.
  bool hanging(int i) { return bauble(i) && !body(i)->isDynamic(); }

  /// Lifts a bauble, carries it there, and holds still before letting go.
  void hang(int i, Vec2 to) {
    carry(i, to);
    // Gives the bauble, which trails behind the finger, time to catch up, and makes the finger's
    // last movement zero, which hanging requires.
    game.wait(0.4f);
    game.up(0);
    game.frames(2);
  }
  /// Lifts a bauble and carries it there in a third of a second; the finger stays down.
  void carry(int i, Vec2 to) {
    const Vec2 from = on(i);
    game.down(0, from);
    game.frames(2);
    // Twenty even steps, one a frame: the first goes a twentieth of the way and the last lands
    // exactly on the target.
    for (int k = 1; k <= 20; ++k) {
      game.move(0, glm::mix(from, to, k / 20.f));
      game.frames(1);
    }
  }

  Play game;
};

using ChristmasTreeToyLooks = InEveryLook<ChristmasTreeToy>;
CALM_IN_EVERY_LOOK(ChristmasTreeToyLooks);

TEST_P(ChristmasTreeToyLooks, BaublesHangOnTheBranchesAndAShakeBreaksThem) {
  gallery("shengDanShu-start");
  Audio::takeStarted();
  hang(1, at(-1.2f, -3.6f));
  EXPECT_TRUE(hanging(1)) << "let go still over the branches, it stays";
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("shengDanShu/clink")));
  const Vec3 hung = bauble(1)->position();
  // The bauble's touch was switched off when it was first pressed and stays off while it hangs, so
  // this drag has nothing to take hold of.
  game.drag(on(1), at(3, 3), 0.3f);
  game.wait(0.3f);
  EXPECT_TRUE(hanging(1) && glm::distance(bauble(1)->position(), hung) < 0.2f) << "a hung bauble stays put";
  // Two more on other parts of the tree, so that the shake has several hanging baubles to break at
  // once.
  hang(8, at(0.6f, 0.4f));
  hang(4, at(1.4f, -1.6f));
  EXPECT_TRUE(hanging(8) && hanging(4));
  gallery("shengDanShu-play");

  game.shake();
  gallery("shengDanShu-shatter");
  game.wait(0.3f);
  EXPECT_FALSE(bauble(1) || bauble(8) || bauble(4)) << "a shake breaks every hanging bauble";
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("shengDanShu/shatter")));
  ASSERT_TRUE(game.find(path("Shards/Shards1"))) << "its shards are shown, and stay when it has gone";
  // These were never hung, so their bodies are still dynamic and the shake only gives them a new
  // velocity.
  for (int loose : {2, 3, 5, 6, 7}) EXPECT_TRUE(bauble(loose)) << "a shake only flings a loose bauble";
  game.wait(1.5f);
  EXPECT_LT(game.find(path("Shards/Shards1/Shard1"))->position().y, -5.5f) << "the shards fall to the floor";
  gallery("shengDanShu-end");
}

TEST_P(ChristmasTreeToyLooks, TheTreeBendsWithThePhonesTilt) {
  const Ref<MeshRenderer> tree = game.find(path("Tree"))->get<MeshRenderer>();
  ASSERT_EQ(tree->bones().size(), 6u) << "the needles are skinned to the trunk's foot and the five bones above it";
  // Taken before the tilt, as the measure for the bent tree.
  const Bounds upright = tree->bounds();
  const float tip = game.find("*/Tip")->position().x;
  gallery("shengDanShu-sway-before");
  // The two parts make a vector about 1 g long: 0.81 + 0.19 = 1.00. Its x gives the tree a push of
  // 0.9 * 0.02 = 0.018.
  game.tilt({0.9f, -0.44f, 0});
  game.wait(2);
  gallery("shengDanShu-sway-after");
  EXPECT_GT(game.find("*/Tip")->position().x - tip, 0.5f) << "the tip leans the way the phone does";
  // The tip alone would only prove that the bones move; the bounds show that the drawn mesh
  // follows them.
  EXPECT_GT(tree->bounds().center().x - upright.center().x, 0.1f) << "and the needles are drawn bent with it";
  game.tilt({0, -1, 0});
  game.wait(4);
  EXPECT_NEAR(game.find("*/Tip")->position().x, tip, 0.1f) << "held upright, it springs back";
}

// The finger's last movement decides: a bauble let go in motion over the branches flies off; however fast the flick,
// it flies no faster than the toy's limit.
TEST_F(ChristmasTreeToy, ABaubleLetGoInMotionIsThrownAndAFlickIsCapped) {
  struct Case {
    const char* what;
    Vec2 from, to;
  } const cases[] = {
      {"a slow slide", at(-1.6f, -3.4f), at(-0.8f, -3.2f)},
      {"a flick across the screen", at(-3.5f, -3.6f), at(3.5f, 3.5f)},
  };
  // Each case takes a fresh bauble, number 2 and then 3, as the one before has been thrown.
  int i = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    carry(i, c.from);
    // Lets the bauble arrive over the starting point, so only the three moves below count as
    // motion.
    game.wait(0.3f);
    // The slide covers about 0.27 units a frame, above the 0.08 that counts as still. The flick
    // covers about 3.3, which at the default potenzaThrow of 60 would give nearly 200 without the
    // cap.
    for (int k = 1; k <= 3; ++k) {
      game.move(0, glm::mix(c.from, c.to, k / 3.f));
      game.frames(1);
    }
    game.up(0);
    game.frames(1);
    EXPECT_FALSE(hanging(i));
    // Still under the toy's root, so no branch has taken it.
    EXPECT_EQ(bauble(i)->parent(), game.find("*enterGame_shengDan(Clone)"));
    EXPECT_GT(body(i)->speed(), 0.5f);
    // The margin allows for what gravity adds in the frame after the release.
    EXPECT_LE(body(i)->speed(), toy()->velocitaMassima + 0.5f);
    ++i;
  }
}

// A bauble dropped from a little way up stays whole; flung at the floor it shatters.
TEST_F(ChristmasTreeToy, BreaksOnAHardImpactOnly) {
  // The same still release as over the branches, but here the ray meets no branch, so the bauble
  // drops.
  hang(5, at(-4.2f, -3.6f));
  EXPECT_FALSE(hanging(5)) << "beside the tree there is nothing to hang on";
  game.wait(1.5f);
  ASSERT_TRUE(bauble(5)) << "dropped gently, it stays whole";
  EXPECT_LT(bauble(5)->position().y, -5.5f) << "it came down";

  Audio::takeStarted();
  carry(6, at(2.5f, 2.5f));
  game.wait(0.3f);
  // Nine units down in three frames is far beyond the cap, so it starts at velocitaMassima, by
  // default 24 against a breaking speed of 10.
  for (int k = 1; k <= 3; ++k) {
    game.move(0, glm::mix(at(2.5f, 2.5f), at(2.5f, -6.5f), k / 3.f));
    game.frames(1);
  }
  game.up(0);
  game.wait(1);
  EXPECT_FALSE(bauble(6)) << "flung at the floor, it shatters";
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("shengDanShu/shatter")));
  // The shards carry the number of their bauble, which shows that it was the flung one that broke.
  EXPECT_TRUE(game.find(path("Shards/Shards6")));
}

}  // namespace
}  // namespace calm
