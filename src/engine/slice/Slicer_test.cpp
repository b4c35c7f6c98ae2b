/*
 * Cuts a square in a small scene and checks the two halves by area, place, motion and colour. The
 * first two tests call slice() directly, while the third drags a finger over the screen so that a
 * SpriteSlicer makes the cut. Every test spawns kScene afresh in its own Fixture, so no cut
 * carries over.
 */
#include "engine/slice/Slicer.h"

#include "driver/Testing.h"
#include "engine/physics2d/Collider2D.h"

namespace calm {
namespace {

// A hundred pixels to a unit, with a square of side 4 in the middle of the screen.
constexpr const char* kScene = R"({"name": "Scene", "children": [
  {"name": "Camera", "position": [0, 0, -10], "Camera": {"orthographic": true, "orthographicSize": 9.6, "background": "#000000"}},
  {"name": "First", "SpriteSlicer": {"addForce": false}},
  {"name": "Second", "SpriteSlicer": {"force": 3}},
  {"name": "Table", "children": [{"name": "Cake", "Sliceable": {}, "SlicedSprite": {}, "children": [{"name": "Cherry"}],
    "Body2D": {"useGravity": false, "angularDrag": 0},
    "PolygonCollider2D": {"collidesWith": [], "points": [[-2, -2], [2, -2], [2, 2], [-2, 2]]}}]}]})";

// Sums the cross products of neighbouring corners, which gives twice the area. The sign is kept,
// so a piece passes only if its points run counter-clockwise; the scene's square gives 4 * 8 / 2 =
// 16.
float areaOf(Ref<Object> piece) {
  const std::vector<Vec2>& points = piece->get<PolygonCollider2D>()->points;
  float twice = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec2 a = points[i], b = points[(i + 1) % points.size()];
    twice += a.x * b.y - a.y * b.x;
  }
  return twice / 2;
}

// At 100 pixels per unit, 400 pixels make 4 units, the side of the collider's square.
Asset<Sprite> plain(Pixel colour) { return Sprite::create(Texture::create(Bitmap(400, 400, colour))); }

TEST(Slicer, PiecesAreMovingCopiesThatCanBeCutAgain) {
  Fixture game;
  const Ref<Object> table = game.spawn(kScene)->find("Table"), cake = table->child(0);
  cake->setPosition({1, 0, 0});
  // Moved and turned, so that a mix-up of world and object space would show. In the world the
  // square now covers x from -1 to 3 and y from -2 to 2.
  cake->setEuler({0, 0, 90});
  cake->get<Body2D>()->setVelocity({2, 1});
  cake->get<Body2D>()->setAngularVelocity(30);

  // The stroke runs to the right, so its left side, pieces[0], is the top: 4 by 1 against 4 by 3
  // below.
  const std::optional<Slice> slice = cake->get<Sliceable>()->slice({-5, 1}, {5, 1});
  ASSERT_TRUE(slice);
  EXPECT_THAT(slice->entry, IsNear(Vec2(-1, 1), 1e-4f));
  EXPECT_THAT(slice->exit, IsNear(Vec2(3, 1), 1e-4f));
  const auto [top, bottom] = slice->pieces;
  EXPECT_NEAR(areaOf(top), 4, 1e-3f);
  EXPECT_NEAR(areaOf(bottom), 12, 1e-3f);
  EXPECT_TRUE(top->get<Collider2D>()->contains({1, 1.5f}));
  EXPECT_EQ(bottom->name, "Cake 2");
  EXPECT_TRUE(bottom->find("Cherry"));
  EXPECT_THAT(bottom->get<Body2D>()->velocity(), IsNear(Vec2(2, 1), 1e-4f));
  EXPECT_NEAR(bottom->get<Body2D>()->angularVelocity(), 30, 1e-3f);

  // Through two corners, which both pieces keep, once each.
  const Ref<Object> wedge = bottom->get<Sliceable>()->slice({-1, -2}, {3, 1}).value().pieces[0];
  EXPECT_EQ(wedge->get<PolygonCollider2D>()->points.size(), 3u);
  EXPECT_NEAR(areaOf(wedge), 6, 1e-3f);
  game.frames();
  EXPECT_FALSE(cake);
  // The top piece and the two halves of the bottom one; both objects that were cut are gone.
  EXPECT_EQ(table->childCount(), 3);
}

TEST(Slicer, LeavesWholeWhatAStrokeDoesNotCross) {
  Fixture game;
  Sliceable& cake = *game.spawn(kScene)->getBelow<Sliceable>();
  const Cut strokes[] = {
      {{-5, 3}, {5, 3}},    // beside it
      {{-5, -2}, {5, -2}},  // along an edge
      {{5, -2}, {-5, -2}},  // and back
      {{0, 4}, {4, 0}},     // over a corner
      {{-5, 0}, {-1, 0}},   // not far enough
      {{0, 0}, {0, 0}},     // a tap
      {{NAN, 0}, {5, 0}},
  };
  // One cake serves for all strokes, since a refused cut must leave it as it was. A failure prints
  // the index of the stroke.
  for (const Cut& stroke : strokes) EXPECT_FALSE(cake.slice(stroke.from, stroke.to)) << &stroke - strokes;
}

TEST(Slicer, TheCurrentSlicerCutsOnReleaseAndPiecesShowSkinAndFace) {
  Fixture game;
  const Ref<Object> scene = game.spawn(kScene), table = scene->find("Table");
  const Pixel skin{0, 255, 0, 255};
  scene->getBelow<SlicedSprite>()->sprite = plain(skin);
  scene->getBelow<SlicedSprite>()->cutFace = plain({255, 0, 0, 255});

  game.down(0, {100, 960});
  game.frames();
  game.move(0, {900, 960});
  game.frames();
  EXPECT_EQ(table->childCount(), 1);
  game.up(0);
  game.frames();
  ASSERT_EQ(table->childCount(), 2);

  // Only the slicer named Second pushes, so the distance also shows which of the two acted.
  game.wait(1);  // each half is now three units from where it was
  const Bitmap picture = game.picture();
  // Reads the middle column at y units from the picture's centre; the camera shows 2 * 9.6 = 19.2
  // units of height.
  const auto at = [&](float y) { return picture.at(picture.width / 2, int(picture.height * (0.5f + y / 19.2f))); };
  EXPECT_EQ(at(4.6f), skin);
  EXPECT_EQ(at(-4.6f), skin);
  EXPECT_GT(at(3).r, 200);
  EXPECT_EQ(at(1.4f).g, 0);
}

}  // namespace
}  // namespace calm
