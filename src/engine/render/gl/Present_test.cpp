#include "driver/HiddenWindow.h"
#include "driver/Testing.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/Pipeline.h"
#include "engine/render/gl/Signature.h"
#include "engine/render/gl/Textures.h"

namespace calm {
namespace {

constexpr Int2 kPixels{270, 480};

Vec3 rgbAt(const Bitmap& picture, Vec2 screenPoint) {
  const Vec2 at = screenPoint / Vec2(1080, 1920) * Vec2(kPixels);
  const Color color = picture.at(int(at.x), int(at.y)).color();
  return {color.r, color.g, color.b};
}

class Presenting : public testing::Test {
 protected:
  void SetUp() override {
    if (!window) GTEST_SKIP() << "no GL window without a display";
  }
  void frames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      game.frames();
      Graphics::present({0, 0, float(kPixels.x), float(kPixels.y)}, [this] {
        shown = window.read();
        window.swap();
      });
    }
  }

  HiddenWindow window{kPixels};
  Bitmap shown;
  Fixture game{[] {
    Options options;
    options.window = kPixels;
    return options;
  }()};
};

// A toggle shows its mark when clicked. Left alone, the picture is neither drawn nor shown again; the click after
// that is in the very next picture that the window shows.
TEST_F(Presenting, ATapAfterAStillSpellIsAnsweredInTheNextPicture) {
  game.spawn(R"({"Canvas": {}, "children": [
    {"anchor": [0, 0, 1, 1], "Image": {"color": "#203040"}},
    {"name": "toggle", "size": 400, "Image": {"hittable": true, "color": "#ffffff"},
     "Toggle": {"mark": "mark", "pressedScale": 1}, "children": [
       {"name": "mark", "size": 200, "active": false, "Image": {"color": "#ff0000"}}]}]})");
  const Vec2 middle(540, 960);
  frames(10);
  const int afterSettling = window.swaps();
  frames(60);
  EXPECT_EQ(window.swaps(), afterSettling);
  EXPECT_EQ(Graphics::drawCalls(), 0);
  ASSERT_THAT(rgbAt(shown, middle), IsNear(Vec3(1, 1, 1), 0.02f));

  game.down(0, middle);
  frames(3);
  game.up(0);
  frames(60);
  EXPECT_EQ(window.swaps(), afterSettling + 1) << "one picture answers the tap, and then nothing changes";
  EXPECT_THAT(rgbAt(shown, middle), IsNear(Vec3(1, 0, 0), 0.02f));
}

// Left alone, a still scene with meshes is kept under the overlay: what moves in the overlay alone is drawn in its
// part, without the meshes, and the window shows what a picture drawn whole would.
TEST_F(Presenting, OverlayMotionOverAStillSceneIsDrawnInItsPartAlone) {
  // Without the figure, whose idle clip moves the scene itself.
  game.spawn("render-fixtures/stage")->find("Figure")->destroyNow();
  const Ref<Object> canvas = game.spawn(R"({"Canvas": {}, "children": [
    {"name": "mascot", "position": [-200, 600], "size": 160, "Image": {"color": "#ff8040"}}]})");
  frames(130);
  auto mostCallsWhile = [&](int count) {
    int most = 0;
    for (int frame = 0; frame < count; ++frame) {
      frames();
      most = std::max(most, Graphics::drawCalls());
    }
    return most;
  };
  // The first picture left alone is drawn whole, and keeps its scene.
  canvas->find("mascot")->translateWorld({30, -12, 0});
  EXPECT_GT(mostCallsWhile(12), 2);
  const int before = Graphics::picturesDrawn();
  int mostCalls = 0;
  for (int step = 0; step < 3; ++step) {
    canvas->find("mascot")->translateWorld({30, -12, 0});
    mostCalls = std::max(mostCalls, mostCallsWhile(12));
  }
  EXPECT_EQ(Graphics::picturesDrawn() - before, 3);
  EXPECT_LE(mostCalls, 2) << "only the overlay is drawn";
  const Bitmap whole = Graphics::capture();
  ASSERT_EQ(shown.pixels.size(), whole.pixels.size());
  int differing = 0;
  for (std::size_t i = 0; i < whole.pixels.size(); ++i) {
    const Pixel a = whole.pixels[i], b = shown.pixels[i];
    differing += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 3;
  }
  EXPECT_LT(differing, int(whole.pixels.size()) / 1000);
  EXPECT_THAT(rgbAt(shown, Vec2(540 - 200 + 120, 960 + 600 - 48)), IsNear(Vec3(1, 0.5f, 0.25f), 0.03f));

  // A touch brings the whole picture back at once.
  game.down(0, {100, 100});
  frames(2);
  game.up(0);
  canvas->find("mascot")->translateWorld({30, 0, 0});
  EXPECT_GT(mostCallsWhile(2), 2);
}

// A picture that is the first to show many textures decodes them side by side, and shows each as it is: the picture
// itself and its baked levels, sent whole or from a coarser level, each in its own place.
TEST_F(Presenting, NewTexturesAreDecodedSideBySideAndShowAsThemselves) {
  const std::vector<std::string> sprites = {"kit/backdrop-coral", "kit/backdrop-leaf", "kit/backdrop-sky",
                                            "kit/backdrop-honey", "anJian/board"};
  Json children = Json::array({Json::parse(R"({"anchor": [0, 0, 1, 1], "Image": {"color": "#000000"}})")});
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    children.push(Json::parse(format(R"({{"position": [{}, {}], "size": [300, 500], "Image": {{"sprite": "{}"}}}})",
                                     -360 + 360 * int(i % 3), 500 - 800 * int(i / 3), sprites[i])));
  }
  const int before = gl::Textures::decodedAhead();
  game.spawn(Json::object({{"Canvas", Json::object()}, {"children", children}}).dump());
  frames(2);
  EXPECT_GE(gl::Textures::decodedAhead() - before, int(sprites.size()));
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    const Asset<Sprite> sprite = Resources::require<Sprite>(sprites[i]);
    const Color texel = sprite->texture->pixel(sprite->texture->width() / 2, sprite->texture->height() / 2);
    const Vec2 middle(540 - 360 + 360 * int(i % 3), 960 + 500 - 800 * int(i / 3));
    EXPECT_THAT(rgbAt(shown, middle), IsNear(Vec3(texel.r, texel.g, texel.b) * texel.a, 0.03f)) << sprites[i];
  }
}

// In a window wider than the screen, the margins show the screen's picture drawn out from its edges and shaded: red
// beside its red edge, blue beside its blue one. The screen itself is shown as it was drawn.
TEST(Margins, ShowTheScreensEdgesDrawnOutBesideIt) {
  static constexpr Int2 kWide{540, 240}, kScreen{135, 240};
  HiddenWindow window{kWide};
  if (!window) GTEST_SKIP() << "no GL window without a display";
  Fixture game{[] {
    Options options;
    options.window = kWide;
    return options;
  }()};
  game.spawn(R"({"Canvas": {}, "children": [
    {"anchor": [0, 0, 0.5, 1], "Image": {"color": "#e03020"}},
    {"anchor": [0.5, 0, 1, 1], "Image": {"color": "#2040e0"}}]})");
  const Int2 corner = (kWide - kScreen) / 2;
  Bitmap shown;
  for (int frame = 0; frame < 3; ++frame) {
    game.frames();
    Graphics::present({float(corner.x), float(corner.y), float(kScreen.x), float(kScreen.y)}, [&] {
      shown = window.read();
      window.swap();
    });
  }
  auto rgbAt = [&](int x) {
    const Color color = shown.at(x, kScreen.y / 2).color();
    return Vec3(color.r, color.g, color.b);
  };
  const Vec3 red = Vec3(0xe0, 0x30, 0x20) / 255.f, blue = Vec3(0x20, 0x40, 0xe0) / 255.f;
  EXPECT_THAT(rgbAt(corner.x + 10), IsNear(red, 0.01f));
  EXPECT_THAT(rgbAt(corner.x + kScreen.x - 10), IsNear(blue, 0.01f));
  for (const int x : {corner.x - 20, 5}) {
    EXPECT_GT(rgbAt(x).r, rgbAt(x).b + 0.3f) << x;
    EXPECT_LT(rgbAt(x).r, red.r) << x;
  }
  for (const int x : {corner.x + kScreen.x + 20, kWide.x - 5}) {
    EXPECT_GT(rgbAt(x).b, rgbAt(x).r + 0.3f) << x;
    EXPECT_LT(rgbAt(x).b, blue.b) << x;
  }
}

// What is drawn of a picture over the last one, where a little has moved, is the whole picture: the moved things,
// what lies over and under them, and what the masks leave of them.
TEST(PicturesInParts, MatchPicturesDrawnWhole) {
  Fixture game;
  const Ref<Object> canvas = game.spawn(R"({"Canvas": {}, "children": [
    {"anchor": [0, 0, 1, 1], "Image": {"color": "#203040"}},
    {"name": "moved", "position": [-100, 200], "size": 300, "rotation": 20, "Image": {"color": "#80ff4080"}},
    {"position": [0, 200], "size": 200, "Image": {"color": "#4060ff"}},
    {"name": "window", "position": [0, -400], "size": [500, 300], "Mask": {}, "Image": {"color": "#ffffff"},
     "children": [{"name": "slid", "position": [300, 0], "size": 200, "Image": {"color": "#ff8000"}}]},
    {"size": [900, 100], "Text": {"text": "Hum", "size": 80}}]})");
  game.frames();
  Graphics::capture();  // makes the context
  auto drawnWhole = [] {
    gl::Pipeline fresh;
    fresh.drawScreen(kPixels);
    return fresh.finishScreen().readBack();
  };

  gl::Pipeline pipeline;
  gl::Signature signature;
  ASSERT_TRUE(signature.differs(kPixels));
  signature.drawn();
  pipeline.drawScreen(kPixels);
  for (const char* path : {"moved", "window/slid"}) {
    canvas->find(path)->translateWorld({12, -7, 0});
    game.frames();
    ASSERT_TRUE(signature.differs(kPixels)) << path;
    ASSERT_TRUE(signature.changedPart() && signature.drawsPartAlone()) << path;
    const Vec2 share = Vec2(signature.changedPart()->size()) / Vec2(kPixels);
    EXPECT_LT(share.x * share.y, 0.25f) << path;
    signature.drawn();
    pipeline.drawNextOnlyIn(*signature.changedPart());
    pipeline.drawScreen(kPixels);
    EXPECT_TRUE(pipeline.finishScreen().readBack().pixels == drawnWhole().pixels) << path;
  }

  // A change under a pixel waits while it goes on, and is drawn when it stops.
  canvas->find("moved")->translateWorld({0.3f, 0, 0});
  game.frames();
  EXPECT_FALSE(signature.differs(kPixels));
  game.frames();
  EXPECT_TRUE(signature.differs(kPixels));
}

}  // namespace
}  // namespace calm
