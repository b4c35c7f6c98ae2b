#include "engine/render/Graphics.h"

#include "engine/host/Engine.h"
#include "engine/render/gl/DynamicResolution.h"
#include "engine/render/gl/Pipeline.h"

namespace calm::Graphics {
namespace {

constexpr Color kBesideTheScreen = Color::rgb(0xefeaf5);

std::optional<gl::OffscreenContext> offscreen;
std::optional<gl::Pipeline> pipeline;
/// Where in the window the last picture goes, once one has been drawn.
std::optional<Int2> lastCorner;

const FrameHook release(Phase::Shutdown, [] {
  lastCorner.reset();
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
void drawOffscreen(float sceneScale) {
  const Int2 asked = options().window;
  gl::Pipeline& drawing = beginPicture();
  drawing.setSceneScale(sceneScale);
  drawing.drawScreen(asked.x > 0 && asked.y > 0 ? asked : options().screen / 2, [&] {
    drawing.finishScreen();
    glFinish();
  });
}

}  // namespace

void draw() {
  drawOffscreen(gl::sceneScale());
  gl::measurePicture(pipeline->showedMeshes());
}

void finish() {
  if (pipeline) glFinish();
}

Bitmap capture() {
  drawOffscreen(1);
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

void present(Rect area, const Action& swap) {
  // The window shows each picture as the next one is begun, so that the rasteriser's threads can finish it while the
  // next frame's logic runs and its meshes and shadows are prepared.
  gl::Pipeline& drawing = beginPicture();
  drawing.setSceneScale(gl::sceneScale());
  drawing.drawScreen(glm::max(Int2(area.size()), 1), [&] {
    if (!lastCorner) return;
    gl::Surface& picture = drawing.finishScreen();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    gl::clear(kBesideTheScreen);
    picture.copyTo(0, *lastCorner);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    swap();
  });
  lastCorner = Int2(area.min());
  gl::measurePicture(drawing.showedMeshes());
}

}  // namespace calm::Graphics
