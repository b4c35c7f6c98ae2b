#include "driver/PlayTest.h"
#include "engine/physics2d/Body2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace calm {
namespace {

constexpr const char* kKey = "enterGame_paoPao";
constexpr const char* kRoot = "*paoPao(Clone)";
constexpr const char* kBubbles = "*/Bubbles/PaoPao*";

class FloatingBubbles : public GameTest {
 protected:
  explicit FloatingBubbles(Options options = {}) : GameTest(kKey, std::move(options), 1) {}

  float rootField(const char* name) { return game.field(kRoot, "enterGame_paoPao", name).asFloat(); }
  bool isDie(Ref<Object> bubble) { return game.field(bubble->path(), "paoPao_iPointButton", "isDie").asBool(); }

  std::vector<Ref<Object>> bubbles() {
    std::vector<Ref<Object>> all = game.findAll(kBubbles);
    std::erase_if(all, [](Ref<Object> it) { return it->parent()->name != "Bubbles"; });
    return all;
  }
  /// A bubble that can be popped and is well inside the screen, below the overlay.
  Ref<Object> poppable() {
    for (Ref<Object> bubble : bubbles()) {
      const Vec2 at = game.pointOf(bubble);
      if (!isDie(bubble) && at.x > 120 && at.x < 960 && at.y > 200 && at.y < float(Screen::height()) - 260)
        return bubble;
    }
    return {};
  }
  bool popAny() {
    game.waitUntil([&] { return bool(poppable()); }, 5);
    const Ref<Object> bubble = poppable();
    if (!bubble) return false;
    game.tap(game.pointOf(bubble));
    return true;
  }
};

using FloatingBubblesLooks = InEveryLook<FloatingBubbles>;
CALM_IN_EVERY_LOOK(FloatingBubblesLooks);

TEST_P(FloatingBubblesLooks, PopUnderTheFingerAndComeBackFromBelow) {
  gallery("paoPao-start");
  // The walls stand on the line through their places on the two shapes of screen.
  const bool tall = GetParam().height == 2400;
  EXPECT_FLOAT_EQ(rootField("minX"), tall ? -5.69f : -6.98f);
  EXPECT_FLOAT_EQ(rootField("maxX"), tall ? 5.1f : 6.38f);
  EXPECT_FLOAT_EQ(game.find("*/Walls/Left")->position().x, rootField("minX"));

  game.run("sounds");
  const Ref<Object> bubble = poppable();
  ASSERT_TRUE(bubble);
  game.down(0, game.pointOf(bubble));
  game.frames(2);
  const Vec3 where = bubble->position();
  EXPECT_TRUE(isDie(bubble));
  EXPECT_FALSE(bubble->find("spr")->get<SpriteRenderer>()->enabled());
  EXPECT_THAT(game.run("sounds")["clips"].dump(), testing::HasSubstr("paoPao/pop"));
  int bursts = 0;
  for (const char* style : {"cuiPians/yangShi_1", "cuiPians/yangShi_2", "cuiPians/yangShi_3"}) {
    bursts += bubble->find(style)->activeInHierarchy();
  }
  EXPECT_EQ(bursts, 1);
  game.frames(8);
  game.up(0);
  gallery("paoPao-play");
  EXPECT_FLOAT_EQ(bar(), 1);

  // It stays where it burst until its pieces are gone, then rises from below the screen.
  game.wait(0.3f);
  EXPECT_EQ(bubble->position(), where);
  game.wait(0.4f);
  EXPECT_LT(game.pointOf(bubble).y, 0);
  EXPECT_TRUE(bubble->find("spr")->get<SpriteRenderer>()->enabled());

  // A finger held down and drawn across the screen pops what it passes over.
  const float before = bar();
  game.stroke({{100, 500}, {980, 900}, {100, 1300}, {980, 1500}}, 1.2f);
  EXPECT_GT(bar(), before);
  gallery("paoPao-end");
}

TEST_F(FloatingBubbles, AReturnedBubbleCannotBePoppedForASecondAndIsOutOfSightTheWhile) {
  const Ref<Object> bubble = poppable();
  ASSERT_TRUE(bubble);
  game.tap(game.pointOf(bubble));
  game.tap(game.pointOf(bubble));
  EXPECT_FLOAT_EQ(bar(), 1) << "a popped bubble does not pop again";
  const Ref<SpriteRenderer> film = bubble->find("spr")->get<SpriteRenderer>();
  ASSERT_TRUE(game.waitUntil([&] { return film->enabled(); }, 1));
  const double back = Time::now();

  // The picture's top edge, glow and all, in screen pixels.
  const auto topEdge = [&] {
    const Vec3 top = film->object()->position() + Vec3(0, film->size.y / 2 * film->object()->worldScale().y, 0);
    return Camera::main()->worldToScreen(top).y;
  };
  bool seen = false;
  while (!seen && Time::now() - back < 3) {
    game.frames(1);
    seen = topEdge() > 0;
    if (Time::now() - back < 0.95) {
      ASSERT_TRUE(isDie(bubble));
    }
    if (seen) {
      ASSERT_FALSE(isDie(bubble)) << "in sight but not poppable, " << Time::now() - back << " s after it came back";
    }
  }
  ASSERT_TRUE(seen);

  // A newcomer's tap on it as soon as it is well in sight pops it.
  ASSERT_TRUE(game.waitUntil([&] { return game.pointOf(bubble).y > 150; }, 1));
  game.tap(game.pointOf(bubble));
  EXPECT_FLOAT_EQ(bar(), 2);
}

TEST_F(FloatingBubbles, TheGlowFadesOutInsideThePicture) {
  // A glow that reaches the picture's edge is cut off square round the bubble.
  const Bitmap picture = Resources::require<Sprite>("paoPao/bubble")->copyPixels();
  int strongest = 0;
  for (int i = 0; i < picture.width; ++i) {
    for (const int y : {0, picture.height - 1}) strongest = std::max<int>(strongest, picture.at(i, y).a);
  }
  for (int i = 0; i < picture.height; ++i) {
    for (const int x : {0, picture.width - 1}) strongest = std::max<int>(strongest, picture.at(x, i).a);
  }
  EXPECT_LE(strongest, 2);
}

TEST_F(FloatingBubbles, WhenEveryWayBackIsTakenTheFirstIsUsedAgain) {
  const std::vector<Ref<Object>> points = game.findAll("*/StartPoints/*");
  ASSERT_EQ(points.size(), 6u);
  // Six pops within a second: five bubbles take points 1 to 5, the sixth point 1 again. Point 0 is never used.
  std::vector<Ref<Object>> popped;
  for (int i = 0; i < 6; ++i) {
    const Ref<Object> bubble = poppable();
    ASSERT_TRUE(bubble);
    game.down(0, game.pointOf(bubble));
    game.frames(1);
    game.up(0);
    game.frames(1);
    popped.push_back(bubble);
  }
  // Each one's way back, noted in the frame in which it comes back.
  std::vector<int> ways(popped.size(), -1);
  for (int frame = 0; frame < 90 && std::ranges::count(ways, -1) > 0; ++frame) {
    game.frames(1);
    for (std::size_t i = 0; i < popped.size(); ++i) {
      if (ways[i] >= 0 || !popped[i]->find("spr")->get<SpriteRenderer>()->enabled()) continue;
      const auto near = std::ranges::find_if(points, [&](Ref<Object> point) {
        return glm::distance(Vec2(point->position()), Vec2(popped[i]->position())) < 0.5f;
      });
      ways[i] = int(near - points.begin());
    }
  }
  EXPECT_THAT(ways, testing::ElementsAre(1, 2, 3, 4, 5, 1));
}

TEST_F(FloatingBubbles, DriftBetweenTheWallsWithoutEscapingAndRiseBriskly) {
  // Left alone for a minute and then shaken up by pops, every bubble stays between the walls, and those that come
  // back rise quickly rather than crawl.
  const float left = rootField("minX"), right = rootField("maxX");
  float fastest = 0;
  for (int second = 0; second < 60; ++second) {
    if (second % 4 == 0) popAny();
    game.wait(1);
    for (Ref<Object> bubble : bubbles()) {
      const Vec3 at = bubble->position();
      // The walls' faces lie a little beyond the places that the game gives them.
      ASSERT_GT(at.x, left + 0.26f) << bubble->name << " at " << second << " s";
      ASSERT_LT(at.x, right + 0.33f) << bubble->name << " at " << second << " s";
      ASSERT_GT(at.y, -24.f);
      ASSERT_LT(at.y, 8.9f);
      fastest = std::max(fastest, glm::length(bubble->get<Body2D>()->velocity()));
    }
  }
  EXPECT_GT(fastest, 5) << "units a second";
}

TEST_F(FloatingBubbles, EveryPopAddsOneEvenWithTheBarNearlyFull) {
  for (int pop = 0; pop < 96; ++pop) {
    ASSERT_TRUE(popAny());
    game.wait(0.1f);
  }
  EXPECT_FLOAT_EQ(bar(), 96);
  for (int pop = 0; pop < 3; ++pop) {
    ASSERT_TRUE(popAny());
    game.wait(0.1f);
  }
  EXPECT_FLOAT_EQ(bar(), 99);
  ASSERT_TRUE(popAny());
  game.wait(2);
  EXPECT_TRUE(game.state()["popup"].asBool());
  game.closePopup();
  EXPECT_EQ(bar(), 0);
  ASSERT_TRUE(popAny());
  game.wait(0.1f);
  EXPECT_FLOAT_EQ(bar(), 1);
}

}  // namespace
}  // namespace calm
