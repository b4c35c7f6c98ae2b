#include "engine/render/Graphics.h"

#include "engine/host/Engine.h"
#include "engine/render/gl/Pipeline.h"
#include "engine/render/gl/Signature.h"

namespace calm::Graphics {
namespace {

constexpr Color kBesideTheScreen = Color::rgb(0xefeaf5);

std::optional<gl::OffscreenContext> offscreen;
std::optional<gl::Pipeline> pipeline;
/// Where in the window the last picture goes, once one has been drawn.
std::optional<Int2> lastCorner;
/// Of the last picture drawn for the window.
gl::Signature drawnSignature;
/// Whether the window shows the last picture drawn, and whether what it shows has been lost since.
bool lastIsShown = false, windowLost = false;

const FrameHook release(Phase::Shutdown, [] {
  lastCorner.reset();
  drawnSignature.forget();
  lastIsShown = windowLost = false;
  pipeline.reset();
  offscreen.reset();
});

gl::Pipeline& beginPicture() {
  if (!pipeline) {
    const bool hasContext = glGetString(GL_VERSION);
    if (!hasContext) offscreen.emplace();
    pipeline.emplace();
  }
  Engine::beginPicture();
  gl::drawCalls = 0;
  return *pipeline;
}

/// Without a window, the last picture is done with once it has been drawn to its end, as a window would show it.
void drawOffscreen() {
  const Int2 asked = options().window;
  gl::Pipeline& drawing = beginPicture();
  drawing.drawScreen(asked.x > 0 && asked.y > 0 ? asked : options().screen / 2, [&] {
    drawing.finishScreen();
    glFinish();
  });
}

}  // namespace

void draw() { drawOffscreen(); }

void finish() {
  if (pipeline) glFinish();
}

Bitmap capture() {
  drawOffscreen();
  Bitmap picture = pipeline->finishScreen().readBack();
  for (Pixel& pixel : picture.pixels) pixel.a = 255;
  return picture;
}

Bitmap capture(const Camera& camera, Int2 size) {
  gl::Pipeline& drawing = beginPicture();
  gl::Surface surface(glm::clamp(size, 1, kLargestTextureSide));
  drawing.drawAlone(camera, surface);
  return surface.readBack();
}

int drawCalls() { return gl::drawCalls; }

void releasingContext() { gl::keepDriverLoaded(); }

void reshow() { windowLost = true; }

void present(Rect area, const Action& swap) {
  gl::Pipeline& drawing = beginPicture();
  const Int2 pixels = glm::max(Int2(area.size()), 1), corner(area.min());
  auto show = [&](Int2 at) {
    gl::Surface& picture = drawing.finishScreen();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    gl::clear(kBesideTheScreen);
    picture.copyTo(0, at);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    swap();
    lastIsShown = true;
    windowLost = false;
  };
  // A picture that would show nothing new is not drawn: the window keeps what it shows, or gets the last one drawn.
  const bool changed = drawnSignature.differs(pixels);
  if (lastCorner && !changed) {
    gl::drawCalls = 0;
    if (!lastIsShown || windowLost || corner != *lastCorner) show(corner);
    lastCorner = corner;
    return;
  }
  // The window shows each picture as the next one is begun, so that the rasteriser's threads can finish it while the
  // next frame's logic runs and its meshes and shadows are prepared.
  drawing.drawScreen(pixels, [&] {
    if (lastCorner && (!lastIsShown || windowLost)) show(*lastCorner);
  });
  lastIsShown = false;
  lastCorner = corner;
}

}  // namespace calm::Graphics
