#include <SDL.h>

#include "driver/Testing.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/Pipeline.h"
#include "engine/render/gl/Signature.h"

namespace calm {
namespace {

constexpr Int2 kPixels{270, 480};

/// A window without a display, made before the game, whose pictures need its GL context to the last.
class HiddenWindow {
 public:
  HiddenWindow() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    window_ = SDL_CreateWindow("", 0, 0, kPixels.x, kPixels.y, SDL_WINDOW_OPENGL);
    if (window_) context_ = SDL_GL_CreateContext(window_);
  }
  ~HiddenWindow() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
  }
  explicit operator bool() const { return context_; }

  /// What the window shows, read as it is shown.
  void swap() {
    shown = Bitmap(kPixels.x, kPixels.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, kPixels.x, kPixels.y, GL_RGBA, GL_UNSIGNED_BYTE, shown.pixels.data());
    SDL_GL_SwapWindow(window_);
    ++swaps;
  }

  Bitmap shown;
  int swaps = 0;

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
};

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
      Graphics::present({0, 0, float(kPixels.x), float(kPixels.y)}, [this] { window.swap(); });
    }
  }

  HiddenWindow window;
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
  const int afterSettling = window.swaps;
  frames(60);
  EXPECT_EQ(window.swaps, afterSettling);
  EXPECT_EQ(Graphics::drawCalls(), 0);
  ASSERT_THAT(rgbAt(window.shown, middle), IsNear(Vec3(1, 1, 1), 0.02f));

  game.down(0, middle);
  frames(3);
  game.up(0);
  frames(60);
  EXPECT_EQ(window.swaps, afterSettling + 1) << "one picture answers the tap, and then nothing changes";
  EXPECT_THAT(rgbAt(window.shown, middle), IsNear(Vec3(1, 0, 0), 0.02f));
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
