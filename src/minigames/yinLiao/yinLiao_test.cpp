/*
 * Plays the fruit game with real strokes and checks what a cut leaves behind: pieces, shadows,
 * splashes and the bar. Waves are followed through the game's own curWavaNum and timer, so that
 * strokes land while fruits are in the air. One test slices directly, without the pointer, to
 * control the number of corners exactly. The last one plays whole waves in every look until the
 * popup stops the timer.
 */
#include "driver/PlayTest.h"
#include "engine/effects/Line.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/slice/Slicer.h"
#include "engine/ui/Canvas.h"

namespace calm {
namespace {

constexpr const char* kKey = "enterGame_yinLiao";

Json rootField(Play& game, const char* name) { return game.field("*yinLiao(Clone)", "enterGame_qieShuiGuo", name); }
std::vector<Ref<Sliceable>> pieces() { return Scene::findAll<Sliceable>(); }
float bar(Play& game) { return game.state()["bar"].asFloat(); }

void waitForWave(Play& game, int size) {
  // The field already holds the next wave's size once a wave is up: after nine fruits it reads 1.
  // Nine waves of 4 seconds make 36, so 40 seconds are enough to meet any size.
  ASSERT_TRUE(game.waitUntil([&] { return rootField(game, "curWavaNum").asInt() == size % 9 + 1; }, 40));
}

/// A quick stroke through the middle of a piece.
void swipe(Play& game, Ref<Sliceable> piece, Vec2 reach) {
  // The centre of mass follows a piece's shape, whereas the object's own position need not lie
  // inside a piece that was cut.
  const Vec2 middle = screenPointOf(piece->object(), piece->get<Body2D>()->centerOfMass());
  game.drag(middle - reach, middle + reach, 2 * Time::kFrame);
  // Gives the fruit's onUpdate time to notice the new pieces.
  game.frames(2);
}

TEST(FruitSlice, AFruitIsCutAgainAndAgainAndThreeCutsCount) {
  Play game;
  game.launch(kKey);
  waitForWave(game, 1);
  game.waitUntil([&] { return rootField(game, "timer").asFloat() > 1.2f; });
  game.gallery("yinLiao-whole");
  game.run("sounds");
  game.tap(Vec2(540, 500));
  game.wait(0.2f);
  EXPECT_EQ(game.run("sounds")["clips"].size(), 0u);

  const Vec2 strokes[] = {{-220, -220}, {-130, 130}, {0, 150}, {150, 0}};
  for (int cut = 1; cut <= 4; ++cut) {
    const std::size_t before = game.findAll("*/GameSpece/*/cutObj*/wuZi").size();
    swipe(game, pieces().back(), strokes[cut - 1]);
    // Checked right after the stroke, since a shadow lasts only 0.3 seconds. The fourth cut must
    // not show any.
    EXPECT_EQ(bool(game.find(format("*/GameSpece/*/daoYing_{}", cut))), cut <= 3);
    if (cut == 1) {
      // This stroke runs down and to the left, and is turned round before it is measured.
      EXPECT_NEAR(rootField(game, "angle").asFloat(), 45, 0.1f);
      EXPECT_EQ(pieces().size(), 2u);
      EXPECT_EQ(game.find("*/Stroke")->get<Trail>()->pointCount(), 3)
          << "where the tap was, and both ends of the stroke";
      // The first splash has left its piece and hangs directly below GameSpece.
      EXPECT_TRUE(game.find("*/GameSpece/wuZi"));
    } else {
      EXPECT_GT(game.findAll("*/GameSpece/*/cutObj*/wuZi").size(), before);
    }
    game.wait(0.25f);
    // The bar reads 2, 4, 6 and again 6.
    EXPECT_EQ(bar(game), 2 * std::min(cut, 3));
    game.gallery(format("yinLiao-cut{}", cut));
  }
  waitForWave(game, 2);
  // Two new fruits and nothing else: the first fruit and its splash are gone by now.
  EXPECT_EQ(game.find("*/GameSpece")->childCount(), 2);
  EXPECT_EQ(game.find("*/GameSpece")->child(0)->position(), game.find("*/BirthPoints/2")->position());
}

TEST(FruitSlice, ASliverIsHiddenButCounts) {
  Play game;
  game.launch(kKey);
  game.waitUntil([&] { return rootField(game, "timer").asFloat() > 1.4f; });
  // For 4, the cut runs from the edge 32-33 to the edge 36-37 and takes corners 33 to 36; for 5,
  // from 40-41 to 45-46 with corners 41 to 45. The outline therefore needs at least 47 points.
  for (int corners : {4, 5}) {
    // With the two ends of the cut, the small piece has six or seven corners.
    const Ref<Sliceable> piece = pieces().at(0);
    const std::vector<Vec2> outline = piece->get<PolygonCollider2D>()->points;
    const auto between = [&](int a, int b) {
      return Vec2(piece->object()->toWorld({lerp(outline[a], outline[b], 0.5f), 0}));
    };
    const Slice slice =
        piece->slice(between(8 * corners, 8 * corners + 1), between(9 * corners, 9 * corners + 1)).value();
    game.wait(0.2f);
    EXPECT_TRUE(slice.pieces[0]->activeSelf());
    EXPECT_EQ(slice.pieces[1]->activeSelf(), corners == 5);
  }
  // Two cuts at 2 each, although the first one's small piece was hidden.
  EXPECT_EQ(bar(game), 4);
}

TEST(FruitSlice, AShadowThatOutlivesItsFruitDoesNoHarm) {
  Play game;
  game.launch(kKey);
  // The fruit is destroyed at 3.9 seconds, so a shadow shown after 3.65 for 0.3 seconds is due to
  // be hidden only after that.
  game.waitUntil([&] { return rootField(game, "timer").asFloat() > 3.65f; });
  swipe(game, pieces().at(0), {0, 500});
  ASSERT_TRUE(game.find("*/GameSpece/*/daoYing_1"));
  game.wait(1);
}

using FruitSliceEverywhere = InEveryLook<PlayTest>;
CALM_IN_EVERY_LOOK(FruitSliceEverywhere);

TEST_P(FruitSliceEverywhere, WavesGrowUntilTheBarIsFullAndWaitForThePopup) {
  game.launch(kKey);
  for (int wave = 1; wave <= 30 && !game.state()["popup"].asBool(); ++wave) {
    const int size = (wave - 1) % 9 + 1;
    waitForWave(game, size);
    game.wait(1.3f);
    ASSERT_EQ(std::ssize(pieces()), size);
    if (wave == 1) gallery("yinLiao-start");
    for (int stroke = 0; stroke < 6 && bar(game) < 100; ++stroke) {
      // Strokes go round the pieces in turn and alternate between two slants, so that fresh cuts
      // cross older ones.
      swipe(game, pieces().at(stroke % pieces().size()), stroke % 2 ? Vec2(-260, 330) : Vec2(480, 170));
      game.wait(0.25f);
      if (wave == 7 && stroke == 0) gallery("yinLiao-play");
    }
    if (bar(game) >= 100) game.waitUntil([&] { return game.state()["popup"].asBool(); });
  }
  ASSERT_TRUE(game.state()["popup"].asBool());
  const Json stopped = rootField(game, "timer");
  game.wait(1);
  gallery("yinLiao-end");
  // Exactly equal, because the timer does not advance at all behind the popup.
  EXPECT_EQ(rootField(game, "timer"), stopped);
  game.closePopup();
  game.wait(0.5f);
  EXPECT_NE(rootField(game, "timer"), stopped);
}

}  // namespace
}  // namespace calm
