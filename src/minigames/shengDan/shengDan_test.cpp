#include "driver/PlayTest.h"
#include "engine/physics2d/Collider2D.h"

namespace calm {
namespace {

constexpr const char* kKey = "enterGame_shengDan";

// Points of the tree's picture, in its pixels with y down: over the needles of its three tiers, near their corners,
// on their slopes and in their middle; and beside each tier, or above the tip, where only snowy air is drawn.
constexpr std::array<Vec2, 9> kOverNeedles{{
    {130, 1180},
    {870, 1180},
    {500, 1100},
    {320, 1000},  // the lowest tier
    {180, 860},
    {820, 860},
    {500, 700},  // the middle one
    {280, 480},
    {720, 480},  // the top
}};
/// The foot of the trunk, below the lowest hem.
constexpr Vec2 kFoot{500, 1372};
constexpr std::array<Vec2, 4> kBesideTheTree{{{140, 1000}, {853, 700}, {178, 400}, {500, -40}}};

class ChristmasTree : public GameTest {
 protected:
  explicit ChristmasTree(Options options = {}) : GameTest(kKey, std::move(options), 1.5f) {}

  Ref<Object> ornament(const std::string& name) { return game.find("*/Ornaments/" + name); }
  bool isOnTree(Ref<Object> it) { return game.field(it->path(), "shengDan_Drag", "isOnTree").asBool(); }
  /// A point of the tree's picture, given in its pixels (y down), on the screen.
  Vec2 onPicture(Vec2 pixel) {
    constexpr Vec2 kMiddle{500, 700};
    constexpr float kTreeScale = 0.95f;
    return game.pointOf("*/Tree") + kTreeScale * Vec2(pixel.x - kMiddle.x, kMiddle.y - pixel.y);
  }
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
  carry(ball, onPicture(kOverNeedles[2]));
  EXPECT_TRUE(isOnTree(ball));
  EXPECT_THAT(game.run("sounds")["clips"].dump(), testing::HasSubstr("shengDan/hang"));
  EXPECT_GT(bar(), 0);
  // It hangs near the branch that it touched, not on a spot chosen for it, and stays there, upright.
  const Vec2 hung = game.pointOf(ball);
  EXPECT_LT(glm::distance(hung, onPicture(kOverNeedles[2])), 2);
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

  for (const auto& [name, number] : {std::pair("ball-sky", 3), {"bell", 5}, {"star", 8}, {"ball-honey", 0}}) {
    carry(ornament(name), onPicture(kOverNeedles.at(number)));
    EXPECT_TRUE(isOnTree(ornament(name))) << name;
  }
  gallery("shengDan-play");

  // A hung ornament can be taken down again: let go beside the tree, it falls.
  carry(ornament("ball-sky"), {100, 1400});
  game.wait(4);
  EXPECT_LT(game.pointOf(ornament("ball-sky")).y, 600);
  // On its way to its branch, each of these passes others.
  for (const auto& [name, number] : {std::pair("heart", 4), {"cane", 6}, {"ball-coral", 7}, {"cone", 1}}) {
    carry(ornament(name), onPicture(kOverNeedles.at(number)));
    EXPECT_TRUE(isOnTree(ornament(name))) << name;
  }
  game.wait(3);
  gallery("shengDan-end");
}

TEST_F(ChristmasTree, OrnamentsLetGoOverTheDrawnNeedlesHangAndThoseBesideTheTreeFall) {
  const std::array<const char*, 10> names{"cone", "ball-coral", "bell",       "ball-sky", "cane",
                                          "star", "parcel",     "ball-honey", "heart",    "ball-lilac"};
  for (std::size_t i = 0; i < kOverNeedles.size(); ++i) {
    const Ref<Object> it = ornament(names[i]);
    carry(it, onPicture(kOverNeedles[i]));
    EXPECT_TRUE(isOnTree(it)) << names[i] << " over " << kOverNeedles[i].x << ", " << kOverNeedles[i].y;
  }
  game.wait(2);
  for (std::size_t i = 0; i < kOverNeedles.size(); ++i) {
    EXPECT_LT(glm::distance(game.pointOf(ornament(names[i])), onPicture(kOverNeedles[i])), 2) << names[i];
  }
  // The last one left tries each place beside the tree in turn, and falls back to the snow from each.
  const Ref<Object> last = ornament(names.back());
  for (const Vec2& beside : kBesideTheTree) {
    carry(last, onPicture(beside));
    EXPECT_FALSE(isOnTree(last)) << beside.x << ", " << beside.y;
    game.wait(3);
    EXPECT_LT(game.pointOf(last).y, onPicture(kFoot).y)
        << "on the snow, below the tree's foot, from " << beside.x << ", " << beside.y;
  }
  EXPECT_EQ(game.state()["errors"].asInt(), 0);
}

TEST_F(ChristmasTree, TheOrnamentsLieInARowOnTheSnowClearOfTheTree) {
  const auto box = [](const Ref<Object>& it) { return it->get<BoxCollider2D>()->size.value_or(it->size()); };
  std::vector<Ref<Object>> all = game.findAll("*/Ornaments/*");
  ASSERT_EQ(all.size(), 10u);
  for (const Ref<Object>& it : all) {
    const Vec2 at = game.pointOf(it);
    EXPECT_LT(at.y + box(it).y / 2, onPicture(kFoot).y) << it->name << " lies below the tree's foot";
    EXPECT_GT(at.x - box(it).x / 2, 0) << it->name;
    EXPECT_LT(at.x + box(it).x / 2, Screen::width()) << it->name;
    for (const Ref<Object>& other : all) {
      if (other == it) continue;
      EXPECT_GE(std::abs(game.pointOf(other).x - at.x), (box(it).x + box(other).x) / 2) << it->name;
    }
  }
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
