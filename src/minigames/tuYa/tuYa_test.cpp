#include "driver/Testing.h"
#include "engine/input/Input.h"
#include "minigames/tuYa/tuYa_DrawLines.h"

namespace calm {
namespace {

constexpr Pixel kInk{0, 0, 0, 255};

/// The drawing component on a sheet over the whole screen, shown over the menu.
class LineDrawing : public testing::Test {
 protected:
  LineDrawing() {
    game.keys();
    instantiate(Resources::require<Template>("tuYa-fixtures/drawing"));
    game.frames(2);
    lines = game.find("*/Sheet")->get<tuYa_DrawLines>();
  }

  /// What the texture shows, after its last upload.
  Pixel shown(int x, int y) { return lines->canvasTexture->bitmap().at(x, y); }
  int inked() { return int(std::ranges::count(lines->canvasTexture->bitmap().pixels, kInk)); }

  Play game;
  Ref<tuYa_DrawLines> lines;
};

// Points are chosen whose fractions of the screen are exact, since a texel is a fraction times the size, truncated.
TEST_F(LineDrawing, DrawsWhereTheFingerGoesAndJoinsOneStrokeToTheNext) {
  game.tap(Vec2(135, 240));
  EXPECT_EQ(inked(), 0) << "one point alone draws nothing";

  game.drag({270, 480}, {810, 480}, 0.3f);
  game.frames();
  for (int x = 270; x <= 810; x += 30) EXPECT_EQ(shown(x, 480), kInk) << x;
  EXPECT_EQ(shown(540, 481), Pixel{});
  EXPECT_EQ(shown(540, 479), Pixel{});
  // The tap's point is joined to the start of the drag.
  int joining = 0;
  for (int x = 195; x <= 210; ++x) joining += shown(x, 360) == kInk;
  EXPECT_EQ(joining, 1);
  game.gallery("tuYa-fixture");
}

TEST_F(LineDrawing, TheSecondaryButtonErasesASmallSquare) {
  game.drag({270, 960}, {810, 960}, 0.3f);
  game.frames();
  InputDevice::mouseMove({540, 960});
  InputDevice::mouseButton(1, true);
  game.frames(2);
  InputDevice::mouseButton(1, false);
  game.frames();
  for (int x = 534; x <= 546; ++x) EXPECT_EQ(shown(x, 960), x < 537 || x > 543 ? kInk : Pixel{}) << x;
  // It stays erased while more is drawn.
  game.drag({270, 1200}, {810, 1200}, 0.3f);
  game.frames();
  EXPECT_EQ(shown(540, 960), Pixel{});
}

struct Segment {
  const char* name;
  Vec2 start, end;
  std::size_t texels;
};

class LineDrawingSegments : public LineDrawing, public testing::WithParamInterface<Segment> {};

TEST_P(LineDrawingSegments, HaveOneTexelForEachStepAlongTheLongerAxis) {
  const Vec2 screen(1080, 1920);
  const std::vector<Int2> texels = lines->BresenhamLine(GetParam().start / screen, GetParam().end / screen);
  EXPECT_EQ(texels.size(), GetParam().texels);
  EXPECT_EQ(texels.front(), Int2(GetParam().start));
  EXPECT_EQ(texels.back(), Int2(GetParam().end));
}

INSTANTIATE_TEST_SUITE_P(
    , LineDrawingSegments,
    testing::Values(Segment{"equal", {40, 40}, {40, 40}, 1}, Segment{"across", {10, 40}, {90, 40}, 81},
                    Segment{"backwards", {90, 40}, {10, 40}, 81}, Segment{"up", {40, 10}, {40, 70}, 61},
                    Segment{"diagonal", {10, 10}, {60, 60}, 51}, Segment{"steep", {100, 100}, {80, 160}, 61}),
    [](const auto& info) { return info.param.name; });

// A drag that begins on the sheet and runs off it, to the right or the top: unclipped, the right one would land on
// the first texels of the rows above, and the top one past the end of the pixels.
TEST_F(LineDrawing, ALineOffTheTextureIsNotWrittenAnywhere) {
  game.drag({810, 480}, {1400, 480}, 0.3f);
  game.frames();
  EXPECT_EQ(shown(1079, 480), kInk);
  for (int y = 470; y <= 490; ++y) {
    for (int x = 0; x < 400; ++x) ASSERT_EQ(shown(x, y), Pixel{}) << x << ", " << y;
  }
  game.drag({540, 1800}, {540, 2300}, 0.3f);
  game.frames();
  EXPECT_EQ(shown(540, 1919), kInk);
}

}  // namespace
}  // namespace calm
