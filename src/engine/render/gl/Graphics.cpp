#include "engine/render/Graphics.h"

#include "engine/host/Engine.h"
#include "engine/render/gl/Pipeline.h"

namespace calm::Graphics {
namespace {

constexpr Color kBesideTheScreen = Color::rgb(0xefeaf5);

std::optional<gl::OffscreenContext> offscreen;
std::optional<gl::Pipeline> pipeline;

const FrameHook release(Phase::Shutdown, [] {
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

gl::Surface& drawOffscreen() {
  const Int2 asked = options().window;
  return beginPicture().drawScreen(asked.x > 0 && asked.y > 0 ? asked : options().screen / 2);
}

}  // namespace

void draw() { drawOffscreen(); }

void finish() {
  if (pipeline) glFinish();
}

Bitmap capture() {
  Bitmap picture = drawOffscreen().readBack();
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

void present(Rect area) {
  gl::Surface& picture = beginPicture().drawScreen(glm::max(Int2(area.size()), 1));
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  gl::clear(kBesideTheScreen);
  picture.copyTo(0, area.min());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace calm::Graphics
