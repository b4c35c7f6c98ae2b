#include "driver/PlayTest.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "toys/fenBi/Pennello.h"

namespace calm {
namespace {

class Chalkboard : public GameTest {
 protected:
  explicit Chalkboard(Options options = {}) : GameTest("enterGame_fenBi", std::move(options)) {
    painter = game.find("*/Painter")->get<Pennello>();
  }

  const Bitmap& sheet() { return painter->materialeFoglio->texture->bitmap(); }
  /// Texels with chalk on them; the eraser leaves only a faint haze.
  int chalked() {
    return int(std::ranges::count_if(sheet().pixels, [](Pixel p) { return p.a > 64; }));
  }
  /// The board's texel under the chalk's tip for a finger at a screen point.
  Int2 texelUnder(Vec2 finger) {
    const std::optional<RayHit> hit = Physics::raycast(Camera::main()->screenRay(painter->handOffsetTouchPos(finger)));
    EXPECT_TRUE(hit);
    return hit ? Int2(hit->uv * Vec2(sheet().width, sheet().height)) : Int2();
  }
  /// The share of the picture's pixels within a box about a screen point that are much lighter than slate.
  float lightAround(Vec2 point, int reach) {
    const Bitmap picture = game.picture();
    const float scale = float(picture.width) / 1080;
    int light = 0, all = 0;
    for (int dy = -reach; dy <= reach; ++dy) {
      for (int dx = -reach; dx <= reach; ++dx) {
        const Pixel p = picture.at(int(point.x * scale) + dx, int(point.y * scale) + dy);
        light += p.r + p.g + p.b > 3 * 150;
        ++all;
      }
    }
    return float(light) / float(all);
  }
  /// A fingertip drawing, frame by frame.
  void draw(Vec2 from, Vec2 to, int frames = 20) {
    game.down(0, from);
    game.frames();
    for (int frame = 1; frame <= frames; ++frame) {
      game.move(0, lerp(from, to, float(frame) / float(frames)));
      game.frames();
    }
    game.up(0);
    game.frames();
  }

  Ref<Pennello> painter;
};

using ChalkboardLooks = InEveryLook<Chalkboard>;
CALM_IN_EVERY_LOOK(ChalkboardLooks);

TEST_P(ChalkboardLooks, ChalkDrawsWhatTheFingerTracesTheEraserWipesItAndMovingFeedsTheBar) {
  gallery("fenBi-start");
  EXPECT_EQ(chalked(), 0);
  const Vec2 tip = painter->handOffsetTouchPos({640, 900});
  const float slate = lightAround(tip, 6);

  started("fenBi/");
  draw({400, 700}, {900, 1100});
  EXPECT_GT(chalked(), 2000);
  EXPECT_GE(started("fenBi/scratch"), 1);
  EXPECT_GT(bar(), 1);
  // What is on the board is what the player sees: the texture was sent to be drawn.
  EXPECT_GT(lightAround(tip, 6), slate + 0.2f) << "chalk shows at the tip's path";

  // A tinted chalk, by its button on the ledge.
  game.tap("*/fenBiBiShua_3");
  EXPECT_TRUE(game.find("*/Chosen3"));
  EXPECT_FALSE(game.find("*/Chosen1"));
  draw({300, 1300}, {950, 1250});
  const Int2 pink = texelUnder({600, 1275});
  const Pixel texel = sheet().at(pink.x + 4, pink.y + 4);
  EXPECT_GT(texel.r, texel.g + 30) << "the pink chalk is pink";
  gallery("fenBi-play");

  // The eraser wipes the first stroke away.
  const int before = chalked();
  const Vec2 chalkOffset = painter->handOffsetTouchPos({0, 0});
  game.tap("*/heiBanCa");
  EXPECT_TRUE(game.find("*/Cursor/EraserCursor"));
  EXPECT_FALSE(game.find("*/Cursor/ChalkCursor"));
  // The eraser's tip is nearer the finger, so the finger goes where the chalk's tip went.
  const Vec2 shift = chalkOffset - painter->handOffsetTouchPos({0, 0});
  for (int pass = 0; pass < 5; ++pass) {
    const Vec2 across{float(pass - 2) * 6, float(2 - pass) * 6};
    draw(Vec2(380, 680) + shift + across, Vec2(920, 1120) + shift + across, 30);
  }
  EXPECT_LT(chalked(), before - 1500);
  EXPECT_GE(started("fenBi/rub"), 1);

  // Back to white chalk, scribbling until the bar is full.
  game.tap("*/fenBiBiShua_1");
  for (int i = 0; i < 80 && !popup(); ++i) {
    draw({250.f + float(i % 5) * 120, 500.f + float(i % 7) * 120},
         {850.f - float(i % 3) * 100, 1500.f - float(i % 4) * 150});
  }
  EXPECT_TRUE(game.waitUntil([&] { return popup(); })) << "a full bar";
  game.closePopup();
  gallery("fenBi-end");
}

TEST_F(Chalkboard, AStrokeBegunOnAButtonIsNotJoinedToTheLastOneButFeedsTheBar) {
  draw({300, 800}, {500, 900});
  const Int2 end = texelUnder({500, 900});
  const float bar0 = bar();

  // From the blue chalk's button up onto the board, far from where the last stroke ended.
  const Vec2 button = game.pointOf("*/fenBiBiShua_4");
  game.down(0, button);
  game.frames();
  game.move(0, button + Vec2(0, 8));
  game.frames();
  EXPECT_GT(bar(), bar0) << "moving over a button still counts";
  const int onButton = chalked();
  // Straight up, so that the tip comes onto the board at its bottom edge, above the button.
  const Vec2 top = button + Vec2(0, 1200);
  for (int frame = 1; frame <= 10; ++frame) {
    game.move(0, lerp(button, top, float(frame) / 10));
    game.frames();
  }
  game.up(0);
  game.frames();
  EXPECT_GT(chalked(), onButton);
  // Where the stroke came onto the board: the lowest chalk in its column.
  const int column = texelUnder(top).x + painter->resXpennello / 2;
  int lowest = 0;
  while (lowest < sheet().height && sheet().at(column, lowest).a <= 64) ++lowest;
  ASSERT_LT(lowest, sheet().height);
  // Halfway from the last stroke's end to there, there is only slate.
  const Int2 between = (end + Int2(column, lowest)) / 2;
  for (int dy = -6; dy <= 6; ++dy) {
    for (int dx = -6; dx <= 6; ++dx) ASSERT_LE(sheet().at(between.x + dx, between.y + dy).a, 64) << "a stray line";
  }
}

TEST_F(Chalkboard, StampsAtTheRightAndTopEdgesAreClippedToTheBoard) {
  const int width = sheet().width, height = sheet().height;
  painter->Paint(width - 3, 20);
  painter->Paint(40, height - 2);
  painter->Paint(width - 1, height - 1);
  const int brush = painter->resXpennello;
  EXPECT_EQ(chalked(), 3 * brush + brush * 2 + 1) << "only the texels on the board, and none wrapped to another row";
  EXPECT_EQ(sheet().at(0, 21).a, 0);
}

TEST_F(Chalkboard, AStillFingerStopsTheScrapeAndTheNextMovementStartsItAgain) {
  started("fenBi/");
  game.down(0, {400, 800});
  game.frames();
  for (int frame = 1; frame <= 6; ++frame) {
    game.move(0, {400.f + frame * 12, 800});
    game.frames();
  }
  EXPECT_TRUE(painter->mosso);
  game.frames(3);
  EXPECT_FALSE(painter->mosso) << "held still";
  game.wait(1);
  started("fenBi/");
  for (int frame = 1; frame <= 4; ++frame) {
    game.move(0, {472, 800.f + frame * 12});
    game.frames();
  }
  EXPECT_EQ(started("fenBi/scratch"), 1);
  game.up(0);
}

}  // namespace
}  // namespace calm
