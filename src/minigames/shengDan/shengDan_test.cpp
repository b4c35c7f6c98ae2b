#include "driver/PlayTest.h"

namespace calm {
namespace {

constexpr const char* kKey = "enterGame_shengDan";

class ChristmasTree : public GameTest {
 protected:
  explicit ChristmasTree(Options options = {}) : GameTest(kKey, std::move(options), 1.5f) {}

  Ref<Object> ornament(const std::string& name) { return game.find("*/Ornaments/" + name); }
  bool isOnTree(Ref<Object> it) { return game.field(it->path(), "shengDan_Drag", "isOnTree").asBool(); }
  Vec2 place(int number) { return game.pointOf(format("*/Tree/Place{}", number)); }
  int flakes() {
    std::vector<Ref<Object>> all = game.findAll("*/GameCanvas/Snow/Flake*");
    return int(all.size());
  }

  /// Picks the ornament up by its middle and lets it go at `to`.
  void carry(Ref<Object> it, Vec2 to, float seconds = 0.6f) { game.drag(game.pointOf(it), to, seconds); }
};

using ChristmasTreeLooks = InEveryLook<ChristmasTree>;
CALM_IN_EVERY_LOOK(ChristmasTreeLooks);

TEST_P(ChristmasTreeLooks, OrnamentsHangWhereTheyAreLetGoOnTheBranchesAndFallElsewhere) {
  gallery("shengDan-start");
  EXPECT_THAT(game.run("sounds")["clips"].dump(), testing::HasSubstr("shengDan/music"));

  const Ref<Object> ball = ornament("ball-lilac");
  const Vec2 freed = game.pointOf(ball);
  carry(ball, place(7));
  EXPECT_TRUE(isOnTree(ball));
  EXPECT_THAT(game.run("sounds")["clips"].dump(), testing::HasSubstr("shengDan/hang"));
  EXPECT_GT(bar(), 0);
  // It hangs near the branch that it touched, not on a spot chosen for it, and stays there, upright.
  const Vec2 hung = game.pointOf(ball);
  EXPECT_LT(glm::distance(hung, place(7)), 110);
  game.wait(2);
  EXPECT_EQ(game.pointOf(ball), hung);
  EXPECT_NEAR(ball->localEuler().z, 0, 0.01f);

  // Let go in the open sky, the parcel falls and comes to rest on the snow, where it can be picked up again.
  // It is let go above the place that the ball has left, clear of the branches, which would catch it.
  const Ref<Object> parcel = ornament("parcel");
  carry(parcel, {freed.x, 1300});
  EXPECT_FALSE(isOnTree(parcel));
  game.wait(0.8f);
  EXPECT_LT(game.pointOf(parcel).y, 1200);
  game.wait(3);
  EXPECT_NEAR(game.pointOf(parcel).y, freed.y, 30);

  for (const auto& [name, number] : {std::pair("ball-sky", 12), {"bell", 18}, {"star", 24}, {"ball-honey", 3}}) {
    carry(ornament(name), place(number));
    EXPECT_TRUE(isOnTree(ornament(name))) << name;
  }
  gallery("shengDan-play");

  // A hung ornament can be taken down again: let go beside the tree, it falls.
  carry(ornament("ball-sky"), {100, 1400});
  game.wait(4);
  EXPECT_LT(game.pointOf(ornament("ball-sky")).y, 600);
  // On its way to its branch, each of these passes others.
  for (const auto& [name, number] : {std::pair("heart", 9), {"cane", 16}, {"ball-coral", 20}, {"cone", 2}}) {
    carry(ornament(name), place(number));
    EXPECT_TRUE(isOnTree(ornament(name))) << name;
  }
  game.wait(3);
  gallery("shengDan-end");
}

TEST_F(ChristmasTree, ADragThatWouldCrossABoundLeavesTheOrnamentWhereItWas) {
  // The cone lies at the left, where no branch is in its way as it goes up.
  const Ref<Object> ball = ornament("cone");
  const Vec2 start = game.pointOf(ball);
  const float top = game.find("*/Bounds/MaxY")->position().y;
  game.down(0, start);
  game.frames(2);
  game.move(0, start + Vec2(0, 300));
  game.frames(2);
  const Vec2 held = game.pointOf(ball);
  EXPECT_NEAR(held.y, start.y + 300, 1);
  const float before = bar();
  game.move(0, {start.x, top + 50});
  game.frames(2);
  EXPECT_EQ(game.pointOf(ball), held) << "the move beyond the top is refused";
  EXPECT_FLOAT_EQ(bar(), before + 0.1f) << "and still reported";
  game.move(0, {start.x, top - 100});
  game.frames(2);
  EXPECT_NEAR(game.pointOf(ball).y, top - 100, 1) << "the next move inside is made at once";
  game.up(0);
  game.frames(1);
}

TEST_F(ChristmasTree, SnowFallsInTwoBurstsEveryFiveSecondsAndMeltsAway) {
  // Five kinds of flake, two bursts at the start and two every five seconds after.
  EXPECT_EQ(flakes(), 10);
  const Ref<Object> flake = game.find("*/GameCanvas/Snow/Flake*");
  const float high = game.pointOf(flake).y;
  game.wait(4);
  EXPECT_EQ(flakes(), 20);
  EXPECT_LT(game.pointOf(flake).y, high - 300) << "it drifts down";
  // Each lives 10 to 15 seconds.
  game.wait(12);
  EXPECT_FALSE(bool(flake));
  EXPECT_LE(flakes(), 30);
  EXPECT_GE(flakes(), 20);
}

TEST_F(ChristmasTree, EveryDragStepFeedsTheBarATenthUntilItIsFull) {
  const Ref<Object> ball = ornament("ball-lilac");
  game.down(0, game.pointOf(ball));
  game.frames(1);
  int steps = 0;
  for (int frame = 0; frame < 1200 && !game.state()["popup"].asBool(); ++frame) {
    const float angle = float(frame) * 0.05f;
    game.move(0, {540 + 300 * std::cos(angle), 1100 + 300 * std::sin(angle)});
    game.frames(1);
    ++steps;
    if (steps == 100) {
      EXPECT_NEAR(bar(), 10, 0.3f);
    }
  }
  game.up(0);
  game.wait(2);
  EXPECT_TRUE(game.state()["popup"].asBool());
  game.closePopup();
  EXPECT_EQ(bar(), 0);
}

}  // namespace
}  // namespace calm
