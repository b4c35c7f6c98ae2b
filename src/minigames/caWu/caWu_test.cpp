/*
 * Wipes the fogged window with simulated fingers and a mouse, and checks the picture, the strokes
 * counted and the change of rounds. The helpers build zigzag and spiral paths in screen pixels and
 * read colours back from a rendered picture. Most tests launch the current window; the last builds
 * the first version from a fixture and follows its fog through both pictures.
 */
#include "driver/PlayTest.h"
#include "engine/ui/Image.h"
#include "minigames/caWu/Pennello_CaBoLi.h"

namespace calm {
namespace {

/// To and fro across the window, downwards from one share of the screen's height to another.
void wipeRows(Play& game, float top, float bottom) {
  // Each point lies 0.035 of the height below the last, on the other side. From 0.82 to 0.2 that
  // gives 18 points, wiped in 5.4 seconds.
  std::vector<Vec2> way;
  for (int row = 0; top - 0.035f * float(row) >= bottom; ++row) {
    way.push_back(Screen::size() * Vec2(row % 2 ? 0.88f : 0.12f, top - 0.035f * float(row)));
  }
  game.stroke(way, 0.3f * float(way.size()));
}

/// Round and round from a point, and then away to the right.
void wipeSpiral(Play& game, Vec2 middle) {
  // The radius grows by 14 pixels a radian, so the path makes nearly three turns and ends about
  // 240 pixels out.
  std::vector<Vec2> way;
  for (float angle = 0; angle < 17.4f; angle += 0.2f)
    way.push_back(middle + Vec2(std::cos(angle), std::sin(angle)) * angle * 14.f);
  way.push_back(way.back() + Vec2(470, -130));
  game.stroke(way, 1.5f);
}

Vec3 colorAt(Play& game, Vec2 point) {
  const Bitmap picture = game.picture();
  // Points are in screen pixels and the picture may have another size: at half the screen's width,
  // both coordinates are halved.
  const Int2 at = point * float(picture.width) / Screen::size().x;
  const Pixel pixel = picture.at(at.x, at.y);
  return {pixel.r, pixel.g, pixel.b};
}

Ref<enterGame_caWu_2> launch(Play& game) {
  game.launch("enterGame_caWu");
  game.wait(3);
  return game.find("*caWu(Clone)")->get<enterGame_caWu_2>();
}

using FoggedWindowOnScreen = InEveryLook<PlayTest>;
CALM_IN_EVERY_LOOK(FoggedWindowOnScreen);

TEST_P(FoggedWindowOnScreen, IsWipedCleanOverBothPicturesInTurn) {
  const Ref<enterGame_caWu_2> window = launch(game);
  gallery("caWu-start");

  // The window opens on its second picture, and 3 - picture names the other one, which must be
  // hidden.
  for (const int picture : {2, 1}) {
    ASSERT_TRUE(game.find(format("*/tu_Qing_{}", picture)));
    EXPECT_FALSE(game.find(format("*/tu_Qing_{}", 3 - picture)));
    EXPECT_EQ(window->touchColliders, 0);
    wipeSpiral(game, Screen::size() * (picture == 2 ? Vec2(0.38f, 0.71f) : Vec2(0.4f, 0.33f)));
    EXPECT_FALSE(window->isEnd);
    gallery(picture == 2 ? "caWu-play" : "caWu-play2");
    wipeRows(game, 0.82f, 0.2f);
    ASSERT_TRUE(window->isEnd);
    EXPECT_FALSE(game.find("*/tu_hu"));
    gallery(picture == 2 ? "caWu-end" : "caWu-end2");
    // The round starts again by itself once the end has been shown, so the test only waits.
    ASSERT_TRUE(game.waitUntil([&] { return !window->isEnd; }, 4.1f));
    game.wait(1);
  }
  EXPECT_EQ(window->index, 2);
}

TEST(FoggedWindow, ClearsUnderTheFingerAndCountsStrokesAndTurns) {
  Play game;
  launch(game);
  const auto bar = [&] { return game.state()["bar"].asFloat(); };
  const Vec2 finger{200, 1560}, beside{340, 1560};
  const Vec3 fog = colorAt(game, finger), fogBeside = colorAt(game, beside);
  game.tap(finger);
  EXPECT_GT(glm::distance(colorAt(game, finger), fog), 40);
  EXPECT_EQ(colorAt(game, beside), fogBeside);
  EXPECT_THAT(game.run("sounds")["clips"].dump(), testing::HasSubstr("caWu/touch"));
  // A tap wipes and sounds but does not move, so no stroke is counted.
  EXPECT_EQ(bar(), 0);

  game.drag({200, 900}, {800, 900}, 0.5f);
  EXPECT_FLOAT_EQ(bar(), 0.4f);
  game.stroke({{200, 700}, {800, 700}, {200, 700}}, 1);
  // The 0.4 from before, 0.4 for the new stroke and 0.4 for its turn make 1.2.
  EXPECT_FLOAT_EQ(bar(), 1.2f);
}

TEST(FoggedWindow, AMouseThatWasLetGoOverAButtonStillCounts) {
  Play game;
  const Ref<enterGame_caWu_2> window = launch(game);
  const auto mouse = [&](Vec2 point, bool down) {
    InputDevice::mouseMove(point);
    game.frames(2);
    InputDevice::mouseButton(0, down);
    game.frames(3);
  };
  mouse({300, 1700}, true);
  mouse(game.pointOf("*/MyGameUI_Home"), false);
  // Taken after the release over the button, so only the next press can raise the count.
  const int before = window->touchColliders;
  mouse({600, 700}, true);
  EXPECT_GT(window->touchColliders, before);
}

TEST(FoggedWindow, StampsAreClippedToTheSheet) {
  Play game;
  Pennello_CaBoLi& painter = *launch(game)->curGameObj->get<Pennello_CaBoLi>();
  const Bitmap& sheet = painter.materialeFoglio->texture->bitmap();
  painter.Paint(sheet.width - 3, sheet.height - 2);
  painter.Paint(0, 100);
  // The first stamp has just 3 by 2 texels inside the sheet, and the second is refused because its
  // corner is in column 0. The six cleared texels are therefore all that have no alpha.
  EXPECT_EQ(std::ranges::count(sheet.pixels, 0, &Pixel::a), 3 * 2);

  // Chalk is not refused at the edge, and takes the chosen colour.
  painter.gommaAppannato = false;
  painter.colori.push_back({1, 0, 0});
  painter.CambiaColore(1);
  painter.Paint(-16, -16);
  EXPECT_EQ(sheet.at(0, 0), (Pixel{255, 0, 0, 255}));
}

TEST(FoggedWindowFirstVersion, FogReturnsOverTheOtherPicture) {
  Play game;
  game.keys();
  instantiate(Resources::require<Template>("caWu-fixtures/firstVersion"));
  game.frames(2);
  const auto wiping = [] { return std::ranges::count(Audio::playing(), "caWu/wipe") > 0; };

  // One drag erases one disc, which lacks its topmost and its rightmost texel, and counts one more for itself.
  game.down(0, {500, 960});
  game.frames();
  game.move(0, {540, 960});
  game.frames();
  constexpr int kTexelsWithinSixty = 11289;
  // 11289 texels less the two missing ones, plus one for the drag itself, make 11288.
  EXPECT_EQ(game.field("*/Fog", "ChangeTexturePixel", "m_PixelAcount"), Json(kTexelsWithinSixty - 2 + 1));
  EXPECT_TRUE(wiping());
  game.up(0);
  game.frames();
  EXPECT_FALSE(wiping());

  for (const char* next : {"*/Winter", "*/Valley"}) {
    // Bands are wiped from the top down only until the fog is gone, as the share that ends it may
    // be reached early.
    for (float top = 0.9f; top > 0.1f && game.find("*/Fogs/*"); top -= 0.1f) wipeRows(game, top, top - 0.08f);
    ASSERT_FALSE(game.find("*/Fogs/*"));
    EXPECT_FALSE(game.find(next));
    // The fog returns 3 seconds after it was cleared, and the pictures change places only then.
    ASSERT_TRUE(game.waitUntil([&] { return bool(game.find("*/Fogs/*")); }, 3.1f));
    EXPECT_TRUE(game.find(next));
    EXPECT_EQ(game.field("*/FogTemplate(Clone)", "ChangeTexturePixel", "m_PixelAcount"), Json(0));
  }
}

}  // namespace
}  // namespace calm
