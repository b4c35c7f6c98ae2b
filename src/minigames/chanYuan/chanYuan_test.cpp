#include "driver/PlayTest.h"
#include "engine/ui/Text.h"

namespace calm {
namespace {

constexpr const char* kRoot = "*enterGame_chanYuan(Clone)";
/// The camera shows 10.8 units across the 1080 pixels of every screen.
constexpr float kPixelsPerUnit = 100;

class BeanPicking : public GameTest {
 protected:
  explicit BeanPicking(Options options = {}) : GameTest("enterGame_chanYuan", std::move(options)) {}

  Json field(const char* name) { return game.field(kRoot, "enterGame_chanYuan", name); }
  int count() { return field("penZiDouZiCount").asInt(); }
  bool spoiling() { return field("isDieing").asBool(); }
  std::string shown() { return game.find("*/Counter/Count")->get<Text>()->text; }
  bool inPen(Ref<Object> bean) { return game.field(bean->path(), "jianDouZi_douZi", "isInPen").asBool(); }
  std::vector<Ref<Object>> onCloth() {
    std::vector<Ref<Object>> left;
    for (Ref<Object> bean : game.findAll("*/Beans/douZi_*")) {
      if (bean->parent()->name == "Beans" && !inPen(bean)) left.push_back(bean);
    }
    return left;
  }
  /// The screen point `offset` units from the middle of the bowl.
  Vec2 inBowl(Vec2 offset) { return game.pointOf("*/Pen") + offset * kPixelsPerUnit; }

  /// Takes the bean and lowers it into the bowl from straight above its place there, so that it crosses no bean
  /// that lies lower in the bowl.
  void lower(Ref<Object> bean, Vec2 offset) {
    game.stroke({game.pointOf(bean), inBowl({offset.x, 3.8f}), inBowl(offset)}, 0.3f);
    game.wait(0.15f);
  }
};

/// Places in the bowl a bean's width apart, the lowest first.
std::vector<Vec2> bowlPlaces() {
  std::vector<Vec2> places;
  for (int row = -5; row <= 5; ++row) {
    for (int column = -5; column <= 5; ++column) {
      const Vec2 at{0.64f * (float(column) + 0.5f * float(row % 2)), 0.56f * float(row)};
      if (glm::length(at) < 2.4f) places.push_back(at);
    }
  }
  std::ranges::stable_sort(places, {}, [](Vec2 at) { return at.y; });
  return places;
}

using BeanPickingLooks = InEveryLook<BeanPicking>;
CALM_IN_EVERY_LOOK(BeanPickingLooks);

TEST_P(BeanPickingLooks, FillsTheBowlBeanByBeanAndScattersThemAnewWhenAllAreIn) {
  gallery("chanYuan-start");
  EXPECT_EQ(onCloth().size(), 40u);
  const std::vector<Vec2> places = bowlPlaces();
  ASSERT_GE(places.size(), 40u);

  const float before = bar();
  for (int i = 0; i < 40; ++i) {
    const std::vector<Ref<Object>> left = onCloth();
    ASSERT_EQ(int(left.size()), 40 - i);
    lower(left.front(), places[std::size_t(i)]);
    ASSERT_EQ(count(), i + 1) << "no bean was knocked out";
    ASSERT_FALSE(spoiling() && i < 39);
    if (i == 20) gallery("chanYuan-play");
  }
  EXPECT_EQ(shown(), "40");
  EXPECT_NEAR(bar() - before, 80, 0.01);
  EXPECT_TRUE(spoiling()) << "a full bowl freezes the beans until they are scattered";
  game.wait(0.4f);
  gallery("chanYuan-end");

  ASSERT_TRUE(game.waitUntil([&] { return !spoiling(); }, 3)) << "a full bowl ends the round";
  game.wait(0.5f);
  EXPECT_EQ(count(), 0);
  EXPECT_EQ(shown(), "0");
  EXPECT_EQ(onCloth().size(), 40u);
  EXPECT_FALSE(spoiling());
}

TEST_F(BeanPicking, DraggedInAndOutAgainCountsOnceAndSpoilsNothing) {
  const float before = bar();
  const Ref<Object> bean = onCloth().front();
  game.stroke({game.pointOf(bean), inBowl({0, 0}), inBowl({-4.6f, 2.5f})}, 0.6f);
  game.wait(0.3f);
  EXPECT_NEAR(bar() - before, 2, 0.01);
  EXPECT_EQ(count(), 0);
  EXPECT_EQ(shown(), "0");
  EXPECT_FALSE(spoiling());
}

// A bean pushed out of the bowl spoils the game once; the scatter that follows moves the beans that were in the bowl
// out of it again, and that is no new spill.
TEST_F(BeanPicking, AKnockedOutBeanScattersTheBeansOnceAndThePlayGoesOn) {
  const std::vector<Ref<Object>> left = onCloth();
  lower(left[0], {-1.5f, 0.5f});
  lower(left[1], {0, -2.2f});
  ASSERT_EQ(count(), 2);
  // The third bean is taken into the bowl and pushed slowly on over the rim, shoving the second out ahead of it.
  game.down(0, game.pointOf(left[2]));
  game.frames(2);
  game.move(0, inBowl({0, 3.8f}));
  game.frames(2);
  game.move(0, inBowl({0, -1.2f}));
  game.frames(2);
  for (float y = -1.2f; y > -4; y -= 0.04f) {
    game.move(0, inBowl({0, y}));
    game.frames(1);
  }
  game.up(0);
  ASSERT_TRUE(game.waitUntil([&] { return spoiling(); }, 1)) << "the first bean was knocked out";
  EXPECT_TRUE(game.find("*/GameCanvas/Spoiled"));
  const Vec3 held = left[3]->position();
  game.drag(game.pointOf(left[3]), inBowl({0, 1}), 0.3f);
  EXPECT_THAT(left[3]->position(), IsNear(held, 0.3f)) << "the beans keep still until they are scattered";

  ASSERT_TRUE(game.waitUntil([&] { return !spoiling(); }, 2.5f));
  game.wait(1);
  EXPECT_FALSE(spoiling()) << "the scatter spoiled the new game";
  EXPECT_EQ(count(), 0);
  EXPECT_EQ(onCloth().size(), 40u);
  lower(onCloth().front(), {0, 0});
  EXPECT_EQ(count(), 1);
}

}  // namespace
}  // namespace calm
